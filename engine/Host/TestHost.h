#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Handle.h"
#include "engine/Core/Vector2.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/KeyInput.h"

namespace Engine {

class Canvas;
class SceneObject;

// Drives the frame loop for tests: frames of a chosen length on a virtual clock, taps and drags
// on objects found by name, typing, the texts on show, and pictures of the canvas. Pointer 0 is
// the mouse, other pointer ids are fingers: the input actions hear them as those devices.
class TestHost {
public:
    explicit TestHost(Canvas& canvas, float frameSeconds = 1.0f / 60.0f);
    ~TestHost();

    void SetFrameSeconds(float seconds) { _frameSeconds = seconds; }
    float FrameSeconds() const { return _frameSeconds; }
    void Step(int frames = 1);
    // Steps frames until that much virtual time has passed.
    void StepSeconds(float seconds);
    // Steps until the condition holds; false if it still fails after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // An active object by name (or '/'-separated path) in any loaded scene.
    SceneObject* Find(const std::string& name) const;
    // Presses and releases at the centre of the object's rectangle, then steps one frame.
    // False when no such active object exists.
    bool Tap(const std::string& name);
    bool Tap(const SceneObject& object);
    void TapAt(Vector2 canvasPoint);
    void PressAt(Vector2 canvasPoint, int pointerId = 0);
    void MoveTo(Vector2 canvasPoint, int pointerId = 0);
    void ReleaseAt(Vector2 canvasPoint, int pointerId = 0);
    // Presses at from, moves to to in steps (one frame each) and releases.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int pointerId = 0);
    Vector2 CenterOf(const SceneObject& object) const;
    // Turns the mouse wheel (or, continuous, moves two fingers on a touchpad) with the pointer at
    // canvasPoint: delta is how far the content is asked to move, in canvas units, y up. Then
    // steps one frame.
    void ScrollAt(Vector2 canvasPoint, Vector2 delta, bool continuous = false);

    // Types the text, one character after the other, then steps one frame.
    void Type(const std::string& text);
    // Presses one key (Enter, Backspace, an arrow...), then steps one frame.
    void PressKey(Key key, bool shift = false, bool control = false);
    // Presses a key and keeps it down: the event system hears the press, the input actions a key
    // held until ReleaseKey. Each steps one frame.
    void HoldKey(Key key);
    void ReleaseKey(Key key);

    // The text of the label on the object or, failing that, the first active label below it.
    std::string ReadText(const std::string& name) const;
    // Every text on show, in drawing order.
    std::vector<std::string> Texts() const;

    // Draws the canvas now (whether or not anything changed) and writes it as a PNG.
    bool Screenshot(const std::string& path);
    Renderer& GetRenderer() { return _renderer; }
    // Whether the last frame drew anything.
    bool LastFrameDrew() const { return _lastFrameDrew; }

private:
    void Pointer(PointerInput::Phase phase, Vector2 canvasPoint, int pointerId);

    Handle<Canvas> _canvas;
    Renderer _renderer;
    float _frameSeconds;
    bool _lastFrameDrew = false;
};

} // namespace Engine
