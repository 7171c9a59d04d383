#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Skills/ModuleOverviewController.h"
#include "app/Plugins/TeacherArea/Skills/SkillsOverviewController.h"
#include "app/Plugins/TeacherArea/Skills/SkillsView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::TeacherArea::Skills {

// What is taught to the classroom: the programmes of its cycle with their themes and modules,
// and in their place what a chosen module works on, the bar's left button leading back.
class SkillsState : public Sprout::State {
public:
    // Set by the template:
    SkillsView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The classroom last selected on the dashboard, handed over by the teacher tab bar; none
    // before the dashboard announced one.
    std::shared_ptr<Sprout::Classroom> classroom;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewWillAppear() override;

    // The module overview's way back.
    void DisplaySkillsOverview();
    void SkillsOverview_OnModuleSelected(const std::shared_ptr<ModuleData>& moduleData);

private:
    // Shows the programmes or the module's texts.
    void ToggleSubviews(bool skillsOverview);

    std::unique_ptr<SkillsOverviewController> _skillsOverviewController;
    std::unique_ptr<ModuleOverviewController> _moduleOverviewController;
    // The classroom whose programmes the chosen module came from.
    std::weak_ptr<Sprout::Classroom> _moduleClassroom;
};

} // namespace Sprout::TeacherArea::Skills
