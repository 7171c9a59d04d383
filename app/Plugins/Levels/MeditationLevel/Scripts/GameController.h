#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/Media/AudioSource.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class AudioClip;
class Sprite;
} // namespace Engine

namespace Sprout {
class AudioCueEventChannel;
}

namespace Sprout::Levels::MeditationLevelSpace {

class GameSubview;

// The player: the recording plays as the music while the progress runs over its length and
// ExtraSeconds more, counting the time left down; pause, rewind and skip. While it plays it has
// the music to itself, and gives the music it found back as it was when the meditation ends, is
// skipped or is left.
class GameController {
public:
    // The progress lasts this much longer than the recording, a quiet moment before the end.
    static constexpr float ExtraSeconds = 3;
    // What a meditation heard to its end gives; a skipped one gives nothing.
    static constexpr int Points = 5;

    GameController(GameSubview* view, Sprout::AudioCueEventChannel* channel) : View(view), AudioCueEventChannel(channel) {}

    GameSubview* View;
    Sprout::AudioCueEventChannel* AudioCueEventChannel;

    // Raised when the child leaves the points popup of a meditation heard to its end.
    Engine::Event<> OnCompleted;
    Engine::Event<> OnSkipped;

    void Initialize();
    // Keeps the recording (with where its closing loop begins, if it has one) and shows the
    // icon, or the screen's own picture without one.
    void Setup(std::shared_ptr<Engine::AudioClip> clip, const std::shared_ptr<Engine::Sprite>& icon, std::optional<float> loopStart);
    // From the beginning: the music and a new progress.
    void PlayAudio();
    // Gives the music back as it was before the meditation, once.
    void GiveBackMusic();

    bool IsPlaying() const { return _isPlaying; }
    // The progress's whole length, in seconds.
    float Length() const;
    // The time left as the timer shows it ("mm:ss", fractions of a second dropped).
    static std::string FormatRemaining(float seconds);

private:
    void OnPlayPause();
    void OnRewind();
    void OnSkip();
    void OnEnd();
    void StopProgress();
    void ShowProgress(float value);

    std::shared_ptr<Engine::AudioClip> _audioClip;
    std::optional<float> _loopStart;
    bool _isPlaying = false;
    Engine::TweenPtr _progress;
    std::optional<Engine::AudioSource::Moment> _musicBefore;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::MeditationLevelSpace
