#pragma once

#include <functional>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/Core/Handle.h"

namespace Sprout {

class SproutChoice;

// An answer that can be chosen, with a mark telling whether it was right.
class PopupChoiceBlock : public PopupBaseBlock {
public:
    enum class ChoiceType { None = 0, Correct = 1, Incorrect = 2 };

    static inline Engine::Template Template;

    std::string Text;
    ChoiceType Type = ChoiceType::None;
    // Called with this block on a click; without it the choice cannot be clicked.
    std::function<void(PopupChoiceBlock&)> Action;

    void CreateBlock(Engine::SceneObject& parent) override;
    // Shows or hides the mark of the choice on show.
    void ToggleSelected(bool value);

private:
    Engine::Handle<SproutChoice> _choice;
};

} // namespace Sprout
