/*
 * Gives screens their shared behaviour: the one-time setup of the view, the display event sent on
 * appearing, and shortcuts to the object's rectangle and active flag.
 */
#include "app/Scripts/State.h"

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Scripts/View.h"
#include "engine/Core/SceneObject.h"

namespace Sprout {

void State::Initiliaze()
{
    if (IsInitialized)
        return;
    if (Sprout::View* view = View()) {
        view->AddSubviews();
        view->SetDefaultTexts();
        view->AddListeners();
    }
    // A screen without a view is marked too, so it is not tried again.
    IsInitialized = true;
}

void State::ViewDidAppear() { AnalyticsPlugin::LogEvent::State().DidAppear(*this); }

Engine::RectTransform& State::RectTransform() const { return Rect(); }

void State::SetActive(bool value) { Object().SetActive(value); }

} // namespace Sprout
