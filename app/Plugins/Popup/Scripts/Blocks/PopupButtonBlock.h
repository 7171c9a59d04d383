#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/Core/Handle.h"

namespace Sprout {

class SproutButton;

// A button; a click runs the action and nothing else.
class PopupButtonBlock : public PopupBaseBlock {
public:
    // What the button is. A way out (back, or a dismissal such as "continue") is what Escape
    // presses, a back one before a dismissal; Enter presses the popup's first action, else its
    // first dismissal, else its only button, but never a destructive one (a deletion), which has
    // a colour of its own.
    enum class Kind { Action, Destructive, Dismiss, Back };

    static inline Engine::Template Template;

    std::string Text;
    std::function<void()> Action;
    Kind ButtonKind = Kind::Action;

    void CreateBlock(Engine::SceneObject& parent) override;

    // Starts the list of the buttons of the popup being built.
    static void ResetButtons();
    // At the end of the frame, gives every button of the popup the width of the widest one as
    // laid out then.
    static void SetSameButtonsWidth();
    // Chooses the buttons of the popup built that Enter and Escape press.
    static void SetKeyboardButtons();

private:
    struct Made {
        Engine::Handle<SproutButton> button;
        Kind kind;
    };
    using Buttons = std::vector<Made>;
    static inline std::shared_ptr<Buttons> _buttons = std::make_shared<Buttons>();
};

} // namespace Sprout
