#pragma once

#include <functional>
#include <string>

namespace Sprout {
class StateEventChannel;
}

namespace Sprout::TeacherArea::Settings {

// What the teacher's settings and the child's profile do alike.
class SettingsActions {
public:
    // The language popup: "ENGLISH" and "FRANÇAIS", then back. A choice is told to chosen (for the
    // screen's analytics) before it becomes the language, stored on the device, and the popup goes.
    static void ChooseLanguage(std::function<void(int language)> chosen);
    // The title, the upper-cased "yes" that runs the action, and back. A yes that destroys
    // something has the deleting colour, and Enter does not press it.
    static void Confirm(const std::string& title, std::function<void()> yes, bool destroys = false);
    // Once signed out: the role choice without a slide, then every hidden screen destroyed, so the
    // next person starts on new screens, and the popup on show closed.
    static void LeaveForRoleChoice(StateEventChannel& states);
};

} // namespace Sprout::TeacherArea::Settings
