#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
class VideoPlayer;
}

namespace Sprout::Video {

class PlayPauseController;
class VideoSlider;

// Keeps the seek bar and the time text in step with a playing video, and seeks where the bar is
// moved: holding it pauses there, letting go plays from there.
class SliderController : public Engine::Component {
public:
    // Reports while held closer than this to the video's position (as a share of its length)
    // neither seek nor pause, so a finger resting on the handle leaves the video alone.
    static constexpr float SeekThreshold = 0.055f;

    // Set by the template:
    Engine::VideoPlayer* _videoPlayer = nullptr;
    PlayPauseController* _playPauseController = nullptr;
    VideoSlider* _slider = nullptr;
    Engine::Label* _timeText = nullptr;

    // The latest report of the bar said it is held.
    bool IsDragging = false;
    Engine::Event<> OnBeginDrag;
    Engine::Event<> OnEndDrag;

    // "01:15 / 02:00": the time and the clip's length; with hours when the clip lasts an hour or more.
    static std::string TimeText(double time, double length);

    void OnSliderValueChanged(float value, bool isDrag);

protected:
    void Awake() override;
    void Update() override;

private:
    // False from a seek until the next frame arrives, so the bar does not jump back meanwhile.
    bool _isReady = true;
};

} // namespace Sprout::Video
