#pragma once

#include <vector>

#include "app/Plugins/Avatar/Scripts/Designer/RowFadeIn.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class CanvasGroup;
class Image;
class SceneObject;
}

namespace Sprout::Avatar {

struct ColorData;

// The designer's row of colour swatches for the part being designed. The row is centred on the
// canvas; one wider than the canvas starts near its left edge instead.
class ColorChoicesView : public Engine::Component {
public:
    // Set by the template:
    // Its first child belongs to the template and stays.
    Engine::SceneObject* _content = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Template _colorChoiceTemplate;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    // How far a row wider than the canvas keeps from its edges, both together.
    static constexpr float EdgeRoom = 50;

    // A press, with the colour's record and its place in the row.
    Engine::Event<const ColorData&, int> OnColorSelected;

    // Destroys every swatch, the last first, and keeps the first child.
    void ClearChoices();
    // Shown: opaque, pressable and taking touches; hidden: transparent and letting them through.
    // Either way a fade-in under way stops.
    void Toggle(bool value);
    // One swatch per colour, then the row is placed and fades in.
    void SetColors(const std::vector<ColorData>& colors);
    bool IsShown() const;

protected:
    void Awake() override;

private:
    RowFadeIn _fadeIn;
};

} // namespace Sprout::Avatar
