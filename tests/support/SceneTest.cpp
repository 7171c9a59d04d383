#include "tests/support/SceneTest.h"

#include <algorithm>

#include "engine/Core/Random.h"

namespace Testing {

SceneTest::SceneTest()
{
    Engine::Loop::Reset();
    Engine::Random::Seed(12345);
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
}

Engine::SceneObject* SceneTest::Create(const std::string& name, Engine::SceneObject* parent)
{
    return scene->CreateObject(name, parent ? parent : canvasObject);
}

Engine::SceneObject* SceneTest::Place(Engine::SceneObject* object, Engine::Vector2 topLeft, Engine::Vector2 size)
{
    object->Rect().SetAnchors({0, 1}, {0, 1});
    object->Rect().SetPivot({0, 1});
    object->Rect().SetAnchoredPosition({topLeft.x, -topLeft.y});
    object->Rect().SetSizeDelta(size);
    return object;
}

int SceneTest::CountLog(const std::string& line) const
{
    return static_cast<int>(std::count(LogLines().begin(), LogLines().end(), line));
}

} // namespace Testing
