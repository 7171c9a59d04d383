/*
 * Lets tests wait for work that reports back through the main-thread queue, by draining that queue
 * themselves, and gives them a uniquely named scratch folder that lives as long as its object.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <thread>

#include "cloud/Database/RandomId.h"
#include "engine/Core/MainThread.h"

namespace CloudTest {

bool DrainUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Engine::MainThread::Drain();
        // Checked after a drain and before the deadline, so even a zero limit gets one full try.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void DrainFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Engine::MainThread::Drain();
}

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / ("sprout-cloud-test-" + Cloud::RandomId::Make(12)))
{
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace CloudTest
