#include "tests/support/SceneTest.h"

#include <algorithm>
#include <mutex>

#include "engine/Core/Random.h"

namespace Testing {

SceneTest::SceneTest() : _log(std::make_shared<std::vector<std::string>>())
{
    Engine::Loop::Reset();
    Engine::Random::Seed(12345);
    auto log = _log;
    auto mutex = std::make_shared<std::mutex>();
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::SetSink([log, mutex](Engine::LogLevel level, const std::string& line) {
        std::lock_guard lock(*mutex);
        const char* prefix = level == Engine::LogLevel::Warning ? "Warning: " : level == Engine::LogLevel::Error ? "Error: " : "";
        log->push_back(prefix + line);
    });
    scene = std::make_unique<Engine::Scene>("Test");
    canvasObject = scene->CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetScreenSize(1080, 1920);
    eventSystem = scene->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    host = std::make_unique<Engine::TestHost>(*canvas, 0.05f);
}

SceneTest::~SceneTest()
{
    host.reset();
    scene.reset();
    Engine::Loop::Reset();
    Engine::Log::SetSink({});
    Engine::Log::SetConsoleEnabled(true);
}

Engine::SceneObject* SceneTest::Create(const std::string& name, Engine::SceneObject* parent)
{
    return scene->CreateObject(name, parent ? parent : canvasObject);
}

int SceneTest::CountLog(const std::string& line) const
{
    return static_cast<int>(std::count(_log->begin(), _log->end(), line));
}

} // namespace Testing
