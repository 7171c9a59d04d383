#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class RectTransform;
class SceneObject;
class ScrollRect;
} // namespace Engine

namespace Sprout::Utilities {

// Stops a scroll view from scrolling when its content fits, and shows that content from the top.
class ScrollViewUtilities : public Engine::Component {
public:
    // Set by the template:
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::RectTransform* _content = nullptr;
    bool _disableIfContentIsSmall = false;
    bool _useCanvasHeightAsReference = true;
    Engine::RectTransform* _transformReference = nullptr;

    // Added to the owner for a scroll view of the widget kit, which scrolls only when its content is
    // taller than the view itself.
    static ScrollViewUtilities* AddTo(Engine::SceneObject& owner, Engine::SceneObject& scrollView);

    // Checks the content's size again after it changed (two frames later, once laid out).
    void ReloadActions();

protected:
    void Start() override { ReloadActions(); }
};

} // namespace Sprout::Utilities
