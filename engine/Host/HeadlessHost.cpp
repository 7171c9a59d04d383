#include "engine/Host/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"
#include "engine/Host/Application.h"
#include "engine/UI/Canvas.h"

namespace Engine {

HeadlessHost::HeadlessHost(Canvas& canvas) : _canvas(&canvas) {}

int HeadlessHost::Run(int frames, const std::string& screenshotPath)
{
    return RunUntil({}, frames, screenshotPath);
}

int HeadlessHost::RunUntil(const std::function<bool()>& done, int frames, const std::string& screenshotPath)
{
    const float frameSeconds = 1.0f / static_cast<float>(Time::TargetFrameRate());
    // Frames keep the real pace, as in a window: the database, the network and the media answer
    // from their own threads in the time the frames take.
    const auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(frameSeconds));
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        // Network and database completions arrive through the platform's event queue.
        Application::ProcessPlatformEvents();
        Loop::Frame(frameSeconds);
        if (Canvas* canvas = _canvas.Get())
            _renderer.Render(*canvas);
        // No wait after the last frame: nothing follows it but the picture and the exit.
        if ((done && done()) || i + 1 == frames)
            break;
        next += frameLength;
        std::this_thread::sleep_until(next);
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
