/*
 * Links the seek bar and the video in both directions. While the play button controller says the
 * video plays, each update writes the time text and moves the bar; a report from the bar seeks the
 * video and then pauses or plays it through that same controller. IsDragging and _isReady keep the
 * two directions from fighting over the bar's position.
 */
#include "app/Plugins/VideoPlayer/Scripts/SliderController.h"

#include <cmath>

#include "app/Plugins/VideoPlayer/Scripts/PlayPauseController.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Label.h"

namespace Sprout::Video {

namespace {
struct Clock {
    long long hours;
    long long minutes;
    long long seconds;
};

Clock ClockOf(double seconds)
{
    // Zero, negative and undefined (NaN) times all give 0; fractions are dropped, so 59.9 reads as
    // 59.
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    // 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds.
    return {whole / 3600, whole % 3600 / 60, whole % 60};
}
} // namespace

std::string SliderController::TimeText(double time, double length)
{
    const Clock now = ClockOf(time);
    const Clock clip = ClockOf(length);
    if (clip.hours > 0)
        return Engine::Text::Format("{0:D2}:{1:D2}:{2:D2} / {3:D2}:{4:D2}:{5:D2}",
                                    {now.hours, now.minutes, now.seconds, clip.hours, clip.minutes, clip.seconds});
    return Engine::Text::Format("{0:D2}:{1:D2} / {2:D2}:{3:D2}", {now.minutes, now.seconds, clip.minutes, clip.seconds});
}

void SliderController::Awake()
{
    if (!_videoPlayer || !_playPauseController || !_slider) {
        Engine::Log::Error("SliderController is missing its video player, play button or slider");
        return;
    }
    Listen(_slider->OnChangeValue, [this](float value, bool isDrag) { OnSliderValueChanged(value, isDrag); });
    Listen(_videoPlayer->FrameReady, [this] { _isReady = true; });
}

void SliderController::Update()
{
    if (!_videoPlayer || !_playPauseController || !_playPauseController->IsPlaying)
        return;
    const double time = _videoPlayer->Time();
    const double length = _videoPlayer->Length();
    if (_timeText)
        _timeText->SetText(TimeText(time, length));
    // The length check also avoids a division by zero while the length is not known.
    if (_isReady && !IsDragging && _slider && !_slider->IsHeld() && length > 0)
        _slider->SetValue(static_cast<float>(time / length));
}

void SliderController::OnSliderValueChanged(float value, bool isDrag)
{
    if (!_videoPlayer || !_playPauseController)
        return;
    IsDragging = isDrag;
    _isReady = false;
    const double length = _videoPlayer->Length();
    const float position = length > 0 ? static_cast<float>(_videoPlayer->Time() / length) : 0.0f;
    // With the video at 50 of 100 seconds, a drag to 0.53 is 0.03 away and ignored, while one to
    // 0.6 seeks to second 60. Letting go is not held to the threshold and seeks every time.
    if (isDrag && std::abs(position - value) < SeekThreshold)
        return;
    _videoPlayer->SetTime(length * value);
    if (isDrag) {
        _playPauseController->Pause();
        OnBeginDrag.Raise();
    } else {
        _playPauseController->Play();
        OnEndDrag.Raise();
    }
}

} // namespace Sprout::Video
