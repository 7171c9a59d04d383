#pragma once

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/TeacherArea/Library/LibraryView.h"
#include "app/Scripts/State.h"

namespace Sprout::TeacherArea::Library {

class LibraryState : public Sprout::State {
public:
    // Set by the template:
    LibraryView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    // Shows the teacher's tab bar.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestTeacher();
    }
};

} // namespace Sprout::TeacherArea::Library
