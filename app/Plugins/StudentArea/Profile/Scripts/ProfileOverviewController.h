#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

class ProfileOverviewSubview;
class StateEventChannel;
class Student;
class StudentEventChannel;

// What the child's profile does: the avatar designer, the language and the sign-out.
class ProfileOverviewController : public Sprout::SubviewController {
public:
    ProfileOverviewSubview* View = nullptr;
    Sprout::StateEventChannel* StateEventChannel = nullptr;
    // Told when the child signs out, so that no part of the application keeps them.
    Sprout::StudentEventChannel* StudentEventChannel = nullptr;
    std::shared_ptr<Sprout::Student> Student;

    // Follows the three entries, then shows the subview.
    void Initialize() override;

    // Opens the designer, without a slide, for the profile's student.
    void OnAvatarDesignerSelected();
    void OnChangeLanguageSelected();
    // After a confirmation, the device forgets the child and shows the role choice.
    void OnSignOutSelected();

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout
