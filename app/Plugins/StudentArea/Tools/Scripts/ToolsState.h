#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewController.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Color.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::StudentArea {

// The student's second tab: the tools, each opening its own screen.
class ToolsState : public Sprout::State {
public:
    // Set by the template:
    ToolsView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The student, handed over by the student tab bar; the tools hand it to the homework timer.
    std::shared_ptr<Sprout::Student> Student;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Shows the student's tab bar, its last tab captioned with the student's first name.
    void ViewWillAppear() override;
    // The background's colour, the application data's, set anew each time the tab opens.
    void UpdateBackgroundColor(const Engine::Color& color);

private:
    std::unique_ptr<ToolsOverviewController> _toolsOverviewController;
};

} // namespace Sprout::StudentArea
