#pragma once

#include <memory>

#include "engine/Core/Rect.h"
#include "engine/UI/Graphic.h"

namespace Engine {

class Texture;

// Draws a texture as it is (a video's frames, a generated picture), stretched over the object's
// rectangle and tinted by its colour. Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    RawImage();
    ~RawImage() override;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // The part of the texture shown, in texture coordinates from 0 to 1 with the origin at the
    // bottom-left; the whole texture by default.
    const Engine::Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Engine::Rect& rect);

    void Paint(Painter& painter) override;
    // Also moves with each new frame of the texture.
    std::uint64_t Revision() const override;

protected:
    void OnDisable() override;

private:
    struct Cache;
    std::shared_ptr<Texture> _texture;
    Engine::Rect _uvRect{0, 0, 1, 1};
    std::unique_ptr<Cache> _cache;
};

} // namespace Engine
