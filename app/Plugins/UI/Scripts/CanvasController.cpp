/*
 * Fits the safe-area rectangle to the device, publishes the canvas measures and places screens on
 * the canvas. Awake subscribes to the state channel, whose event brings each screen to
 * SetStateParent. Start then sets the anchors and copies the size and scale into static fields,
 * which keep their defaults where a pointer is unset.
 */
#include "app/Plugins/UI/Scripts/CanvasController.h"

#include <algorithm>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Scripts/State.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"

namespace Sprout {

void CanvasController::Awake()
{
    if (_stateEventChannel)
        Listen(_stateEventChannel->OnSetStateFound, [this](State* state) { SetStateParent(state); });
    else
        Engine::Log::Error("CanvasController has no state channel");
}

void CanvasController::Start()
{
    ApplySafeArea();
    if (_canvasRectTransform) {
        CanvasWidth = _canvasRectTransform->Width();
        CanvasHeight = _canvasRectTransform->Height();
    }
    if (_canvas)
        ScaleFactor = _canvas->ScaleFactor();
}

void CanvasController::ApplySafeArea()
{
    if (!_safeArea || !_canvas)
        return;
    // The safe area as a part of the canvas, which may cover only the middle of a wide screen.
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Rect canvas = _canvas->PixelArea();
    // Turns a screen position into a share of the canvas. With a canvas from 420 to 1500 on a
    // screen 1920 wide, a safe area over the full width gives -0.39 and 1.39, clamped to 0 and 1.
    auto fraction = [](float at, float from, float size) { return std::clamp((at - from) / size, 0.0f, 1.0f); };
    _safeArea->SetAnchors({fraction(safe.x, canvas.x, canvas.width), fraction(safe.y, canvas.y, canvas.height)},
                          {fraction(safe.x + safe.width, canvas.x, canvas.width),
                           fraction(safe.y + safe.height, canvas.y, canvas.height)});
}

void CanvasController::SetStateParent(State* state)
{
    if (!state)
        return;
    // The safe area is the default; the switch only replaces it for the other two areas.
    Engine::RectTransform* area = _safeArea;
    switch (state->CanvasArea()) {
    case CanvasArea::Background: area = _backgroundArea; break;
    case CanvasArea::Foreground: area = _foregroundArea; break;
    case CanvasArea::SafeArea: break;
    }
    if (!area) {
        Engine::Log::Error("No canvas area for the screen " + state->Object().Name());
        return;
    }
    // The screen is placed first and the tab bar raised afterwards, or the new screen could cover
    // it.
    state->Object().SetParent(&area->Object());
    if (_tabBar)
        _tabBar->SetAsLastSibling();
}

} // namespace Sprout
