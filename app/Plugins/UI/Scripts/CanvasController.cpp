#include "app/Plugins/UI/Scripts/CanvasController.h"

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
    const Engine::Rect area = Engine::Screen::SafeArea();
    const float width = static_cast<float>(_canvas->PixelWidth());
    const float height = static_cast<float>(_canvas->PixelHeight());
    _safeArea->SetAnchors({area.x / width, area.y / height},
                          {(area.x + area.width) / width, (area.y + area.height) / height});
}

void CanvasController::SetStateParent(State* state)
{
    if (!state)
        return;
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
    state->Object().SetParent(&area->Object());
    if (_tabBar)
        _tabBar->SetAsLastSibling();
}

} // namespace Sprout
