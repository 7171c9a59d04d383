/*
 * Runs queued actions from one routine that wakes at each frame's end; the queues are static, so
 * actions can be added without a reference to the component.
 */
#include "app/Scripts/ActionMaker.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Routine.h"

namespace Sprout {

namespace {

void RunFirst(std::deque<ActionMaker::Action>& queue)
{
    // Taken out before it runs, so the action may itself add to this queue.
    ActionMaker::Action action = std::move(queue.front());
    queue.pop_front();
    if (!action)
        return;
    // One failing action must not stop the queue for the rest of the run.
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("A deferred action failed: ") + error.what());
    } catch (...) {
        Engine::Log::Error("A deferred action failed with something other than a standard exception");
    }
}

} // namespace

void ActionMaker::Start()
{
    // The lambda captures nothing: it is gone once Start returns, and its captures would go with
    // it while the routine runs on.
    StartRoutine([]() -> Engine::Routine {
        for (;;) {
            co_await Engine::EndOfFrame{};
            // Ready actions run before the move below: with empty queues, one added during frame 5
            // moves at its end and runs at the end of frame 6.
            if (!_actionsForEndOf2FramesReady.empty())
                RunFirst(_actionsForEndOf2FramesReady);
            if (!ActionsForEndOfFrame.empty())
                RunFirst(ActionsForEndOfFrame);
            if (!ActionsForEndOf2Frames.empty()) {
                _actionsForEndOf2FramesReady.push_back(std::move(ActionsForEndOf2Frames.front()));
                ActionsForEndOf2Frames.pop_front();
            }
        }
    }());
}

} // namespace Sprout
