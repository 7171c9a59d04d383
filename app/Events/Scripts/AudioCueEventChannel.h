#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"

namespace Sprout {

// Music, sound effects and captions.
class AudioCueEventChannel {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Engine::Event<Clip, bool, float> OnMusicEventRaised;
    Engine::Event<Engine::AudioSource::Moment> OnRestoreMusicEventRaised;
    Engine::Event<> OnStopMusicEventRaised;
    Engine::Event<> OnPauseMusicEventRaised;
    Engine::Event<> OnResumeMusicEventRaised;
    Engine::Event<float> OnMusicVolumeChangedEventRaised;
    Engine::Event<Clip> OnSoundEffectEventRaised;
    Engine::Event<> OnStopSoundEffectEventRaised;
    Engine::Event<float> OnSoundEffectVolumeChangedEventRaised;
    Engine::Event<Clip> OnCaptionEventRaised;
    Engine::Event<> OnStopCaptionEventRaised;
    Engine::Event<> OnPauseCaptionEventRaised;
    Engine::Event<float> OnCaptionVolumeChangedEventRaised;

    // The music source, set by the audio controller when it is made.
    Engine::AudioSource* MusicAudioSource = nullptr;
    bool IsMusicPlaying() const;
    // 0 while there is no music source.
    float MusicVolume() const;
    // What the music is doing now (nothing while there is no music source), to be put back with
    // RestoreMusic by whoever takes the music over for a while.
    Engine::AudioSource::Moment MusicMoment() const;

    // A looping clip goes on from loopStart seconds each time it reaches its end.
    void PlayMusic(const Clip& audioClip, bool isLooping, float loopStart = 0);
    void RestoreMusic(const Engine::AudioSource::Moment& moment);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void ChangeMusicVolume(float value);
    void PlaySoundEffect(const Clip& audioClip);
    void StopSoundEffect();
    void ChangeSoundEffectVolume(float value);
    void PlayCaption(const Clip& audioClip);
    void StopCaption();
    void PauseCaption();
    void ChangeCaptionVolume(float value);
};

} // namespace Sprout
