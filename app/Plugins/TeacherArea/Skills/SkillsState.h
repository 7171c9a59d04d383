#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Skills/SkillsView.h"

namespace Sprout::TeacherArea::Skills {

class SkillsState : public Sprout::State {
public:
    // Set by the template:
    SkillsView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Skills
