#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Work of the content packages that finishes in a later frame: done once, then succeeded, or
// failed with a reason. Read it by polling IsDone each frame or by a callback.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && _error.empty(); }
    // Why it failed; empty while running and on success.
    const std::string& Error() const { return _error; }
    // Calls back on the main thread when it is done: at its completion, or in the next queue
    // step when it is done already; never inside this call. Every callback added is called once.
    void Then(std::function<void()> onDone);

protected:
    AsyncOperation() = default;

private:
    friend class ContentPackages;
    // Marks it done (an empty error is a success) and runs the callbacks waiting for it.
    void Complete(std::string error);

    bool _done = false;
    std::string _error;
    std::vector<std::function<void()>> _waiting;
};

} // namespace Engine
