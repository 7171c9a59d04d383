/*
 * Keeps one process-wide list of routines and, at each of two frame steps, resumes those whose
 * wait is over. Starting a routine enters it in the list and runs it to its first wait; the
 * awaiters leave in its promise what it waits for, and the frame steps pass Step a test that reads
 * this. Stopping only marks an entry, and Sweep erases it once no step is under way and its body
 * is not executing.
 */
#include "engine/Core/RoutineRunner.h"

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"

namespace Engine {

namespace {

struct Entry {
    RoutineId id = 0;
    Routine routine;
    Component* owner = nullptr;
    // Tested before owner is dereferenced, since the component may be gone while the entry still
    // points at it.
    std::weak_ptr<const void> ownerToken;
    // True while the body executes; Sweep must not erase such an entry, because that would destroy
    // a coroutine frame in use.
    bool running = false;
    bool stopped = false;
};

struct State {
    std::list<std::unique_ptr<Entry>> entries;
    // Incremented before use, so the first id is 1 and 0 is free to mean "no running routine".
    RoutineId nextId = 0;
    std::uint64_t endOfFramePass = 0;
    int stepping = 0; // entries are only erased outside a step, so a step's snapshot stays valid
};

State& Runner()
{
    static State state;
    return state;
}

// A routine lives only while its owner exists and is active (an owner whose destruction is asked
// lives until the end of the frame, and so do its routines).
bool OwnerAllows(const Entry& entry)
{
    if (!entry.owner)
        return true;
    if (entry.ownerToken.expired())
        return false;
    return entry.owner->Object().ActiveInHierarchy();
}

// Resumes the innermost routine, because the outer ones are suspended waiting for it. When it
// ends, its final awaiter passes control straight to the parent, so one call can finish a child
// and carry on in the routine that awaited it.
void Resume(Entry& entry)
{
    entry.running = true;
    entry.routine.Leaf().resume();
    entry.running = false;
}

void Sweep()
{
    if (Runner().stepping > 0)
        return;
    auto& entries = Runner().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        Entry& entry = **it;
        if (!entry.running && (entry.stopped || entry.routine.Done() || !OwnerAllows(entry)))
            it = entries.erase(it);
        else
            ++it;
    }
}

template <class Ready>
void Step(Ready ready)
{
    // Routines started during this step are not in the snapshot; Start has already run them to
    // their first wait.
    std::vector<Entry*> snapshot;
    for (auto& entry : Runner().entries)
        snapshot.push_back(entry.get());
    ++Runner().stepping;
    for (Entry* entry : snapshot) {
        if (entry->stopped || entry->running || entry->routine.Done() || !OwnerAllows(*entry)) {
            // The mark is final: a routine found here with an inactive owner does not go on when
            // the owner becomes active again.
            entry->stopped = true;
            continue;
        }
        if (ready(entry->routine.Leaf().promise()))
            Resume(*entry);
    }
    --Runner().stepping;
    Sweep();
}

} // namespace

// The failed routine then reaches its final suspend and counts as done, so a parent awaiting it
// continues as after a normal end.
void Routine::promise_type::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine failed: ") + error.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

namespace Detail {
long long CurrentFrame() { return Time::FrameCount(); }
std::uint64_t CurrentEndOfFramePass() { return Runner().endOfFramePass; }
double CurrentTime() { return Time::Now(); }
} // namespace Detail

RoutineId RoutineRunner::Start(Routine routine, Component* owner)
{
    if (!routine.Valid() || routine.Done())
        return 0;
    if (owner && !owner->Object().ActiveInHierarchy()) {
        Log::Warning("Routine not started: the object " + owner->Object().Name() + " is inactive");
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = ++Runner().nextId;
    entry->routine = std::move(routine);
    entry->owner = owner;
    if (owner)
        entry->ownerToken = owner->LifeToken();
    Entry* raw = entry.get();
    const RoutineId id = raw->id;
    // Entered before the first run, so that the body can already be found by Stop, StopAll and
    // IsRunning.
    Runner().entries.push_back(std::move(entry));
    // Like any routine start, the body runs at once up to its first wait.
    Resume(*raw);
    const bool finished = raw->routine.Done() || raw->stopped;
    if (finished)
        Sweep();
    // A routine that ended or was stopped during its first run gives 0. The entry may be erased by
    // now, which is why id and finished were read beforehand.
    return finished ? 0 : id;
}

// An unknown id changes nothing. A routine that stops itself still runs on to its next wait.
void RoutineRunner::Stop(RoutineId id)
{
    for (auto& entry : Runner().entries) {
        if (entry->id == id)
            entry->stopped = true;
    }
    Sweep();
}

// A null owner matches the routines that were started without one.
void RoutineRunner::StopAll(const Component* owner)
{
    for (auto& entry : Runner().entries) {
        if (entry->owner == owner)
            entry->stopped = true;
    }
    Sweep();
}

void RoutineRunner::StopWithin(const SceneObject& root)
{
    for (auto& entry : Runner().entries) {
        if (!entry->owner || entry->ownerToken.expired())
            continue;
        const SceneObject& object = entry->owner->Object();
        if (&object == &root || object.IsDescendantOf(&root))
            entry->stopped = true;
    }
    Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id)
{
    for (auto& entry : Runner().entries) {
        if (entry->id == id)
            return !entry->stopped && !entry->routine.Done() && OwnerAllows(*entry);
    }
    return false;
}

// Includes entries that are marked as stopped but not yet swept.
std::size_t RoutineRunner::Count() { return Runner().entries.size(); }

void RoutineRunner::StepFrame()
{
    const long long frame = Time::FrameCount();
    const double now = Time::Now();
    Step([&](Routine::promise_type& promise) {
        switch (promise.wait) {
        case Routine::WaitKind::NextFrame: return promise.waitFrame < frame;
        // A wait of 0.5 begun at time 2.0 in frame 10 ends in the first later frame whose time is
        // 2.5, give or take the tiny tolerance for rounding.
        case Routine::WaitKind::Seconds: return promise.waitFrame < frame && now + 1e-9 >= promise.wakeTime;
        // An empty condition does not hold in await_ready, so the routine suspends once and goes
        // on here at the next frame step.
        case Routine::WaitKind::Until: return !promise.condition || promise.condition();
        default: return false;
        }
    });
}

void RoutineRunner::StepEndOfFrame()
{
    // Counted up before stepping: a routine that begins its wait during pass 5 records 5, fails 5
    // < 5 and resumes in pass 6.
    const std::uint64_t pass = ++Runner().endOfFramePass;
    Step([&](Routine::promise_type& promise) {
        return promise.wait == Routine::WaitKind::EndOfFrame && promise.waitPass < pass;
    });
}

// Ignores the running and stepping guards, so call it only outside a step and outside a routine's
// body.
void RoutineRunner::Clear() { Runner().entries.clear(); }

} // namespace Engine
