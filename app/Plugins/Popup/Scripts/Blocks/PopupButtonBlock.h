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
    static inline Engine::Template Template;

    std::string Text;
    std::function<void()> Action;

    void CreateBlock(Engine::SceneObject& parent) override;

    // Starts the list of the buttons of the popup being built.
    static void ResetButtons();
    // At the end of the frame, gives every button of the popup the width of the widest one as
    // laid out then.
    static void SetSameButtonsWidth();

private:
    using Buttons = std::vector<Engine::Handle<SproutButton>>;
    static inline std::shared_ptr<Buttons> _buttons = std::make_shared<Buttons>();
};

} // namespace Sprout
