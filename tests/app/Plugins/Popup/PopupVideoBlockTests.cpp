/*
 * Checks the video block of a popup with a real media player: requesting the popup starts the
 * clip, and dismissing it stops the clip. Playback runs in its own time, so the tests wait for the
 * state they expect, and they skip themselves where no media backend exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "engine/Media/VideoPlayer.h"
#include "tests/support/VideoTest.h"

namespace {

using Sprout::A;
using Sprout::SproutVideoPlayer;

class PopupVideoBlockTest : public Testing::VideoTest {
protected:
    // The video players on the popup's panel.
    std::vector<SproutVideoPlayer*> Players() const
    {
        std::vector<SproutVideoPlayer*> players;
        auto* controller = app->Scene().FindObjectOfType<Sprout::PopupController>(true);
        for (Engine::SceneObject* row : controller->_modularPopup->_content->Children()) {
            // A row marked for destruction can still be among the children, and must not count as
            // a player.
            if (auto* player = row->GetComponent<SproutVideoPlayer>(); player && !row->IsBeingDestroyed())
                players.push_back(player);
        }
        return players;
    }
};

TEST_F(PopupVideoBlockTest, TheVideoPlaysWhenThePopupShowsAndItsOwnDismissalStopsIt)
{
    auto popup = A::Popup();
    popup->WithTitle("Watch").WithVideo(clip).WithDismissButton("OK");
    popup->Request();
    if (NoMediaBackend())
        GTEST_SKIP() << "Qt Multimedia has no media backend here";
    host->Step();
    const auto players = Players();
    ASSERT_EQ(players.size(), 1u);
    // The reference is used again after the dismissal, so the player must outlive it.
    Engine::VideoPlayer& video = *players[0]->_videoPlayer;
    ASSERT_TRUE(WaitFor([&] { return video.IsPlaying(); }));
    popup->Dismiss();
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return video.Time() == 0; })) << "stopped, not only hidden";
}

TEST_F(PopupVideoBlockTest, TwoVideosOfOneBuilderShareOnePlayerThatPlaysTheLast)
{
    auto popup = A::Popup();
    // The first clip is never written here; only the last one given may end up in the player.
    popup->WithVideo(dataFolder.Path() + "/first.mp4").WithVideo(clip);
    popup->Request();
    if (NoMediaBackend())
        GTEST_SKIP() << "Qt Multimedia has no media backend here";
    host->Step();
    const auto players = Players();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->_videoPlayer->Url(), clip);
    EXPECT_TRUE(WaitFor([&] { return players[0]->_videoPlayer->IsPlaying(); }));
    popup->Dismiss();
}

} // namespace
