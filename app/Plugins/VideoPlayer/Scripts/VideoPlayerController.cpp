/*
 * Plays videos full screen on request from the video channel. Build makes the player with a close
 * button; Start hides it until a request sets the address, shows it and plays. When the clip ends,
 * the player is paused, hidden unless the viewer holds the seek bar, and the channel is told once
 * per request. Leaving early takes another path, through CloseController, which reports to the
 * same channel.
 */
#include "app/Plugins/VideoPlayer/Scripts/VideoPlayerController.h"

#include "app/Events/Scripts/VideoEventChannel.h"
#include "app/Plugins/VideoPlayer/Scripts/CloseController.h"
#include "app/Plugins/VideoPlayer/Scripts/SliderController.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"

namespace Sprout::Video {

VideoPlayerController* VideoPlayerController::Build(Engine::Scene& scene, Engine::SceneObject* parent, VideoEventChannel* channel)
{
    Engine::Scene::BuildScope build(scene);
    // The controller sits on this outer object and the player on a child, so hiding the player
    // leaves the controller active for the next request.
    Engine::SceneObject* object = scene.CreateObject("VideoPlayerController", parent);
    object->Rect().Stretch();
    SproutVideoPlayer* player = SproutVideoPlayer::Build(scene, object, SproutVideoPlayer::Look::FullScreen);

    // Above the video's top right corner, where it is easy to find and hard to hit by chance.
    Engine::SceneObject* close = scene.CreateObject("Close", &player->_videoRawImage->Object());
    // The button's lower right corner is tied to the video's upper right corner, then moved in by
    // the side margin and up by the block spacing. Its parent is the screen, not the controls, so
    // it stays when those hide.
    close->Rect().SetAnchors({1, 1}, {1, 1});
    close->Rect().SetPivot({1, 0});
    close->Rect().SetSizeDelta({UIStyle::ButtonHeight, UIStyle::ButtonHeight});
    close->Rect().SetAnchoredPosition({-UIStyle::SideMargin, UIStyle::BlockSpacing});
    auto* closeImage = close->AddComponent<Engine::Image>();
    closeImage->SetSprite(Engine::Sprite::Load("Pictures/Icons/video_close.svg"));
    closeImage->SetPreserveAspect(true);
    auto* closeButton = close->AddComponent<Engine::Button>();
    closeButton->SetTargetGraphic(closeImage);
    closeButton->SetCancelsOnEscape(true);
    // Over every screen, the video keeps the keyboard while it plays.
    player->Object().AddComponent<Engine::FocusScope>();
    auto* closeController = player->Object().AddComponent<CloseController>();
    closeController->_videoEventChannel = channel;
    closeController->_videoPlayer = player;
    closeController->_closeButton = closeButton;

    auto* controller = object->AddComponent<VideoPlayerController>();
    controller->_videoEventChannel = channel;
    controller->_videoPlayer = player;
    return controller;
}

void VideoPlayerController::Awake()
{
    if (!_videoEventChannel || !_videoPlayer) {
        Engine::Log::Error("VideoPlayerController is missing its video channel or player");
        return;
    }
    Listen(_videoEventChannel->OnVideoRequested, [this](const std::string& videoUrl) { OnVideoRequested(videoUrl); });
    Listen(_videoPlayer->OnLoopPointReached, [this] { OnLoopPointReached(); });
}

// Hiding waits for Start so that the player's own Awake, which connects its events and render
// target, can run while it is active.
void VideoPlayerController::Start()
{
    if (_videoPlayer)
        _videoPlayer->Toggle(false);
}

void VideoPlayerController::OnVideoRequested(const std::string& videoUrl)
{
    _endReported = false;
    // The address comes before Play, which decides by the current video whether to start or wait.
    _videoPlayer->SetVideoUrl(videoUrl);
    _videoPlayer->Toggle(true);
    _videoPlayer->Play();
}

void VideoPlayerController::OnLoopPointReached()
{
    const SliderController* slider = _videoPlayer->SliderController();
    // IsDragging holds only the bar's latest report, so the bar itself is asked as well. While it
    // is held the player stays open, and the viewer can still drag back.
    const bool held = slider && (slider->IsDragging || (slider->_slider && slider->_slider->IsHeld()));
    // Paused and hidden before the news goes out: a listener may ask for the next video at once.
    _videoPlayer->Pause();
    if (!held)
        _videoPlayer->Toggle(false);
    // Letting go of a held bar plays on from there and can reach the end again, which must not
    // count twice.
    if (_endReported)
        return;
    // Set before the call: a listener may request the next video during it, which clears the flag,
    // and setting it afterwards would swallow that video's end.
    _endReported = true;
    _videoEventChannel->VideoWatchedUntilTheEnd();
}

} // namespace Sprout::Video
