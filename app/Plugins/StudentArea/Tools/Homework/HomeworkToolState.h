#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkController.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::StudentArea {

// The homework timer, opened from the tools: a plan of subjects and a stopwatch, made anew at
// each appearance and stopped when the screen leaves.
class HomeworkToolState : public Sprout::State {
public:
    // Set by the template:
    HomeworkToolView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The student, handed over by the tools screen.
    std::shared_ptr<Sprout::Student> Student;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Hides the tab bars and starts an empty plan.
    void ViewWillAppear() override;
    // No stopwatch runs on a screen that is not on show.
    void ViewWillDisappear() override;

    HomeworkController* Controller() const { return _homeworkController.get(); }

private:
    std::unique_ptr<HomeworkController> _homeworkController;
};

} // namespace Sprout::StudentArea
