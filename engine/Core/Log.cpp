/*
 * Writes log lines to the console and to an optional sink. The level helpers go through Write,
 * which holds one mutex for both outputs; the setters take the same mutex, so neither setting
 * changes in the middle of a line.
 */
#include "engine/Core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
bool& ConsoleEnabled()
{
    static bool enabled = true;
    return enabled;
}
const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    // The view need not end in a null character, which the %s below requires.
    std::string line(message);
    std::lock_guard lock(LogMutex());
    if (ConsoleEnabled()) {
        std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%s\n", Prefix(level), line.c_str());
        std::fflush(level == LogLevel::Info ? stdout : stderr);
    }
    // The sink runs with the mutex held and std::mutex is not recursive, so a sink must not call
    // Log.
    if (CurrentSink())
        CurrentSink()(level, line);
}

void Log::SetSink(Sink sink)
{
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

void Log::SetConsoleEnabled(bool enabled)
{
    std::lock_guard lock(LogMutex());
    ConsoleEnabled() = enabled;
}

} // namespace Engine
