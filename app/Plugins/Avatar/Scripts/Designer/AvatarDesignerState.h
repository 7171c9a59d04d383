#pragma once

#include <memory>

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarSelector.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Subscription.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {
class Student;
}

namespace Sprout::Avatar {

class DesignerController;

// The screen on which a child makes or changes their avatar, one part at a time. It always closes
// to the profile, and saves the avatar whenever it is left.
class AvatarDesignerState : public Sprout::State {
public:
    // Set by the template:
    AvatarDesignerView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;
    ChildAvatarSelector _avatarSelector;

    // The child whose avatar is designed, set by whoever opens the screen.
    std::shared_ptr<Sprout::Student> Student;

    AvatarDesignerState();
    ~AvatarDesignerState() override;

    Sprout::View* View() const override { return _view; }
    // The controller, made once, with the navigation bar following its titles.
    void Initiliaze() override;
    // Both tab bars hide; every showing starts at the first step with the student's avatar, and
    // only a child who already had one gets the close button.
    void ViewWillAppear() override;
    // Saves the avatar, however the screen is left.
    void ViewWillDisappear() override;

    int Progression() const;

private:
    void Close();
    void Save();

    std::unique_ptr<DesignerController> _designerController;
    Engine::Subscription _titleRequested;
    Engine::Subscription _closeRequested;
};

} // namespace Sprout::Avatar
