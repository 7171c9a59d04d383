#pragma once

#include <memory>
#include <string>

namespace Engine {

// The process-wide platform application. Create one before anything that draws, measures text,
// plays media or opens a database; headless runs need no display.
class Application {
public:
    // Without headless, a platform that cannot open its display ends the process with status 1
    // and one line on the standard error (the platform's reason, then advice), instead of the
    // platform's own abort.
    Application(int& argc, char** argv, bool headless, std::string noDisplayAdvice = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists();
    // Handles the platform's pending window and network events without waiting.
    static void ProcessPlatformEvents();
    // Whether a window can be expected to open: on Linux and the other X11 or Wayland systems, a
    // display named in the environment, or a platform chosen there; elsewhere always.
    static bool HasDisplay();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
