#pragma once

#include <memory>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolView.h"
#include "app/Scripts/State.h"

namespace Sprout::StudentArea {

class HomeworkToolState : public Sprout::State {
public:
    // Set by the template:
    HomeworkToolView* _view = nullptr;

    // The student, handed over by the tools screen.
    std::shared_ptr<Sprout::Student> Student;

    Sprout::View* View() const override { return _view; }
    // This screen shows no tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestHide();
    }
};

} // namespace Sprout::StudentArea
