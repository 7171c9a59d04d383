#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Core/MainThread.h"

namespace Testing {

// Runs main-thread work (drains with short sleeps) until the condition holds, for work done by
// worker threads outside the frame loop; false if it still does not hold after the limit.
inline bool DrainMainThreadUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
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
