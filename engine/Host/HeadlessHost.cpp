#include "engine/Host/HeadlessHost.h"

#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"
#include "engine/Host/Application.h"
#include "engine/UI/Canvas.h"

namespace Engine {

HeadlessHost::HeadlessHost(Canvas& canvas) : _canvas(&canvas) {}

int HeadlessHost::Run(int frames, const std::string& screenshotPath)
{
    const float frameSeconds = 1.0f / static_cast<float>(Time::TargetFrameRate());
    for (int i = 0; i < frames; ++i) {
        // Network and database completions arrive through the platform's event queue.
        Application::ProcessPlatformEvents();
        Loop::Frame(frameSeconds);
        if (Canvas* canvas = _canvas.Get())
            _renderer.Render(*canvas);
    }
    if (screenshotPath.empty())
        return 0;
    Canvas* canvas = _canvas.Get();
    if (!canvas) {
        Log::Error("No canvas to take a picture of");
        return 1;
    }
    _renderer.Invalidate();
    _renderer.Render(*canvas);
    if (!_renderer.SavePng(screenshotPath))
        return 1;
    Log::Info("Screenshot written to " + screenshotPath);
    return 0;
}

} // namespace Engine
