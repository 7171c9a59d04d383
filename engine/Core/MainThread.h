#pragma once

#include <functional>

namespace Engine {

// The main-thread queue: work posted from any thread (cloud completions, downloads, media)
// runs on the main thread during the next frame's queue step, never inside Post itself.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs the work queued before this call; work posted while draining waits for the next drain,
    // so a completion that posts another always lands in a later frame.
    static void Drain();
    static bool HasPending();
};

} // namespace Engine
