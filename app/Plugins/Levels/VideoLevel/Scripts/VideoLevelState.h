#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelView.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::VideoLevelSpace {

// The video screen: play opens the full-screen player; continue waits until the player says the
// video reached its end or was closed, then gives the points, or offers to watch it again.
class VideoLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    VideoLevelView* _view = nullptr;
    std::shared_ptr<Engine::Sprite> _videoWatchedSprite;
    std::shared_ptr<Engine::Sprite> _videoSkippedSprite;

    // The points of a video watched to its end.
    int PointsGained = 0;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Continue waits for the player again.
    void ViewWillAppear() override;
    // The player's news is no longer for this screen.
    void ViewWillDisappear() override;

    void SetVideoImage(std::shared_ptr<Engine::Sprite> picture);
    // The video's path on the device; empty when it could not be downloaded.
    void SetVideoUrl(const std::string& path) { _videoUrl = path; }

    void OnPlaySelected();
    void OnContinueSelected();

protected:
    // The house pictures of the two popups, where the template gave none.
    void Awake() override;

private:
    void StopListening();
    // Either news of the player: continue may go on from now on.
    void OnPlayerDone(bool watched);
    // The video is not on the device: the child may go on without it.
    void ShowDownloadFailed();

    std::string _videoUrl;
    bool _isVideoClosedBeforeTheEnd = false;
    bool _isVideoWatchedUntilTheEnd = false;
    Engine::Subscription _watchedSubscription;
    Engine::Subscription _closedSubscription;
};

} // namespace Sprout::Levels::VideoLevelSpace
