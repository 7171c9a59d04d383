#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace Testing {

// Collects the log lines written while it lives, and keeps them off the console.
class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture()
    {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& text) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, text});
            const char* prefix = level == Engine::LogLevel::Warning ? "Warning: "
                                 : level == Engine::LogLevel::Error ? "Error: "
                                                                    : "";
            _written.push_back(prefix + text);
        });
    }
    ~LogCapture()
    {
        Engine::Log::SetSink({});
        Engine::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    std::vector<Line> Lines(Engine::LogLevel level) const
    {
        std::vector<Line> matching;
        for (const Line& line : Lines())
            if (line.level == level)
                matching.push_back(line);
        return matching;
    }
    // The lines as the console writes them: "Warning: " or "Error: " before the non-info ones. The
    // list grows in place; read it while no other thread is logging.
    const std::vector<std::string>& Written() const { return _written; }
    int Count(Engine::LogLevel level) const { return static_cast<int>(Lines(level).size()); }
    int Count(Engine::LogLevel level, const std::string& text) const
    {
        int count = 0;
        for (const Line& line : Lines(level))
            count += line.text == text ? 1 : 0;
        return count;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _lines.clear();
        _written.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    std::vector<std::string> _written;
};

} // namespace Testing
