/*
 * Plays a clip by advancing its own time in Update and passing each change on to a Qt media player
 * when a sound device exists. Play, Pause and Stop set the flags and the time first, and playing
 * and paused are never both true. The player is made by the first Play that finds a device; until
 * then the source runs on its time alone.
 */
#include "engine/Media/AudioSource.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/SoundDevice.h"

namespace Engine {

namespace {
qint64 Milliseconds(float seconds) { return static_cast<qint64>(std::lround(seconds * 1000.0f)); }
} // namespace

// What makes the clip heard. The frame clock stays the reference: the player follows the
// source's play, pause, stop and wrap, and never drives its state.
struct AudioSource::Output {
    QMediaPlayer player;
    QAudioOutput audio;
    std::string path;
    bool errorReported = false;

    Output()
    {
        player.setAudioOutput(&audio);
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &player, [this](QMediaPlayer::Error, const QString& text) {
            if (errorReported)
                return;
            errorReported = true;
            Log::Warning("Sound " + path + " could not be played: " + text.toStdString());
        });
    }

    void PlayFrom(const AudioClip& clip, float seconds, float volume)
    {
        // The source is set only when the file changes, so a resume or a loop just seeks. A new
        // file may report one error of its own.
        if (path != clip.Path()) {
            path = clip.Path();
            errorReported = false;
            player.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        audio.setVolume(volume);
        player.setPosition(Milliseconds(seconds));
        player.play();
    }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the clip already in place does not interrupt it. Another clip stops playback first,
    // so the old position is not carried over.
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_output)
        _output->audio.setVolume(_volume);
}

void AudioSource::Play()
{
    if (!_clip) {
        Log::Warning("Audio source " + Object().Name() + " has no clip to play");
        return;
    }
    // Only a paused source keeps its place; calling Play on one that is already playing starts it
    // again from 0.
    if (!_paused)
        _time = 0;
    _playing = true;
    _paused = false;
    if (!_output && SoundDevice::Exists())
        _output = std::make_unique<Output>();
    if (_output)
        _output->PlayFrom(*_clip, _time, _volume);
}

void AudioSource::Pause()
{
    if (!_playing)
        return;
    _playing = false;
    _paused = true;
    if (_output)
        _output->player.pause();
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _time = 0;
    if (_output)
        _output->player.stop();
}

void AudioSource::Update()
{
    if (!_playing)
        return;
    _time += Time::DeltaTime();
    const float length = _clip->Length();
    if (_time < length)
        return;
    // A clip of length 0 stops even when looping, because the remainder below would divide by
    // zero.
    if (_loop && length > 0) {
        // A loop start at or past the end would loop on nothing: the clip then loops whole.
        const float start = _loopStart < length ? _loopStart : 0;
        // The overshoot is carried into the loop: with length 10, loop start 4 and time 10.5,
        // playback goes on at 4.5. The remainder covers a frame longer than the loop, so time 23
        // gives 5.
        _time = start + std::fmod(_time - length, length - start);
        if (_output)
            _output->PlayFrom(*_clip, _time, _volume);
    } else {
        Stop();
    }
}

AudioSource::Moment AudioSource::Now() const { return {_clip, _loop, _loopStart, _volume, _time, _playing, _paused}; }

void AudioSource::Restore(const Moment& moment)
{
    SetClip(moment.clip);
    // SetClip returns early when the clip is the same, so the source is stopped here in either
    // case.
    Stop();
    _loop = moment.loop;
    SetLoopStart(moment.loopStart);
    SetVolume(moment.volume);
    // A moment that was neither playing nor paused leaves the source stopped at 0, with its
    // settings restored.
    if (!_clip || (!moment.playing && !moment.paused))
        return;
    // A restored pause sets only the source's own time; the player seeks there at the next Play.
    _time = std::clamp(moment.time, 0.0f, _clip->Length());
    // Play goes on from a paused place.
    _paused = true;
    if (moment.playing)
        Play();
}

// The place is lost, so a later Play starts from the beginning.
void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
