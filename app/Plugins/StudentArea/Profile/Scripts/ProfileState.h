#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Color.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

class ProfileOverviewController;

// The child's profile, last tab of the student tab bar (captioned with their first name): their
// avatar, changing it, the language and the sign-out.
class ProfileState : public Sprout::State {
public:
    // Set by the template:
    ProfileView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The student, set by whoever shows the screen.
    std::shared_ptr<Sprout::Student> Student;

    ProfileState();
    ~ProfileState() override;

    Sprout::View* View() const override { return _view; }
    void UpdateBackgroundColor(const Engine::Color& color);
    // The title and the controller, once.
    void Initiliaze() override;
    // The student's tab bar, and the avatar of the student on show now.
    void ViewWillAppear() override;

private:
    std::unique_ptr<ProfileOverviewController> _profileOverviewController;
};

} // namespace Sprout
