#pragma once

#include <memory>

namespace Engine {

// The process-wide platform application. Create one before anything that draws, measures text,
// plays media or opens a database; headless runs need no display.
class Application {
public:
    Application(int& argc, char** argv, bool headless);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists();
    // Handles the platform's pending window and network events without waiting.
    static void ProcessPlatformEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
