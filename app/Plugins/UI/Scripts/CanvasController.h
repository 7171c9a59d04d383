#pragma once

#include "app/Plugins/UI/Scripts/CanvasOverlay.h"
#include "engine/Core/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
}

namespace Sprout {

class State;
class StateEventChannel;

// The drawing surface screens are placed on: it fits the safe-area rectangle to the device,
// publishes the canvas size and scale, and puts each screen about to be shown in its area, under
// the tab bar.
class CanvasController : public Engine::Component {
public:
    // Set by the template:
    Engine::Canvas* _canvas = nullptr;
    Engine::RectTransform* _canvasRectTransform = nullptr;
    Engine::RectTransform* _backgroundArea = nullptr;
    Engine::RectTransform* _safeArea = nullptr;
    Engine::RectTransform* _foregroundArea = nullptr;
    StateEventChannel* _stateEventChannel = nullptr;
    // The tab bar, kept above every screen.
    CanvasOverlay* _tabBar = nullptr;

    // Published once, at the first start.
    static inline float CanvasWidth = 1080;
    static inline float CanvasHeight = 1920;
    static inline float ScaleFactor = 1;

    void SetStateParent(State* state);

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplySafeArea();
};

} // namespace Sprout
