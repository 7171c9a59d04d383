#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesView.h"

namespace Sprout::TeacherArea::Responses {

class ResponsesState : public Sprout::State {
public:
    // Set by the template:
    ResponsesView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Responses
