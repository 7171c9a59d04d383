#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Skills/SkillsView.h"
#include "app/Scripts/State.h"

namespace Sprout::TeacherArea::Skills {

class SkillsState : public Sprout::State {
public:
    // Set by the template:
    SkillsView* _view = nullptr;

    // The classroom last selected on the dashboard, handed over by the teacher tab bar; none
    // before the dashboard announced one.
    std::shared_ptr<Sprout::Classroom> classroom;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Skills
