#pragma once

#include <deque>
#include <functional>

#include "engine/Core/Component.h"

namespace Sprout {

// Defers user-interface work until the layout has sized new elements: at the end of every frame it
// runs the first action waiting for the end of a frame and the first two-frame action that has
// waited one frame, so queued actions run one per frame and per queue.
class ActionMaker : public Engine::Component {
public:
    using Action = std::function<void()>;

    static inline std::deque<Action> ActionsForEndOfFrame;
    static inline std::deque<Action> ActionsForEndOf2Frames;

protected:
    void Start() override;

private:
    static inline std::deque<Action> _actionsForEndOf2FramesReady;
};

} // namespace Sprout
