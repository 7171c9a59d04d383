#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "cloud/Database/Task.h"
#include "engine/Core/MainThread.h"

// What the benchmark programs share: waiting on the main thread, and latency percentiles.
namespace Bench {

// The main thread's side, drained as often as work arrives; a short pause between empty drains
// keeps it from contending with the workers for the queue.
inline void DrainUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (Engine::MainThread::HasPending())
            Engine::MainThread::Drain();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

template <class T>
void Wait(const Cloud::Task<T>& task)
{
    DrainUntil([&] { return task.IsDone(); });
}

// The median and the 99th percentile of the latencies (milliseconds) as the run's counters.
inline void ReportLatencies(benchmark::State& state, std::vector<double> latencies)
{
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
}

} // namespace Bench
