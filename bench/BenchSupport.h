#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cloud/Database/RandomId.h"
#include "cloud/Database/Task.h"
#include "engine/Core/MainThread.h"

extern char** environ;

// What the benchmark programs share: a temporary folder, waiting on the main thread, latency
// percentiles, and processes of the same program as the other devices.
namespace Bench {

// A fresh folder under the system's temporary one, removed with everything in it.
class Folder {
public:
    explicit Folder(const char* prefix)
        : _path(std::filesystem::temp_directory_path() / (prefix + Cloud::RandomId::Make(10)))
    {
        std::filesystem::create_directories(_path);
    }
    ~Folder() { std::filesystem::remove_all(_path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string File(const char* name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};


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

// A process of this program, given those arguments: its standard input is fed through `input` and
// its standard output read from `output`.
struct Child {
    pid_t pid = 0;
    int input = -1;
    std::FILE* output = nullptr;
};

// A child without pipes when it cannot be started. Close-on-exec: no child inherits another
// child's pipes, which would keep them open.
inline Child Spawn(const std::vector<std::string>& arguments)
{
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return {};
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{self.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    Child child;
    const int spawned = posix_spawn(&child.pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        return {};
    }
    child.input = in[1];
    child.output = fdopen(out[0], "r");
    return child;
}

// Closes the child's input, which tells it to finish, and waits for it.
inline void Stop(Child& child)
{
    if (child.input >= 0)
        close(child.input);
    if (child.output)
        std::fclose(child.output);
    int status = 0;
    if (child.pid > 0)
        waitpid(child.pid, &status, 0);
    child = {};
}

} // namespace Bench
