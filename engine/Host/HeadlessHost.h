#pragma once

#include <functional>
#include <string>

#include "engine/Core/Handle.h"
#include "engine/Render/Renderer.h"

namespace Engine {

class Canvas;

// Runs the frame loop without a window, at the target frame rate and in real time, and can write
// the last frame to a PNG.
class HeadlessHost {
public:
    explicit HeadlessHost(Canvas& canvas);

    // Runs the frames; with a screenshot path, writes the last frame there. Returns the exit code.
    int Run(int frames, const std::string& screenshotPath);
    // Runs frames until `done` holds (checked after each frame) or `frames` have run, then as Run.
    int RunUntil(const std::function<bool()>& done, int frames, const std::string& screenshotPath);

private:
    Handle<Canvas> _canvas;
    Renderer _renderer;
};

} // namespace Engine
