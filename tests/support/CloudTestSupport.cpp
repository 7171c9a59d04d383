/*
 * Gives the cloud tests their main-thread draining and a scratch folder that lasts as long as its
 * object.
 */
#include "tests/support/CloudTestSupport.h"

#include "cloud/Database/RandomId.h"
#include "engine/Core/MainThread.h"
#include "tests/support/MainThreadWait.h"

namespace CloudTest {

bool DrainUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return Testing::DrainMainThreadUntil(condition, limit);
}

void DrainFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Engine::MainThread::Drain();
}

// The random part of the name keeps test processes running side by side out of each other's
// folders.
TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / ("sprout-cloud-test-" + Cloud::RandomId::Make(12)))
{
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code the removal reports failure without throwing, which would end the process
    // if it happened in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace CloudTest
