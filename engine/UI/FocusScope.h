#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {

// A part of the screen that takes the keyboard while it shows, over whatever lies below it (a
// popup, a list opened over the screen, a loading screen): Tab, Enter and Escape then reach only
// the controls under it. The topmost scope on show in drawing order holds the keyboard; with none
// on show, every canvas does.
class FocusScope : public Component {
public:
    // Escape, when no cancel button of the scope is on show (a list that closes without a choice).
    Event<> OnCancel;
};

} // namespace Engine
