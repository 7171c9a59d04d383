/*
 * Turns clicks on the two role buttons into events for whoever subscribes, and removes the
 * developer button outside a debug run.
 */
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouSubview.h"

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout {

void WhoAreYouSubview::AddListeners()
{
    Subview::AddListeners();
    // Both buttons are checked before either is subscribed: with one missing, neither role can be
    // chosen.
    if (Engine::Guard::Refuses(!_teacherButton || !_studentButton, *this, "no role buttons"))
        return;
    _listeners.push_back(_teacherButton->OnClicked.Subscribe([this] { OnTeacherSelected.Raise(); }));
    _listeners.push_back(_studentButton->OnClicked.Subscribe([this] { OnStudentSelected.Raise(); }));
}

void WhoAreYouSubview::Start()
{
    if (!_developerButton)
        return;
    // A developer's way in has no place in front of a class.
    if (!AnalyticsPlugin::LogEvent::IsDebugEnabled) {
        GetScene().Destroy(&_developerButton->Object());
        // Cleared along with the object, so that the pointer is not left on a destroyed button.
        _developerButton = nullptr;
        return;
    }
    _listeners.push_back(_developerButton->OnClicked.Subscribe(
        [] { Engine::Log::Info("Developer button: this is a debug run"); }));
}

} // namespace Sprout
