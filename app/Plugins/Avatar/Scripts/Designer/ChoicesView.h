#pragma once

#include <map>
#include <vector>

#include "app/Plugins/Avatar/Scripts/Designer/RowFadeIn.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class CanvasGroup;
class LayoutElement;
class SceneObject;
}

namespace Sprout::Avatar {

class ChoiceView;
struct ZoomedSpriteData;

// The designer's row of choice buttons, one per picture of the part being designed. The row is at
// least as wide as the canvas and starts at its origin.
class ChoicesView : public Engine::Component {
public:
    // Set by the template:
    Engine::SceneObject* _content = nullptr;
    Engine::LayoutElement* _contentLayoutElement = nullptr;
    Engine::Template _choiceTemplate;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    // A press, with the picture's record and its place in the row.
    Engine::Event<const ZoomedSpriteData&, int> OnChoiceSelected;
    // The last tint given to the row.
    Engine::Color32 ChoiceViewColor;

    // Destroys every button, the last first.
    void ClearChoices();
    // One button per record, then the row fades in.
    void SetChoices(const std::vector<ZoomedSpriteData>& spritesData);
    // Tints the buttons whose picture takes the part's colour; the others keep theirs.
    void SetChoicesColor(Engine::Color32 color);
    void ToggleOutlines(bool value);
    // A place the row does not hold is refused with a warning.
    void ToggleOutline(int index, bool value);
    // The buttons by their place in the row.
    const std::map<int, ChoiceView*>& Choices() const { return _choices; }

protected:
    void Awake() override;

private:
    std::map<int, ChoiceView*> _choices;
    RowFadeIn _fadeIn;
};

} // namespace Sprout::Avatar
