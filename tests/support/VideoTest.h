#pragma once

#include <functional>
#include <string>

#include "engine/Core/Scene.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/VideoServer.h"

namespace Testing {

// The persistent scene and a one-second 16:9 clip at ten frames per second, made by ffmpeg in the
// test's data folder. Skipped where ffmpeg or a media backend is missing.
class VideoTest : public AppSceneTest {
protected:
    void SetUp() override
    {
        clip = dataFolder.Path() + "/clip.mp4";
        if (!MakeTestClip(clip))
            GTEST_SKIP() << NoTestClipReason;
    }
    // Call after giving a player its source.
    bool NoMediaBackend() const { return log.Count(Engine::LogLevel::Error, NoMediaBackendLine) > 0; }
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilReal(*host, condition); }
    Engine::SceneObject* Find(const std::string& path) const { return app->Scene().Find(path); }

    std::string clip;
};

} // namespace Testing
