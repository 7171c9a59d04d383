#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class RawImage;
class Texture;
class VideoPlayer;
}

namespace Sprout {

namespace Video {
class CaptionController;
class ControlsController;
class PlayPauseController;
class SliderController;
}

// The application's video widget: the video, a spinner while it gets ready, and controls that
// hide themselves (play and pause, a seek bar with the time, mute, captions).
class SproutVideoPlayer : public Engine::Component {
public:
    // The pixels of the picture every clip is drawn into.
    static constexpr int RenderWidth = 1280;
    static constexpr int RenderHeight = 720;

    enum class Look {
        // A rounded dark card, 900 units wide, for popups and levels.
        Embedded,
        // Over the whole canvas, the video across its width with the controls below it.
        FullScreen,
    };

    // Set by the template:
    Engine::RawImage* _videoRawImage = nullptr;
    Engine::VideoPlayer* _videoPlayer = nullptr;
    Engine::SceneObject* _loadingObject = nullptr;
    Video::PlayPauseController* _playPauseController = nullptr;
    Video::CaptionController* _captionController = nullptr;
    Video::SliderController* _sliderController = nullptr;
    Video::ControlsController* _controlsController = nullptr;

    // Each time playback starts.
    Engine::Event<> OnVideoStart;
    // The clip reached its end (or, when looping, a loop point).
    Engine::Event<> OnLoopPointReached;

    // The widget's template. Its video object is named "Screen".
    static SproutVideoPlayer* Build(Engine::Scene& scene, Engine::SceneObject* parent, Look look = Look::Embedded);
    // The embedded widget as a template, for the places that make it on demand.
    static Engine::Template Template();

    Video::SliderController* SliderController() const { return _sliderController; }

    // A local file path or an http(s) address; the controls hide until playback starts.
    void SetVideoUrl(const std::string& videoPath);
    void SetLoop(bool isLoop);
    // Plays now when the video is ready, else as soon as it is (once, however often asked).
    void Play();
    void Pause();
    // Stops playback, including a start still waiting for the video to get ready.
    void Close();
    // Shows or hides the whole widget.
    void Toggle(bool value);
    void ScheduleHideControls();
    void HideControls();

protected:
    void Awake() override;

private:
    void StartPlaying();
    void StopSpinner();

    bool _playWhenPrepared = false;
    std::shared_ptr<Engine::Texture> _renderTexture;
    Engine::TweenPtr _spin;
};

} // namespace Sprout
