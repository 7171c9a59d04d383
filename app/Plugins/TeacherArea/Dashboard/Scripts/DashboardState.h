#pragma once

#include <memory>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"
#include "app/Scripts/State.h"
#include "engine/Core/Event.h"

namespace Sprout {

class DashboardState : public Sprout::State {
public:
    // Set by the template:
    DashboardView* _view = nullptr;

    // The signed-in teacher, handed over by the teacher tab bar before each switch to the dashboard.
    std::shared_ptr<Sprout::Teacher> Teacher;
    std::shared_ptr<Sprout::Classroom> Classroom;
    // The classroom just selected, once the title shows it and Classroom holds it.
    Engine::Event<std::shared_ptr<Sprout::Classroom>> OnClassroomChanged;

    Sprout::View* View() const override { return _view; }
    // Shows the teacher's tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestTeacher();
    }
};

} // namespace Sprout
