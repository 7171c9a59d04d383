/*
 * Passes requests for music, sound effects and captions on to the subscribers, and answers
 * questions about the music by reading its source directly. Requests go out through RaiseIfHeard,
 * so one made before a subscriber exists is dropped, not kept for later. The queries follow the
 * MusicAudioSource pointer instead and give a neutral answer while it is null.
 */
#include "app/Events/Scripts/AudioCueEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

// The pointer is tested first, so with no source the answer is false and nothing is dereferenced.
bool AudioCueEventChannel::IsMusicPlaying() const { return MusicAudioSource && MusicAudioSource->IsPlaying(); }
float AudioCueEventChannel::MusicVolume() const { return MusicAudioSource ? MusicAudioSource->Volume() : 0.0f; }

Engine::AudioSource::Moment AudioCueEventChannel::MusicMoment() const
{
    return MusicAudioSource ? MusicAudioSource->Now() : Engine::AudioSource::Moment{};
}

void AudioCueEventChannel::PlayMusic(const Clip& audioClip, bool isLooping, float loopStart)
{
    RaiseIfHeard(OnMusicEventRaised, audioClip, isLooping, loopStart);
}
void AudioCueEventChannel::RestoreMusic(const Engine::AudioSource::Moment& moment) { RaiseIfHeard(OnRestoreMusicEventRaised, moment); }
void AudioCueEventChannel::StopMusic() { RaiseIfHeard(OnStopMusicEventRaised); }
void AudioCueEventChannel::PauseMusic() { RaiseIfHeard(OnPauseMusicEventRaised); }
void AudioCueEventChannel::ResumeMusic() { RaiseIfHeard(OnResumeMusicEventRaised); }
// The value goes out as given, with no clamping here. MusicVolume reads the source, so it shows
// the change only after a subscriber has applied it there.
void AudioCueEventChannel::ChangeMusicVolume(float value) { RaiseIfHeard(OnMusicVolumeChangedEventRaised, value); }
void AudioCueEventChannel::PlaySoundEffect(const Clip& audioClip) { RaiseIfHeard(OnSoundEffectEventRaised, audioClip); }
void AudioCueEventChannel::StopSoundEffect() { RaiseIfHeard(OnStopSoundEffectEventRaised); }
void AudioCueEventChannel::ChangeSoundEffectVolume(float value) { RaiseIfHeard(OnSoundEffectVolumeChangedEventRaised, value); }
void AudioCueEventChannel::PlayCaption(const Clip& audioClip) { RaiseIfHeard(OnCaptionEventRaised, audioClip); }
void AudioCueEventChannel::StopCaption() { RaiseIfHeard(OnStopCaptionEventRaised); }
void AudioCueEventChannel::PauseCaption() { RaiseIfHeard(OnPauseCaptionEventRaised); }
void AudioCueEventChannel::ChangeCaptionVolume(float value) { RaiseIfHeard(OnCaptionVolumeChangedEventRaised, value); }

} // namespace Sprout
