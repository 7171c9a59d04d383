#pragma once

#include <memory>

#include "engine/UI/Graphic.h"
#include "engine/UI/Layout.h"

namespace Engine {

class Sprite;

// Draws a sprite tinted by its colour, whole, nine-sliced or partly filled; without a sprite it
// draws a plain shape of its colour, with rounded corners and an outline when set.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image();
    ~Image() override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    // For the plain shape: corner radius and outline, in canvas units.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    float OutlineWidth() const { return _outlineWidth; }
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutline(float width, const Color& color);
    // Whether the plain shape's inside is filled with the colour (the default); left clear, the
    // outline alone shows (a ring), the colour's alpha still fading it.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    int LayoutPriority() const override { return 0; }

    void Paint(Painter& painter) override;
    // A plain rectangle without corners or outline, in an opaque colour.
    bool IsOpaqueFill() const override;
    // Also moves when the sprite's picture gets new pixels.
    std::uint64_t Revision() const override;

protected:
    void OnDisable() override;

private:
    struct Cache;
    // Without a sprite: the plain shape.
    void PaintShape(Painter& painter, const Color& color, float alpha);

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _cornerRadius = 0;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Clear();
    bool _fillCenter = true;
    std::unique_ptr<Cache> _cache;
};

} // namespace Engine
