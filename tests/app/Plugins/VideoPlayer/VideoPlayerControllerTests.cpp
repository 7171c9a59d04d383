/*
 * Drives the full-screen video player through its event channel and counts what the channel
 * reports back. A test requests a clip, waits until the inner player runs, then lets it end, taps
 * Close or holds the slider, and checks visibility, playback and the two counters. The counters
 * are filled by subscriptions made in SetUp, so they have to be read after enough frames for a
 * report to arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/RawImage.h"
#include "tests/support/VideoTest.h"

namespace {

// The application's full-screen player, as the persistent scene makes it.
class VideoPlayerControllerTest : public Testing::VideoTest {
protected:
    void SetUp() override
    {
        Testing::VideoTest::SetUp();
        // A skip in the base SetUp only marks the test and returns here, so this override has to
        // leave by itself before it touches the scene.
        if (IsSkipped())
            return;
        Sprout::VideoEventChannel& channel = app->Channels().VideoEventChannel;
        subscriptions.push_back(channel.OnVideoWatchedUntilTheEnd.Subscribe([this] { ++watched; }));
        subscriptions.push_back(channel.OnVideoClosedBeforeTheEnd.Subscribe([this] { ++closed; }));
        host->Step();
        player = Find("VideoPlayerController")->FindChild("SproutVideoPlayer")->GetComponent<Sprout::SproutVideoPlayer>();
    }
    // Asks the channel for the clip and waits until it plays.
    bool RequestClip()
    {
        app->Channels().VideoEventChannel.RequestVideo(clip);
        // When there is no media backend the result is false at once, without entering the wait.
        return !NoMediaBackend() && WaitFor([&] { return player->_videoPlayer->IsPlaying(); });
    }
    bool Shown() const { return player->Object().ActiveSelf(); }

    Sprout::SproutVideoPlayer* player = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    int watched = 0;
    int closed = 0;
};

TEST_F(VideoPlayerControllerTest, TellsTheChannelWhetherTheVideoWasWatchedToItsEndOrClosed)
{
    struct Case {
        const char* name;
        bool close;
        int watched;
        int closed;
    };
    const Case cases[] = {{"watched to the end", false, 1, 0}, {"closed before the end", true, 0, 1}};
    for (const Case& test : cases) {
        // Both cases use the same player and counters. The second one therefore also shows that a
        // player that ran to its end can be asked for again.
        watched = closed = 0;
        EXPECT_FALSE(Shown()) << test.name << ": hidden until asked for";
        ASSERT_TRUE(RequestClip()) << test.name;
        EXPECT_TRUE(Shown()) << test.name;
        if (test.close) {
            ASSERT_TRUE(host->Tap(*player->Object().FindChild("Screen/Close"))) << test.name;
            EXPECT_FALSE(Shown()) << test.name;
            EXPECT_FALSE(player->_videoPlayer->IsPlaying()) << test.name;
            EXPECT_TRUE(WaitFor([&] { return player->_videoPlayer->Time() == 0; })) << test.name << ": stopped, not paused";
        } else {
            ASSERT_TRUE(WaitFor([&] { return !Shown(); })) << test.name;
        }
        // The extra frames give a late or repeated report time to arrive, so the exact counts also
        // prove that the other event stayed silent.
        host->Step(5);
        EXPECT_EQ(watched, test.watched) << test.name;
        EXPECT_EQ(closed, test.closed) << test.name;
    }
}

TEST_F(VideoPlayerControllerTest, AnEndReachedWhileTheBarIsHeldIsToldOnceAndThePlayerStaysOpen)
{
    ASSERT_TRUE(RequestClip());
    // Short frames: the bar's reports (every 0.2 s of frame time) wait beyond the clip's end.
    host->SetFrameSeconds(0.0001f);
    Engine::SceneObject* handle = player->Object().FindChild("Screen/Controls/Bar/VideoSlider/HandleArea/Handle");
    const Engine::Vector2 grip = host->CenterOf(*handle);
    host->PressAt(grip);
    // Waits for the report and not for hiding, because the player stays visible while the bar is
    // held.
    ASSERT_TRUE(WaitFor([&] { return watched == 1; }));
    host->Step(5);
    EXPECT_TRUE(Shown()) << "kept open while the bar is held";
    EXPECT_FALSE(player->_videoPlayer->IsPlaying());

    host->ReleaseAt(grip);
    EXPECT_TRUE(player->_videoPlayer->IsPlaying()) << "letting go plays from the bar's place";
    ASSERT_TRUE(WaitFor([&] { return !Shown(); }));
    host->Step(5);
    // The clip has now reached its end twice, once under the held bar and once after the release,
    // yet the count stays at 1.
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(closed, 0);
}

} // namespace
