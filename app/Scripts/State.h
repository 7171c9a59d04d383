#pragma once

#include "app/Scripts/CanvasArea.h"
#include "engine/Core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Sprout {

class EventChannels;
class View;

// A screen as the state controller knows it: its view, where it is placed, the appear and
// disappear calls around a switch, and a one-time initialisation. Every screen derives from it.
class State : public Engine::Component {
public:
    // Set by the template:
    // Every request of the screen goes through it.
    EventChannels* _eventChannels = nullptr;

    // False when the screen object is made; set by Initiliaze.
    bool IsInitialized = false;

    virtual Sprout::View* View() const = 0;
    virtual Sprout::CanvasArea CanvasArea() const { return Sprout::CanvasArea::SafeArea; }
    // Just before the screen is shown.
    virtual void ViewWillAppear() {}
    // When the screen is fully shown: sends the screen's display event. An override that keeps
    // this calls the base.
    virtual void ViewDidAppear();
    // When the screen starts to leave.
    virtual void ViewWillDisappear() {}
    // When the screen has left, just before it is parked.
    virtual void ViewDidDisappear() {}
    // Once per screen object: the view's subviews, texts and listeners, in that order.
    virtual void Initiliaze();
    // Never called by the state controller; a screen that needs resetting from outside overrides it.
    virtual void ResetState() {}

    Engine::RectTransform& RectTransform() const;
    // Shows or hides the screen's object with everything under it.
    void SetActive(bool value);
};

} // namespace Sprout
