#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "cloud/Database/Task.h"

namespace CloudTest {

// Runs main-thread frames (drains with short sleeps) until the condition holds; false if it still
// does not after the limit (a guard against a hang, generous so that a loaded machine does not fail it).
bool DrainUntil(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs a few frames so that work already posted has run.
void DrainFrames(int frames = 3);

template <class T>
bool WaitFor(const Cloud::Task<T>& task)
{
    return DrainUntil([&] { return task.IsDone(); });
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

} // namespace CloudTest
