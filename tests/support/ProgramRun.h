#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Testing {

// One of the built programs run in its own process, as a user runs it.
struct ProgramRun {
    bool finished = false; // false when it did not end in time or crashed
    int code = -1;
    std::string out;
    std::string err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the program with the arguments and the test's environment with `extra` set in it, waiting
// up to a minute.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const Environment& extra = {});

} // namespace Testing
