#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/TestHost.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Testing {

// A fresh scene with a 1080 x 1920 canvas, an event system and a test host stepping 50 ms frames.
class SceneTest : public ::testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    Engine::SceneObject* Create(const std::string& name, Engine::SceneObject* parent = nullptr);
    // Puts the object with its top-left corner at that place from its parent's top-left corner,
    // in canvas units (y down), at that size.
    static Engine::SceneObject* Place(Engine::SceneObject* object, Engine::Vector2 topLeft, Engine::Vector2 size);
    // Lines logged since the test began, with "Warning: " or "Error: " before the non-info ones.
    const std::vector<std::string>& LogLines() const { return log.Written(); }
    int CountLog(const std::string& line) const;

    LogCapture log;
    std::unique_ptr<Engine::Scene> scene;
    Engine::SceneObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    std::unique_ptr<Engine::TestHost> host;

private:
    // Every test keeps its settings and files to itself.
    TemporaryDataFolder _dataFolder;
};

} // namespace Testing
