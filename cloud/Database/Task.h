#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Cloud {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

template <class T>
class TaskSource;

// The outcome of one asynchronous cloud operation: pending, then completed (with a result),
// faulted (with a readable message) or cancelled.
//
// A task belongs to the main thread: its status changes there, during Engine::MainThread::Drain,
// and its continuations run there right after the change, in the order they were added. A
// continuation never runs inside the call that adds it nor inside the call that started the work:
// one added to a task that is already done runs in the next drain.
//
//     database.Collection("classrooms").Document(code).Get().ContinueWith(
//         [](const Cloud::Task<Cloud::DocumentSnapshot>& task) {
//             if (!task.IsCompleted()) { Engine::Log::Error(task.Error()); return; }
//             use(task.Result());
//         });
//
// Copies share one state. Task<void> (the default) carries no result.
template <class T = void>
class Task {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const { return _state->status; }
    bool IsDone() const { return _state->status != TaskStatus::Pending; }
    bool IsCompleted() const { return _state->status == TaskStatus::Completed; }
    bool IsFaulted() const { return _state->status == TaskStatus::Faulted; }
    bool IsCancelled() const { return _state->status == TaskStatus::Cancelled; }
    // The fault's message, or "The operation was cancelled"; empty while pending or completed.
    const std::string& Error() const { return _state->error; }
    // The result once completed; a default value otherwise.
    const Stored& Result() const
        requires(!std::is_void_v<T>)
    {
        return _state->result;
    }

    // The result moved out, for a continuation that is the task's last reader (its only one, on a
    // task nobody else holds): the task then holds a default value. Spares copying a large result.
    Stored TakeResult() const
        requires(!std::is_void_v<T>)
    {
        return std::move(_state->result);
    }

    void ContinueWith(Continuation continuation) const
    {
        if (!continuation)
            return;
        if (!IsDone()) {
            _state->continuations.push_back(std::move(continuation));
            return;
        }
        Engine::MainThread::Post([state = _state, continuation = std::move(continuation)] {
            Run(continuation, Task(state));
        });
    }

private:
    friend class TaskSource<T>;

    struct State {
        TaskStatus status = TaskStatus::Pending;
        Stored result{};
        std::string error;
        std::vector<Continuation> continuations;

        void Settle(TaskStatus newStatus, Stored newResult, std::string newError, const std::shared_ptr<State>& self)
        {
            if (status != TaskStatus::Pending)
                return;
            status = newStatus;
            result = std::move(newResult);
            error = std::move(newError);
            auto waiting = std::move(continuations);
            continuations.clear();
            for (auto& continuation : waiting)
                Run(continuation, Task(self));
        }
    };

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // One continuation's failure must not keep the others of the task from running.
    static void Run(const Continuation& continuation, const Task& task)
    {
        try {
            continuation(task);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("A task continuation failed: ") + error.what());
        }
    }

    std::shared_ptr<State> _state;
};

// The producing side of a Task: the work settles it once, from any thread; the task changes on the
// main thread. When every copy of a source is gone without settling it (the work was dropped),
// the task is cancelled.
template <class T = void>
class TaskSource {
public:
    using Stored = typename Task<T>::Stored;

    TaskSource() : _control(std::make_shared<Control>()) {}

    Task<T> GetTask() const { return Task<T>(_control->state); }

    void SetResult(Stored result = {}) const { _control->Settle(TaskStatus::Completed, std::move(result), {}); }
    void SetError(std::string message) const { _control->Settle(TaskStatus::Faulted, {}, std::move(message)); }
    void SetCancelled() const { _control->Settle(TaskStatus::Cancelled, {}, "The operation was cancelled"); }

private:
    struct Control {
        std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
        std::atomic<bool> settled = false;

        ~Control()
        {
            if (!settled.load())
                Settle(TaskStatus::Cancelled, {}, "The operation was cancelled");
        }
        void Settle(TaskStatus status, Stored result, std::string error)
        {
            if (settled.exchange(true))
                return;
            // The result is moved through: a snapshot of a large collection is not copied.
            auto settle = std::make_shared<std::pair<Stored, std::string>>(std::move(result), std::move(error));
            Engine::MainThread::Post([state = state, status, settle] {
                state->Settle(status, std::move(settle->first), std::move(settle->second), state);
            });
        }
    };
    std::shared_ptr<Control> _control;
};

// A task that fails with the message, in the next drain.
template <class T = void>
Task<T> FaultedTask(std::string message)
{
    TaskSource<T> source;
    source.SetError(std::move(message));
    return source.GetTask();
}

} // namespace Cloud
