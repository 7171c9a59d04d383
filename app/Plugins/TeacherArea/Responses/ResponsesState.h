#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesView.h"
#include "app/Scripts/State.h"

namespace Sprout::TeacherArea::Responses {

class ResponsesState : public Sprout::State {
public:
    // Set by the template:
    ResponsesView* _view = nullptr;

    // The classroom last selected on the dashboard, handed over by the teacher tab bar; none
    // before the dashboard announced one.
    std::shared_ptr<Sprout::Classroom> Classroom;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Responses
