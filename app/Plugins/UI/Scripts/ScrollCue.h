#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class ScrollRect;
}

namespace Sprout {

// Says that a list goes on past its window: at each end of the scroll view's axis where more lies
// beyond the edge, a fade over the edge with an arrow pointing on, gone once that end is reached.
class ScrollCue : public Engine::Component {
public:
    // Below this much content past an end, the end counts as reached.
    static constexpr float Slack = 1;

    // Set by the template:
    Engine::ScrollRect* _scrollRect = nullptr;
    // Across (left and right ends) rather than down (top and bottom ends).
    bool _horizontal = false;
    // At the top or the left end, and at the bottom or the right end.
    Engine::SceneObject* _startCue = nullptr;
    Engine::SceneObject* _endCue = nullptr;

protected:
    void LateUpdate() override;
};

} // namespace Sprout
