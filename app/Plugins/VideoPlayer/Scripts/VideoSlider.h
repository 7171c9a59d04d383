#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Slider.h"

namespace Sprout::Video {

// The seek bar of a video. While it is held it reports its value every 0.2 seconds, and once more
// when it is let go; the video's own progress cannot move it while it is held.
class VideoSlider : public Engine::Slider {
public:
    static constexpr float ReportInterval = 0.2f;

    // The value, and whether the slider is still held.
    Engine::Event<float, bool> OnChangeValue;

    // The slider's template: a rounded track with its fill and a round handle.
    static VideoSlider* Build(Engine::Scene& scene, Engine::SceneObject* parent);

    // Ignored while the slider is held.
    void SetValue(float value);
    bool IsHeld() const { return _isDrag; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    Engine::Routine ReportWhileHeld();

    bool _isDrag = false;
    Engine::RoutineId _reportRoutine = 0;
};

} // namespace Sprout::Video
