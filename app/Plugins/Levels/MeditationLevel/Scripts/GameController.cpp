/*
 * Plays a recording as the music while one linear tween drives the timer and the bar beside it.
 * Initialize ties the view's buttons to the handlers, Setup supplies the recording, and PlayAudio
 * starts music and tween together, so Setup has to come before PlayAudio. _progress is held while
 * a run is under way, paused or not. _musicBefore holds the music to give back, from the first
 * PlayAudio until GiveBackMusic.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameController.h"

#include <cmath>
#include <cstdio>

#include "app/Events/Scripts/AudioCueEventChannel.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "engine/Core/Guard.h"
#include "engine/Media/AudioClip.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::MeditationLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The meditation has no player"))
        return;
    _subscriptions.push_back(View->OnPlayPauseSelected.Subscribe([this] { OnPlayPause(); }));
    _subscriptions.push_back(View->OnRewindSelected.Subscribe([this] { OnRewind(); }));
    _subscriptions.push_back(View->OnSkipSelected.Subscribe([this] { OnSkip(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<Engine::AudioClip> clip, const std::shared_ptr<Engine::Sprite>& icon, std::optional<float> loopStart)
{
    _audioClip = std::move(clip);
    _loopStart = loopStart;
    _isPlaying = false;
    if (!View)
        return;
    View->SetIcon(icon);
    View->SetPauseIcon();
    ShowProgress(0);
}

float GameController::Length() const { return (_audioClip ? _audioClip->Length() : 0) + ExtraSeconds; }

std::string GameController::FormatRemaining(float seconds)
{
    // The small addition keeps a value a hair under a whole second from losing that second:
    // 59.99995 shows 01:00, while 75.6 shows 01:15. Negative values show 00:00, and the minutes
    // wrap at 100.
    const int whole = std::max(0, static_cast<int>(std::floor(seconds + 1e-4f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60 % 100, whole % 60);
    return text;
}

void GameController::ShowProgress(float value)
{
    const float length = Length();
    if (View && View->_timerText)
        View->_timerText->SetText(FormatRemaining(length - value));
    if (View && View->_progressionImage)
        View->_progressionImage->SetFillAmount(length > 0 ? value / length : 0);
}

void GameController::PlayAudio()
{
    if (Engine::Guard::Refuses(!_audioClip || !AudioCueEventChannel || !View, "The meditation has no recording to play"))
        return;
    // A rewind comes through here while the meditation's own recording is the music, so the moment
    // taken first is kept; taking another would later give back the recording instead.
    if (!_musicBefore)
        _musicBefore = AudioCueEventChannel->MusicMoment();
    // The closing music loops from its own start; the recording's opening is heard once.
    AudioCueEventChannel->PlayMusic(_audioClip, _loopStart.has_value(), _loopStart.value_or(0));
    StopProgress();
    const float length = Length();
    // The value goes from 0 to length in length seconds, so it is the seconds elapsed. A 60-second
    // recording gives a length of 63, and at 21 the timer shows 00:42 over a bar one third full.
    _progress = Engine::Tweens::Value(0, length, length, [this](float value) { ShowProgress(value); });
    _progress->SetEase(Engine::Ease::Linear).SetOwner(View).OnComplete([this] { OnEnd(); });
    ShowProgress(0);
    View->SetPauseIcon();
    _isPlaying = true;
}

void GameController::StopProgress()
{
    if (_progress)
        _progress->Kill();
    _progress.reset();
}

void GameController::GiveBackMusic()
{
    StopProgress();
    _isPlaying = false;
    if (!_musicBefore)
        return;
    if (AudioCueEventChannel)
        AudioCueEventChannel->RestoreMusic(*_musicBefore);
    _musicBefore.reset();
}

void GameController::OnPlayPause()
{
    // Before the start and after the end there is no progress, and the button does nothing.
    if (!_progress || !AudioCueEventChannel)
        return;
    if (_isPlaying) {
        AudioCueEventChannel->PauseMusic();
        _progress->Pause();
        View->SetPlayIcon();
    } else {
        AudioCueEventChannel->ResumeMusic();
        _progress->Play();
        View->SetPauseIcon();
    }
    _isPlaying = !_isPlaying;
}

void GameController::OnRewind()
{
    if (!_progress)
        return;
    StopProgress();
    if (AudioCueEventChannel)
        AudioCueEventChannel->StopMusic();
    PlayAudio();
}

void GameController::OnSkip()
{
    // With no moment kept, the music now playing is not the meditation's and is left alone.
    if (AudioCueEventChannel && _musicBefore)
        AudioCueEventChannel->StopMusic();
    GiveBackMusic();
    OnSkipped.Raise();
}

void GameController::OnEnd()
{
    // The tween has run out by itself, so it is let go here and StopProgress finds nothing to
    // kill.
    _progress.reset();
    if (AudioCueEventChannel)
        AudioCueEventChannel->StopMusic();
    GiveBackMusic();
    ShowProgress(Length());
    if (View)
        View->SetPlayIcon();
    PointsPopup::Request(Points, [this] { OnCompleted.Raise(); });
}

} // namespace Sprout::Levels::MeditationLevelSpace
