#pragma once

#include <memory>

#include "engine/Core/Handle.h"

namespace Engine {

class Canvas;

// Shows a canvas in a window and runs the frame loop at the target frame rate, redrawing only
// when something changed. Mouse and touch become pointer input.
class WindowHost {
public:
    // The window opens at this size in logical pixels (portrait, phone-sized by default).
    WindowHost(Canvas& canvas, int width = 450, int height = 800, const char* title = "Sprout");
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs until the window is closed; returns the process exit code.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
