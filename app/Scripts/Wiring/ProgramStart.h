#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/Host/Application.h"

namespace Sprout::ProgramStart {

// What both programs do with their parsed options before anything starts: `--help` prints the usage
// and ends the run with 0, errors print with the usage and end it with 2. Empty when the run goes on.
template <class Options>
std::optional<int> ExitForOptions(const Options& options, const char* program)
{
    if (!options.help && options.errors.empty())
        return std::nullopt;
    for (const std::string& error : options.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    std::fputs(Options::Usage(program).c_str(), options.help ? stdout : stderr);
    return options.help ? 0 : 2;
}

// A window needs a display: without one the run ends with one line and the way out, not Qt's abort.
inline bool RefusedWithoutDisplay(bool headless, const char* advice)
{
    if (headless || Engine::Application::HasDisplay())
        return false;
    std::fprintf(stderr, "No display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set). %s\n", advice);
    return true;
}

} // namespace Sprout::ProgramStart
