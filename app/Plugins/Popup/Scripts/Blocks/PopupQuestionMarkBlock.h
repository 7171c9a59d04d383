#pragma once

#include <functional>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"
#include "engine/UI/Button.h"

namespace Sprout {

// Shows the panel's question-mark button, bound to the action.
class PopupQuestionMarkBlock : public PopupBaseBlock {
public:
    static inline Engine::Handle<Engine::Button> Button;

    std::function<void()> Action;

    void CreateBlock(Engine::SceneObject& parent) override;

private:
    // The button's only click listener: each new question mark replaces the last one's.
    static inline Engine::Subscription _listener;
};

} // namespace Sprout
