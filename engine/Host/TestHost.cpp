#include "engine/Host/TestHost.h"

#include "engine/Core/Loop.h"
#include "engine/Host/Application.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Label.h"

namespace Engine {

namespace {
void CollectTexts(const SceneObject& object, std::vector<std::string>& texts)
{
    if (!object.ActiveSelf())
        return;
    for (const Label* label : object.GetComponents<Label>()) {
        if (label->Enabled() && !label->Text().empty())
            texts.push_back(label->Text());
    }
    for (const SceneObject* child : object.Children())
        CollectTexts(*child, texts);
}
} // namespace

TestHost::TestHost(Canvas& canvas, float frameSeconds) : _canvas(&canvas), _frameSeconds(frameSeconds) {}

TestHost::~TestHost() = default;

void TestHost::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Application::ProcessPlatformEvents();
        Loop::Frame(_frameSeconds);
        Canvas* canvas = _canvas.Get();
        _lastFrameDrew = canvas && _renderer.Render(*canvas);
    }
}

void TestHost::StepSeconds(float seconds)
{
    const int frames = static_cast<int>(seconds / _frameSeconds + 0.999f);
    Step(frames < 1 ? 1 : frames);
}

bool TestHost::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

SceneObject* TestHost::Find(const std::string& name) const { return Scene::FindInAll(name); }

Vector2 TestHost::CenterOf(const SceneObject& object) const { return object.Rect().WorldRect().Center(); }

bool TestHost::Tap(const std::string& name)
{
    const SceneObject* object = Find(name);
    if (!object)
        return false;
    return Tap(*object);
}

bool TestHost::Tap(const SceneObject& object)
{
    TapAt(CenterOf(object));
    return true;
}

void TestHost::TapAt(Vector2 canvasPoint)
{
    EventSystem::Queue({0, PointerInput::Phase::Down, canvasPoint, {}});
    EventSystem::Queue({0, PointerInput::Phase::Up, canvasPoint, {}});
    Step();
}

void TestHost::PressAt(Vector2 canvasPoint, int pointerId)
{
    EventSystem::Queue({pointerId, PointerInput::Phase::Down, canvasPoint, {}});
    Step();
}

void TestHost::MoveTo(Vector2 canvasPoint, int pointerId)
{
    EventSystem::Queue({pointerId, PointerInput::Phase::Move, canvasPoint, {}});
    Step();
}

void TestHost::ReleaseAt(Vector2 canvasPoint, int pointerId)
{
    EventSystem::Queue({pointerId, PointerInput::Phase::Up, canvasPoint, {}});
    Step();
}

void TestHost::Drag(Vector2 from, Vector2 to, int steps, int pointerId)
{
    PressAt(from, pointerId);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    ReleaseAt(to, pointerId);
}

std::string TestHost::ReadText(const std::string& name) const
{
    const SceneObject* object = Find(name);
    if (!object)
        return {};
    if (const Label* label = object->GetComponent<Label>())
        return label->Text();
    if (const Label* label = object->GetComponentInChildren<Label>())
        return label->Text();
    return {};
}

std::vector<std::string> TestHost::Texts() const
{
    std::vector<std::string> texts;
    if (const Canvas* canvas = _canvas.Get())
        CollectTexts(canvas->Object(), texts);
    return texts;
}

bool TestHost::Screenshot(const std::string& path)
{
    Canvas* canvas = _canvas.Get();
    if (!canvas)
        return false;
    _renderer.Invalidate();
    _renderer.Render(*canvas);
    return _renderer.SavePng(path);
}

} // namespace Engine
