/*
 * Stands in for the window and the clock in a test: input is queued with EventSystem and
 * InputSystem, then Step runs the loop with a fixed time per frame and renders the canvas. The
 * input helpers queue first and step afterwards, so their own frame is the first that can see the
 * input. The canvas is looked up through its handle at each use, so frames still run, without
 * drawing, once it is gone.
 */
#include "engine/Host/TestHost.h"

#include "engine/Core/Loop.h"
#include "engine/Host/Application.h"
#include "engine/Core/Scene.h"
#include "engine/Input/InputSystem.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Label.h"

namespace Engine {

namespace {
void CollectTexts(const SceneObject& object, std::vector<std::string>& texts)
{
    // An inactive object hides its whole subtree, so the walk stops here.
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
        // False both when the canvas is gone and when Render drew nothing; after several frames
        // the last one's answer stands.
        _lastFrameDrew = canvas && _renderer.Render(*canvas);
    }
}

void TestHost::StepSeconds(float seconds)
{
    // Rounds up to whole frames, but drops less than a thousandth of a frame so that float error
    // adds no extra one. With frames of 0.125 s, 0.5 s gives 4.999 and so 4 frames, while 0.51 s
    // gives 5.079 and so 5.
    const int frames = static_cast<int>(seconds / _frameSeconds + 0.999f);
    Step(frames < 1 ? 1 : frames);
}

bool TestHost::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    // Tested before each frame, so a condition that already holds costs no frame, and once more
    // after the last.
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

void TestHost::Pointer(PointerInput::Phase phase, Vector2 canvasPoint, int pointerId)
{
    // The event system takes canvas units; the device report below takes screen units.
    EventSystem::Queue({pointerId, phase, canvasPoint, {}});
    // The same report as the raw device would give it, for the input actions.
    DeviceInput device;
    device.device = pointerId == 0 ? DeviceInput::Device::Mouse : DeviceInput::Device::Touchscreen;
    device.touchId = pointerId;
    device.phase = phase == PointerInput::Phase::Down ? DeviceInput::Phase::Down
                   : phase == PointerInput::Phase::Up ? DeviceInput::Phase::Up
                                                      : DeviceInput::Phase::Move;
    if (const Canvas* canvas = _canvas.Get())
        device.position = canvas->CanvasToScreen(canvasPoint);
    InputSystem::Queue(device);
}

void TestHost::TapAt(Vector2 canvasPoint)
{
    // Both reports are queued before the single Step, so a tap costs one frame, not two.
    Pointer(PointerInput::Phase::Down, canvasPoint, 0);
    Pointer(PointerInput::Phase::Up, canvasPoint, 0);
    Step();
}

void TestHost::ScrollAt(Vector2 canvasPoint, Vector2 delta, bool continuous)
{
    PointerInput input;
    input.phase = PointerInput::Phase::Scroll;
    input.position = canvasPoint;
    input.scrollDelta = delta;
    input.scrollContinuous = continuous;
    EventSystem::Queue(input);
    Step();
}

void TestHost::PressAt(Vector2 canvasPoint, int pointerId)
{
    Pointer(PointerInput::Phase::Down, canvasPoint, pointerId);
    Step();
}

void TestHost::MoveTo(Vector2 canvasPoint, int pointerId)
{
    Pointer(PointerInput::Phase::Move, canvasPoint, pointerId);
    Step();
}

void TestHost::ReleaseAt(Vector2 canvasPoint, int pointerId)
{
    Pointer(PointerInput::Phase::Up, canvasPoint, pointerId);
    Step();
}

void TestHost::Type(const std::string& text)
{
    // One report per character: a UTF-8 sequence starts at every byte that is not a continuation.
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // Reaching the size flushes the last character. For "aé" (bytes 61 C3 A9), i = 1 sends
        // "a", i = 2 is a continuation byte and is passed over, and i = 3 sends both bytes of "é".
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            KeyInput input;
            input.text = text.substr(start, i - start);
            EventSystem::Queue(input);
            start = i;
        }
    }
    Step();
}

void TestHost::PressKey(Key key, bool shift, bool control)
{
    KeyInput input;
    input.key = key;
    input.shift = shift;
    input.control = control;
    EventSystem::Queue(input);
    Step();
}

void TestHost::HoldKey(Key key)
{
    KeyInput input;
    input.key = key;
    EventSystem::Queue(input);
    InputSystem::Queue(DeviceInput::Keyboard(key, DeviceInput::Phase::Down));
    Step();
}

void TestHost::ReleaseKey(Key key)
{
    // The event system is told of presses, not releases, so letting go concerns the input actions
    // alone.
    InputSystem::Queue(DeviceInput::Keyboard(key, DeviceInput::Phase::Up));
    Step();
}

void TestHost::Drag(Vector2 from, Vector2 to, int steps, int pointerId)
{
    PressAt(from, pointerId);
    // At least one move is made, and the last has a fraction of 1, the end point. The default 10
    // steps take 12 frames: press, ten moves, release.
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
    // The object's own label wins even when it is disabled or empty.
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
    // No loop frame runs here, so input still queued does not show in the picture.
    _renderer.Invalidate();
    _renderer.Render(*canvas);
    return _renderer.SavePng(path);
}

} // namespace Engine
