#include "engine/Assets/AsyncOperation.h"

#include "engine/Core/MainThread.h"

namespace Engine {

void AsyncOperation::Then(std::function<void()> onDone)
{
    if (!onDone)
        return;
    if (_done)
        MainThread::Post(std::move(onDone));
    else
        _waiting.push_back(std::move(onDone));
}

void AsyncOperation::Complete(std::string error)
{
    _done = true;
    _error = std::move(error);
    // Taken out first: a callback may add another, which then goes through the queue.
    std::vector<std::function<void()>> waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& onDone : waiting)
        onDone();
}

} // namespace Engine
