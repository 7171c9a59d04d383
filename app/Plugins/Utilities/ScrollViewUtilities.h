#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}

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

    // Checks the content's size again after it changed (two frames later, once laid out).
    void ReloadActions();

protected:
    void Start() override { ReloadActions(); }
};

} // namespace Sprout::Utilities
