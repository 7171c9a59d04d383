#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
}

namespace Sprout {
class SproutButton;
}

namespace Sprout::StudentArea {

// One school subject of the homework plan: its name, the time planned for it (a button that
// asks for it) and a button that takes it off the plan.
class SchoolSubject : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _nameBackground = nullptr;
    Engine::Label* _name = nullptr;
    // The object holding the delete button, shown or hidden with it.
    Engine::SceneObject* _deleteControl = nullptr;
    Engine::Button* _deleteButton = nullptr;
    Engine::Image* _timerBackground = nullptr;
    SproutButton* _timerButton = nullptr;
    Engine::Label* _timerText = nullptr;

    // The delete button was touched.
    Engine::Event<> OnDestroyed;
    // The duration button was touched.
    Engine::Event<> OnTimerClicked;

    // The planned duration in minutes; 0 until set.
    int TotalMins = 0;

    static Engine::Template Template();

    // "1 hour 30 minutes ": each part with its unit, singular for 1, nothing for 0.
    static std::string GetLengthText(int hours, int mins);

    // Shown upper-cased.
    void SetName(const std::string& text);
    void SetTimerText(const std::string& text);
    // Plans that long and shows it.
    void SetTimerText(int hours, int mins);
    void ToggleDeleteButton(bool value);
    void Destroy();

protected:
    void Awake() override;
};

} // namespace Sprout::StudentArea
