#pragma once

#include <memory>
#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeView.h"
#include "app/Scripts/State.h"

namespace Sprout {

class HomeState : public Sprout::State {
public:
    // Set by the template:
    HomeView* _view = nullptr;

    // The student whose programmes the home shows, handed over by the student tab bar.
    std::shared_ptr<Sprout::Student> Student;

    Sprout::View* View() const override { return _view; }
    // Re-applies the locked look and redo mark of the module entries on show, after a module ends.
    // The home's module list is not built yet: until it is, there is nothing to refresh.
    void RefreshModulesView() {}
    // Shows the student's tab bar, its last tab captioned with the student's first name.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestStudent(Student ? Student->Name : std::string());
    }
};

} // namespace Sprout
