#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Core/MainThread.h"

namespace Testing {

// Runs main-thread work (drains with short sleeps) until the condition holds, for work done by
// worker threads outside the frame loop; false if it still does not hold after the limit, which is
// generous because it only guards against a hang: a loaded machine (a server restart, a key
// derivation) must not fail a wait that would succeed.
inline bool DrainMainThreadUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Engine::MainThread::Drain();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace Testing
