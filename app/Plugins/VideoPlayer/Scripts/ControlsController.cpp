/*
 * Shows and hides the controls object and keeps at most one delayed hide pending. A press on the
 * button reverses what is on show: visible controls go, hidden ones appear with a new hide
 * scheduled. Show and Hide by themselves leave a pending hide running.
 */
#include "app/Plugins/VideoPlayer/Scripts/ControlsController.h"

#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"

namespace Sprout::Video {

void ControlsController::Awake()
{
    if (!_controlsContent)
        Engine::Log::Error("ControlsController has no controls to show");
    if (_controlsButton)
        Listen(_controlsButton->OnClick, [this] { Toggle(); });
}

void ControlsController::Show()
{
    if (_controlsContent)
        _controlsContent->SetActive(true);
}

void ControlsController::Hide()
{
    if (_controlsContent)
        _controlsContent->SetActive(false);
}

void ControlsController::ScheduleHide()
{
    CancelHide();
    _hideControls = Engine::Tweens::DelayedCall(HideDelay, [this] {
        Hide();
        _hideControls.reset();
    });
    _hideControls->SetOwner(this);
}

void ControlsController::Toggle()
{
    if (_controlsContent && _controlsContent->ActiveSelf()) {
        Hide();
        // A timer left running could hide controls that a later Show brings back.
        CancelHide();
        return;
    }
    Show();
    ScheduleHide();
}

void ControlsController::CancelHide()
{
    if (_hideControls)
        _hideControls->Kill();
    _hideControls.reset();
}

} // namespace Sprout::Video
