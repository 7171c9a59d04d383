#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

using RoutineId = std::uint64_t;

// A routine: a C++20 coroutine that spreads work over frames by awaiting NextFrame, EndOfFrame,
// WaitSeconds, WaitUntil or another Routine (which then runs as a step of this one).
//
//   Engine::Routine Blink(Image* image) {
//       for (;;) { image->SetEnabled(!image->Enabled()); co_await Engine::WaitSeconds{0.5f}; }
//   }
//   component->StartRoutine(Blink(image));
class Routine {
public:
    enum class WaitKind { Start, NextFrame, EndOfFrame, Seconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::Start;
        long long waitFrame = 0;         // frame in which the wait began
        std::uint64_t waitPass = 0;      // end-of-frame pass in which the wait began
        double wakeTime = 0;             // for Seconds
        std::function<bool()> condition; // for Until
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept
            {
                if (auto parent = self.promise().parent) {
                    parent.promise().child = nullptr;
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType handle) : _handle(handle) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    HandleType Handle() const { return _handle; }
    // The innermost routine currently running (this one, or the routine it awaits, and so on).
    HandleType Leaf() const
    {
        HandleType leaf = _handle;
        while (leaf && leaf.promise().child)
            leaf = leaf.promise().child;
        return leaf;
    }

    // Awaiting a routine runs it inside the awaiting one, which goes on when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Destroy()
    {
        if (_handle) {
            _handle.destroy();
            _handle = nullptr;
        }
    }
    HandleType _handle;
};

struct Routine::ChildAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return routine.Done(); }
    std::coroutine_handle<> await_suspend(HandleType parent) noexcept
    {
        HandleType child = routine.Handle();
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = child;
        child.promise().parent = parent;
        return child;
    }
    void await_resume() noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace Detail {
long long CurrentFrame();
std::uint64_t CurrentEndOfFramePass();
double CurrentTime();
} // namespace Detail

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType handle) const noexcept
    {
        handle.promise().wait = Routine::WaitKind::NextFrame;
        handle.promise().waitFrame = Detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after drawing (or of the next frame when awaited
// from an end-of-frame step).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType handle) const noexcept
    {
        handle.promise().wait = Routine::WaitKind::EndOfFrame;
        handle.promise().waitPass = Detail::CurrentEndOfFramePass();
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose time has reached now + seconds (never in the same frame).
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType handle) const noexcept
    {
        handle.promise().wait = Routine::WaitKind::Seconds;
        handle.promise().waitFrame = Detail::CurrentFrame();
        handle.promise().wakeTime = Detail::CurrentTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine step at which the condition holds (at once when it holds already).
// GCC 12 may destroy the temporaries of a co_await expression twice. The awaiter survives that (it
// is trivially destructible: the condition lives on the heap and goes to the routine), but a
// lambda written inside the expression must then capture only trivially destructible values
// (pointers, numbers); a condition holding more is named first and moved in:
//   auto ready = [name] { ... };  co_await WaitUntil{std::move(ready)};
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(new std::function<bool()>(std::move(condition))) {}

    bool await_ready() const { return _condition && *_condition && (*_condition)(); }
    void await_suspend(Routine::HandleType handle)
    {
        handle.promise().wait = Routine::WaitKind::Until;
        handle.promise().condition = std::move(*_condition);
        delete _condition;
        _condition = nullptr;
    }
    void await_resume()
    {
        delete _condition;
        _condition = nullptr;
    }

private:
    std::function<bool()>* _condition;
};

} // namespace Engine
