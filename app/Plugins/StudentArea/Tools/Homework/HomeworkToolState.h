#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolView.h"

namespace Sprout::StudentArea {

class HomeworkToolState : public Sprout::State {
public:
    // Set by the template:
    HomeworkToolView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::StudentArea
