#pragma once

#include <string>
#include <vector>

namespace Testing {

// One of the built programs run in its own process, as a user runs it.
struct ProgramRun {
    bool finished = false; // false when it did not end in time or crashed
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments and the test's environment, waiting up to a minute.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace Testing
