#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Engine {

class AudioClip;

// Plays one clip at a time. It keeps its state and its time on the frame clock, so it behaves the
// same with or without a sound device; where there is one, the clip is heard.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Plays from the start, or from where a pause left it.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip.
    float Time() const { return _time; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Output;
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    std::unique_ptr<Output> _output;
};

} // namespace Engine
