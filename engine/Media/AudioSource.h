#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Engine {

class AudioClip;

// Plays one clip at a time. It keeps its state and its time on the frame clock, so it behaves the
// same with or without a sound device; where there is one, the clip is heard.
class AudioSource : public Component {
public:
    // All a source is doing at one moment, to be put back later as it was (music that another
    // sound took over for a while).
    struct Moment {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        float loopStart = 0;
        float volume = 1;
        float time = 0;
        bool playing = false;
        bool paused = false;
    };

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Where a looping clip goes on from each time it reaches its end, in seconds (0: its start;
    // a clip's opening can so be heard once).
    float LoopStart() const { return _loopStart; }
    void SetLoopStart(float seconds) { _loopStart = seconds < 0 ? 0 : seconds; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Plays from the start, or from where a pause left it.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip.
    float Time() const { return _time; }

    Moment Now() const;
    // The clip, its settings and its place as they were, playing or paused as it was then.
    void Restore(const Moment& moment);

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Output;
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _loopStart = 0;
    float _volume = 1;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    std::unique_ptr<Output> _output;
};

} // namespace Engine
