#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Host/TestHost.h"

namespace Testing {

// Steps frames, pausing a moment between them, until the condition holds: for work that runs on
// real time outside the frame loop (network, media decoding). False if it still fails after the
// bound, which is generous: it only stops a test that would otherwise hang.
inline bool StepUntilReal(Engine::TestHost& host, const std::function<bool()>& condition, int maxFrames = 5000)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

} // namespace Testing
