#pragma once

#include <memory>
#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsView.h"
#include "app/Scripts/State.h"
#include "engine/UI/Image.h"

namespace Sprout::StudentArea {

class ToolsState : public Sprout::State {
public:
    // Set by the template:
    ToolsView* _view = nullptr;

    // The student, handed over by the student tab bar; the tools hand it to the homework timer.
    std::shared_ptr<Sprout::Student> Student;

    Sprout::View* View() const override { return _view; }
    void UpdateBackgroundColor(const Engine::Color& color)
    {
        if (_view && _view->_backgroundImage)
            _view->_backgroundImage->SetColor(color);
    }
    // Shows the student's tab bar, its last tab captioned with the student's first name.
    void ViewWillAppear() override
    {
        if (_eventChannels)
            _eventChannels->TabBarEventChannel.RequestStudent(Student ? Student->Name : std::string());
    }
};

} // namespace Sprout::StudentArea
