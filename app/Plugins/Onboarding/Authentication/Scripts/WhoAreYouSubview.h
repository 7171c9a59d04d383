#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
}

namespace Sprout {

class SproutButton;

// The role choice: a teacher goes on to sign in, a student types their classroom's code.
class WhoAreYouSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    Engine::Label* _teacherText = nullptr;
    Engine::Label* _studentText = nullptr;
    SproutButton* _teacherButton = nullptr;
    SproutButton* _studentButton = nullptr;
    // Only a debug run keeps it.
    SproutButton* _developerButton = nullptr;

    Engine::Event<> OnTeacherSelected;
    Engine::Event<> OnStudentSelected;

    void AddListeners() override;

protected:
    void Start() override;

private:
    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
