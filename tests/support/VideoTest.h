#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Core/Scene.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/RealTimeWait.h"

namespace Testing {

// The persistent scene and a one-second 16:9 clip at ten frames per second, made by ffmpeg in the
// test's data folder. Skipped where ffmpeg or a media backend is missing.
class VideoTest : public AppSceneTest {
protected:
    void SetUp() override
    {
        clip = dataFolder.Path() + "/clip.mp4";
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=1:size=160x90:rate=10 "
                                    "-pix_fmt yuv420p '" + clip + "' > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            GTEST_SKIP() << "ffmpeg could not make the test clip; is ffmpeg installed (scripts/setup)?";
    }
    // Call after giving a player its source.
    bool NoMediaBackend() const { return log.Count(Engine::LogLevel::Error, "Video playback is not available on this system") > 0; }
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilReal(*host, condition); }
    Engine::SceneObject* Find(const std::string& path) const { return app->Scene().Find(path); }

    std::string clip;
};

} // namespace Testing
