/*
 * Turns requests on the audio channel into calls on three audio sources. Awake subscribes one
 * handler per request and hands the music source to the channel; OnDestroy takes it back. Each
 * play request goes the same way: SetClip puts the volume back to the stored one and sets the
 * clip, and then the source is played. The sources are separate, so a caption can sound over
 * music, while a new clip takes the place of the last one on its own source.
 */
#include "app/Scripts/AudioController.h"

#include "app/Events/Scripts/AudioCueEventChannel.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

AudioController* AudioController::Build(Engine::Scene& scene, Engine::SceneObject* parent, AudioCueEventChannel* channel)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("AudioController", parent);
    auto* controller = object->AddComponent<AudioController>();
    // Awake reads the channel and the music source, so these fields must be set before it runs.
    controller->_audioCueEventChannel = channel;
    controller->_musicAudioSource = scene.CreateObject("Music", object)->AddComponent<Engine::AudioSource>();
    controller->_soundEffectsAudioSource = scene.CreateObject("SoundEffects", object)->AddComponent<Engine::AudioSource>();
    controller->_captionsAudioSource = scene.CreateObject("Captions", object)->AddComponent<Engine::AudioSource>();
    return controller;
}

void AudioController::Awake()
{
    // Without a channel nothing is subscribed, though the public Play methods still reach the
    // sources.
    if (!_audioCueEventChannel) {
        Engine::Log::Error("AudioController has no audio cue channel: no sound will play");
        return;
    }
    AudioCueEventChannel& channel = *_audioCueEventChannel;
    // Lets users of the channel reach the music source directly; it is null if the template left
    // it unset.
    channel.MusicAudioSource = _musicAudioSource;
    Listen(channel.OnMusicEventRaised,
           [this](const Clip& clip, bool isLooping, float loopStart) { MusicRequestedHandler(clip, isLooping, loopStart); });
    Listen(channel.OnRestoreMusicEventRaised, [this](const Engine::AudioSource::Moment& moment) { RestoreMusic(moment); });
    Listen(channel.OnStopMusicEventRaised, [this] { StopMusic(); });
    Listen(channel.OnPauseMusicEventRaised, [this] { PauseMusic(); });
    Listen(channel.OnResumeMusicEventRaised, [this] { ResumeMusic(); });
    Listen(channel.OnMusicVolumeChangedEventRaised, [this](float value) { ChangeMusicVolume(value); });
    Listen(channel.OnSoundEffectEventRaised, [this](const Clip& clip) { SoundEffectRequestedHandler(clip); });
    Listen(channel.OnStopSoundEffectEventRaised, [this] { StopSoundEffect(); });
    Listen(channel.OnSoundEffectVolumeChangedEventRaised, [this](float value) { ChangeSoundEffectVolume(value); });
    Listen(channel.OnCaptionEventRaised, [this](const Clip& clip) { CaptionRequestedHandler(clip); });
    Listen(channel.OnStopCaptionEventRaised, [this] { StopCaption(); });
    Listen(channel.OnPauseCaptionEventRaised, [this] { PauseCaption(); });
    Listen(channel.OnCaptionVolumeChangedEventRaised, [this](float value) { ChangeCaptionVolume(value); });
}

// Only this controller's own source is withdrawn: if another controller has put its source on the
// channel since, that one stays.
void AudioController::OnDestroy()
{
    // The channel outlives the scene: it must not keep pointing at a destroyed source.
    if (_audioCueEventChannel && _audioCueEventChannel->MusicAudioSource == _musicAudioSource)
        _audioCueEventChannel->MusicAudioSource = nullptr;
}

void AudioController::PlayMusic()
{
    if (_musicAudioSource)
        _musicAudioSource->Play();
}

void AudioController::PlaySoundEffect()
{
    if (_soundEffectsAudioSource)
        _soundEffectsAudioSource->Play();
}

void AudioController::PlayCaption()
{
    if (_captionsAudioSource)
        _captionsAudioSource->Play();
}

// The clip, its looping and its loop start are all set before Play, so the first pass already has
// them.
void AudioController::MusicRequestedHandler(const Clip& clip, bool isLooping, float loopStart)
{
    SetMusicClip(clip, isLooping);
    if (_musicAudioSource)
        _musicAudioSource->SetLoopStart(loopStart);
    PlayMusic();
}

// Skips SetClip, so the stored volume is not applied on this path.
void AudioController::RestoreMusic(const Engine::AudioSource::Moment& moment)
{
    if (_musicAudioSource)
        _musicAudioSource->Restore(moment);
}

void AudioController::StopMusic()
{
    if (_musicAudioSource)
        _musicAudioSource->Stop();
}

void AudioController::PauseMusic()
{
    if (_musicAudioSource)
        _musicAudioSource->Pause();
}

// No paused state is kept here: a resume is a plain Play of the clip now set.
void AudioController::ResumeMusic() { PlayMusic(); }

void AudioController::ChangeMusicVolume(float value)
{
    if (_musicAudioSource)
        _musicAudioSource->SetVolume(value);
}

void AudioController::SoundEffectRequestedHandler(const Clip& clip)
{
    SetSoundEffectClip(clip);
    PlaySoundEffect();
}

void AudioController::StopSoundEffect()
{
    if (_soundEffectsAudioSource)
        _soundEffectsAudioSource->Stop();
}

void AudioController::ChangeSoundEffectVolume(float value)
{
    if (_soundEffectsAudioSource)
        _soundEffectsAudioSource->SetVolume(value);
}

// Captions have pause and stop handlers but none for a resume; PlayCaption calls Play on the clip
// already set.
void AudioController::CaptionRequestedHandler(const Clip& clip)
{
    SetCaptionClip(clip);
    PlayCaption();
}

void AudioController::StopCaption()
{
    if (_captionsAudioSource)
        _captionsAudioSource->Stop();
}

void AudioController::PauseCaption()
{
    if (_captionsAudioSource)
        _captionsAudioSource->Pause();
}

void AudioController::ChangeCaptionVolume(float value)
{
    if (_captionsAudioSource)
        _captionsAudioSource->SetVolume(value);
}

// The check is needed for SetLoop; SetClip makes its own.
void AudioController::SetMusicClip(const Clip& clip, bool isLooping)
{
    if (!_musicAudioSource)
        return;
    SetClip(_musicAudioSource, clip);
    _musicAudioSource->SetLoop(isLooping);
}

void AudioController::SetSoundEffectClip(const Clip& clip) { SetClip(_soundEffectsAudioSource, clip); }

void AudioController::SetCaptionClip(const Clip& clip) { SetClip(_captionsAudioSource, clip); }

// Shared by the three sources. The setting is read anew for each clip, so a changed stored volume
// is heard from the next clip on.
void AudioController::SetClip(Engine::AudioSource* source, const Clip& clip)
{
    if (!source)
        return;
    // A volume asked for on the channel lasts only as long as its clip.
    source->SetVolume(Engine::Settings::GetFloat(VolumeKey, 1));
    source->SetClip(clip);
}

} // namespace Sprout
