#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Console log lines. Safe to call from any thread: each line is written whole.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Every line also goes to the sink (tests read the log through it). The sink may be called
    // from any thread, one line at a time. An empty sink removes it.
    static void SetSink(Sink sink);
    // Silences the console (the sink still receives every line).
    static void SetConsoleEnabled(bool enabled);
};

} // namespace Engine
