#pragma once

// Runs a built program for a benchmark and reads its peak memory.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Bench {

// The peak resident memory of a running process in kibibytes, 0 once it has ended.
inline long PeakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// Runs the program (arguments[0]) with its output dropped; its peak resident memory in kibibytes
// goes to peakKiB. True when it ended with status 0.
// The peak is read from the running process: the one the kernel reports at its end also counts
// the memory of the process that started it, which the new program shared until it began.
inline bool RunProgram(std::vector<std::string> arguments, long& peakKiB)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    peakKiB = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peakKiB = std::max(peakKiB, PeakKiB(pid));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Bench
