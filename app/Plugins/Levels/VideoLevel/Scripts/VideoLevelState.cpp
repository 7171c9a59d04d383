/*
 * Drives the video screen from play to the popup that ends it. Play subscribes to the player's two
 * outcomes and asks the event channel for the video; the first outcome ends both subscriptions, is
 * kept in a flag and turns the continue button on. Continue then chooses its popup from the flags,
 * and the popup's button reports the points through OnCompleted.
 */
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::VideoLevelSpace {

void VideoLevelState::Awake()
{
    LevelState::Awake();
    // A sprite already set is kept; the default is loaded only where there is none.
    if (!_videoWatchedSprite)
        _videoWatchedSprite = Engine::Sprite::Load("Pictures/VideoLevel/Watched.svg");
    if (!_videoSkippedSprite)
        _videoSkippedSprite = Engine::Sprite::Load("Pictures/VideoLevel/Skipped.svg");
}

void VideoLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view, *this, "the video screen has no view"))
        return;
    // The view calls these handlers when its buttons are pressed, so they carry its presses into
    // this state.
    _view->OnPlaySelected = [this] { OnPlaySelected(); };
    _view->OnContinueSelected = [this] { OnContinueSelected(); };
}

void VideoLevelState::ViewWillAppear()
{
    LevelState::ViewWillAppear();
    // A new visit must earn its points again; within one visit the flag stays set, also when the
    // video is replayed.
    _isVideoWatchedUntilTheEnd = false;
    if (_view)
        _view->ToggleContinueButton(false);
}

void VideoLevelState::ViewWillDisappear()
{
    LevelState::ViewWillDisappear();
    StopListening();
}

void VideoLevelState::SetVideoImage(std::shared_ptr<Engine::Sprite> picture)
{
    if (_view)
        _view->SetImage(std::move(picture));
}

void VideoLevelState::StopListening()
{
    _watchedSubscription.Reset();
    _closedSubscription.Reset();
}

void VideoLevelState::OnPlaySelected()
{
    // An empty path means there is nothing to play, so the child is offered the way on at once.
    if (_videoUrl.empty()) {
        ShowDownloadFailed();
        return;
    }
    if (Engine::Guard::Refuses(!_eventChannels, *this, "no video channel"))
        return;
    _isVideoClosedBeforeTheEnd = false;
    // One pair of listeners at a time, however often play is pressed.
    Sprout::VideoEventChannel& channel = _eventChannels->VideoEventChannel;
    // Both subscriptions are in place before the request, so even an outcome raised during it is
    // heard.
    _closedSubscription = channel.OnVideoClosedBeforeTheEnd.Subscribe([this] { OnPlayerDone(false); });
    _watchedSubscription = channel.OnVideoWatchedUntilTheEnd.Subscribe([this] { OnPlayerDone(true); });
    channel.RequestVideo(_videoUrl);
}

void VideoLevelState::OnPlayerDone(bool watched)
{
    // One playing gives one outcome: whichever comes first also drops the listener for the other.
    StopListening();
    if (watched)
        _isVideoWatchedUntilTheEnd = true;
    else
        _isVideoClosedBeforeTheEnd = true;
    if (_view)
        _view->ToggleContinueButton(true);
}

void VideoLevelState::OnContinueSelected()
{
    // Tested first, so a child who watched to the end, then played again and closed early, has
    // both flags set and still gets the points.
    if (_isVideoWatchedUntilTheEnd) {
        A::Popup()
            ->WithImage(_videoWatchedSprite, 0, 0)
            .WithTitle(Engine::Text::Format(Sprout::Localization::GetString("video_watched"), {Engine::Text::Arg(PointsGained)}))
            .WithButton(Sprout::Localization::GetStringToUpper("continue"),
                        [this] {
                            // The popup goes before OnCompleted runs; dismissed afterwards, it
                            // could take down one that the next step has just put up.
                            A::Popup()->Dismiss();
                            if (OnCompleted)
                                OnCompleted(PointsGained);
                        })
            .Request();
    } else if (_isVideoClosedBeforeTheEnd) {
        A::Popup()
            ->WithImage(_videoSkippedSprite, 0, 0)
            .WithDescription(Sprout::Localization::GetString("video_not_watched"))
            // Watching again starts from the screen: the child presses play.
            .WithButton(Sprout::Localization::GetStringToUpper("watch_video"), [] { A::Popup()->Dismiss(); })
            .WithButton(Sprout::Localization::GetStringToUpper("skip_video"),
                        [this] {
                            A::Popup()->Dismiss();
                            // Skipping still completes the level, with 0 points.
                            if (OnCompleted)
                                OnCompleted(0);
                        })
            .Request();
    }
}

void VideoLevelState::ShowDownloadFailed()
{
    Engine::Log::Warning("The video level's video is not on the device: the child may go on without it");
    A::Popup()
        ->WithImage(_videoSkippedSprite, 0, 0)
        .WithDescription(Sprout::Localization::GetString("video_not_downloaded"))
        .WithButton(Sprout::Localization::GetStringToUpper("skip_video"),
                    [this] {
                        A::Popup()->Dismiss();
                        if (OnCompleted)
                            OnCompleted(0);
                    })
        .WithBackButton()
        .Request();
}

} // namespace Sprout::Levels::VideoLevelSpace
