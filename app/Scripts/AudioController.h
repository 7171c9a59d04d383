#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Media/AudioSource.h"

namespace Engine {
class AudioClip;
}

namespace Sprout {

class AudioCueEventChannel;

// Plays the application's sounds on three sources (music, sound effects, spoken captions), as the
// audio-cue channel asks. Every clip given to a source starts at the stored "volume".
class AudioController : public Engine::Component {
public:
    // The stored-settings key of the volume new clips play at (1 when absent).
    static constexpr const char* VolumeKey = "volume";

    // Set by the template:
    AudioCueEventChannel* _audioCueEventChannel = nullptr;
    Engine::AudioSource* _musicAudioSource = nullptr;
    Engine::AudioSource* _soundEffectsAudioSource = nullptr;
    Engine::AudioSource* _captionsAudioSource = nullptr;

    // The controller on an object of its own, with one child object per source.
    static AudioController* Build(Engine::Scene& scene, Engine::SceneObject* parent, AudioCueEventChannel* channel);

    // Play the clip already set on that source (for authored controls).
    void PlayMusic();
    void PlaySoundEffect();
    void PlayCaption();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    void MusicRequestedHandler(const Clip& clip, bool isLooping, float loopStart);
    void RestoreMusic(const Engine::AudioSource::Moment& moment);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void ChangeMusicVolume(float value);
    void SoundEffectRequestedHandler(const Clip& clip);
    void StopSoundEffect();
    void ChangeSoundEffectVolume(float value);
    void CaptionRequestedHandler(const Clip& clip);
    void StopCaption();
    void PauseCaption();
    void ChangeCaptionVolume(float value);

    void SetMusicClip(const Clip& clip, bool isLooping);
    void SetSoundEffectClip(const Clip& clip);
    void SetCaptionClip(const Clip& clip);
    static void SetClip(Engine::AudioSource* source, const Clip& clip);
};

} // namespace Sprout
