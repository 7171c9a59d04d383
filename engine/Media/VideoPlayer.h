#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {

class Texture;

// Plays a video into a texture. Given a source it prepares it on its own (reads the clip's length
// and gets ready to play); Play before that plays as soon as it is prepared. Time and length come
// from the media clock, in real time. Its events are raised on the main thread in the frame queue
// step, never inside a call of the player.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A local file path or an http(s) address; a new source starts preparing at once.
    const std::string& Url() const { return _url; }
    void SetUrl(const std::string& url);
    // Prepares the source again if it is neither prepared nor preparing (after a failure).
    void Prepare();
    bool IsPrepared() const { return _prepared; }

    void Play();
    void Pause();
    // Pauses and rewinds; the source stays prepared.
    void Stop();
    bool IsPlaying() const;

    // Seconds into the clip.
    double Time() const;
    void SetTime(double seconds);
    // Seconds; 0 until prepared.
    double Length() const;
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // The sound of the clip (its first audio track).
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    // Frames are written into this texture; none by default.
    const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture> texture);
    // The size in pixels of what is written into the texture: each frame is scaled to fit inside
    // it, its proportions kept and the rest left clear, so a large clip costs no more than the
    // target. 0 x 0 (the default) keeps each frame's own size.
    void SetTargetSize(int width, int height);
    int TargetWidth() const { return _targetWidth; }
    int TargetHeight() const { return _targetHeight; }

    // The source is ready to play.
    Event<> Prepared;
    // The clip reached its end; when looping, raised at each loop point.
    Event<> LoopPointReached;
    // A new frame is in the target texture.
    Event<> FrameReady;

protected:
    // Pauses: a hidden player is not heard, and keeps its place and its prepared source.
    void OnDisable() override;

private:
    struct Media;
    // Makes the Qt side on first use; false when there is no application yet.
    bool EnsureMedia();
    void OnStatus(int status);
    void OnFrame();

    std::string _url;
    bool _prepared = false;
    bool _playWhenPrepared = false;
    bool _looping = false;
    bool _muted = false;
    std::shared_ptr<Texture> _target;
    int _targetWidth = 0;
    int _targetHeight = 0;
    std::unique_ptr<Media> _media;
};

} // namespace Engine
