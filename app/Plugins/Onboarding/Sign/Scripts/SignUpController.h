#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {

class SignUpSubview;
class TabBarEventChannel;
class Teacher;

// Creates a teacher's account, then, once the loader has announced the new teacher, saves their
// name and e-mail and creates their first classroom.
class SignUpController : public SubviewController {
public:
    SignUpSubview* View = nullptr;
    Sprout::TabBarEventChannel* TabBarEventChannel = nullptr;

    void Initialize() override;

private:
    void OnSignUpSelected();
    void OnTeacherSet(const std::shared_ptr<Teacher>& teacher);

    std::vector<Engine::Subscription> _subscriptions;
    // Held only between a sign-up that passed its checks and the teacher it brings.
    Engine::Subscription _teacherSet;
};

} // namespace Sprout
