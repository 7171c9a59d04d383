#include "tests/support/PeakMemory.h"

#include <fstream>
#include <string>

namespace Testing {

void PeakMemory::Reset()
{
    // "5" resets the peak to the memory resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::int64_t PeakMemory::Bytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

} // namespace Testing
