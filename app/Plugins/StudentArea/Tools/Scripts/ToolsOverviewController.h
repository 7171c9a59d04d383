#pragma once

#include <memory>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {
class StateEventChannel;
class Student;
}

namespace Sprout::StudentArea {

class ToolsOverviewSubview;

// Opens the tool the student touches, handing it the student.
class ToolsOverviewController : public Sprout::SubviewController {
public:
    ToolsOverviewSubview* View = nullptr;
    Sprout::StateEventChannel* StateEventChannel = nullptr;
    // Copied from the screen at every appearance.
    std::shared_ptr<Sprout::Student> Student;

    void Initialize() override;
    void OnHomeworkSelected();

private:
    Engine::Subscription _homeworkSelected;
};

} // namespace Sprout::StudentArea
