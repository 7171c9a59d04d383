#pragma once

#include <string>

#include "app/Scripts/Animation.h"
#include "engine/Core/Event.h"

namespace Sprout {

// Which tab bar shows (teacher, student or none) and requests for a bar's first tab.
class TabBarEventChannel {
public:
    Engine::Event<> OnTeacherRequested;
    Engine::Event<std::string> OnStudentRequested;
    Engine::Event<Animation> OnStudentTab1Requested;
    Engine::Event<Animation> OnTeacherTab1Requested;
    Engine::Event<> OnHideRequested;

    void RequestTeacher();
    void RequestStudent(const std::string& studentName);
    void RequestStudentTab1(Animation animation);
    void RequestTeacherTab1(Animation animation);
    void RequestHide();
};

} // namespace Sprout
