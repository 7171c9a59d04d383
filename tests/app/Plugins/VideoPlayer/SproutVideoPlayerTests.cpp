/*
 * Runs the video widget against a real clip and checks how playing, seeking, closing and the
 * controls behave together. The fixture builds the player, counts its start and end events and
 * reaches into its parts by path. Media work finishes in its own time, so the tests wait for a
 * condition with a time limit of the harness, while purely visual timing is stepped exactly. Tests
 * that need the clip to play first set its address and then ask for playback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Plugins/VideoPlayer/Scripts/PlayPauseController.h"
#include "app/Plugins/VideoPlayer/Scripts/SliderController.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RawImage.h"
#include "tests/support/VideoTest.h"

namespace {

using Sprout::SproutVideoPlayer;
using Sprout::Video::SliderController;
using Sprout::Video::VideoSlider;

class SproutVideoPlayerTest : public Testing::VideoTest {
protected:
    void SetUp() override
    {
        Testing::VideoTest::SetUp();
        // A skip in the base set-up doesn't leave this function by itself, so it has to be checked
        // before anything is built. The test body doesn't run after a skip, so the null player is
        // not used.
        if (IsSkipped())
            return;
        player = SproutVideoPlayer::Build(app->Scene(), Find("SafeArea"));
        subscriptions.push_back(player->OnVideoStart.Subscribe([this] { ++starts; }));
        subscriptions.push_back(player->OnLoopPointReached.Subscribe([this] { ++ends; }));
        host->Step();
    }
    Engine::VideoPlayer& Platform() const { return *player->_videoPlayer; }
    Engine::SceneObject* Part(const std::string& path) const { return player->Object().FindChild(path); }
    bool Playing() const { return player->_playPauseController->IsPlaying; }
    // Starts the clip and waits for its first frames.
    bool StartClip()
    {
        player->SetVideoUrl(clip);
        player->Play();
        // Playing alone can be true before any picture has arrived. The texture taking on the
        // render width is the sign that a frame has been drawn.
        return !NoMediaBackend() && WaitFor([&] { return Platform().IsPlaying() && player->_videoRawImage->GetTexture()->Width() == SproutVideoPlayer::RenderWidth; });
    }
    // A canvas point on the seek bar at that share of its length.
    Engine::Vector2 OnSeekBar(float share) const
    {
        // Measures the handle's area and not the whole slider, so a share of 0.75 matches a slider
        // value of 0.75.
        const Engine::Rect track = Part("Screen/Controls/Bar/VideoSlider/HandleArea")->Rect().WorldRect();
        return {track.x + track.width * share, track.y + track.height / 2};
    }

    SproutVideoPlayer* player = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    int starts = 0;
    int ends = 0;
};

TEST(VideoTimeText, ShowsMinutesAndSecondsAndHoursForAnHourOrMore)
{
    // Seconds are cut off, not rounded: 75.9 shows as 01:15. The length alone decides whether
    // hours appear, so both sides keep the same form: at 10 seconds into 3725, the time reads
    // 00:00:10.
    struct Case {
        double time;
        double length;
        std::string text;
    };
    const Case cases[] = {
        {75.9, 120, "01:15 / 02:00"},
        {0, 0, "00:00 / 00:00"},
        {59.99, 3599.5, "00:59 / 59:59"},
        {10, 3725, "00:00:10 / 01:02:05"},
        {3725, 3725, "01:02:05 / 01:02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliderController::TimeText(c.time, c.length), c.text) << c.time << " of " << c.length;
}

TEST_F(SproutVideoPlayerTest, PlayWaitsUnderTheSpinnerThenStartsOnceWithItsControls)
{
    player->SetVideoUrl(clip);
    if (NoMediaBackend())
        GTEST_SKIP() << "Qt Multimedia has no media backend here (install the GStreamer plugins of scripts/setup)";
    EXPECT_FALSE(Part("Screen/Controls")->ActiveSelf()) << "a new source hides the controls";
    player->Play();
    // A second request while the first is still waiting must not lead to a second start; the
    // counts at the end check this.
    player->Play();
    EXPECT_TRUE(Part("Screen/Spinner")->ActiveSelf());
    ASSERT_TRUE(WaitFor([&] { return starts > 0; }));
    EXPECT_FALSE(Part("Screen/Spinner")->ActiveSelf());
    EXPECT_TRUE(Part("Screen/Controls")->ActiveSelf());
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Part("Screen/Controls/PlayPause")->GetComponent<Engine::Image>()->GetSprite(), player->_playPauseController->_pauseSprite);
    ASSERT_TRUE(WaitFor([&] { return player->_videoRawImage->GetTexture()->Width() == SproutVideoPlayer::RenderWidth; })) << "frames arrive in the picture";
    EXPECT_EQ(player->_videoRawImage->GetTexture()->Height(), SproutVideoPlayer::RenderHeight) << "drawn into the fixed render target";
    ASSERT_TRUE(WaitFor([&] { return ends > 0; }));
    // A few more frames give a repeated start or end event the chance to show up before the counts
    // are read.
    host->Step(5);
    EXPECT_EQ(starts, 1) << "two requests, one start";
    EXPECT_EQ(ends, 1);
}

TEST_F(SproutVideoPlayerTest, HoldingTheSeekBarPausesThereAndLettingGoPlaysFromThere)
{
    ASSERT_TRUE(StartClip());
    SliderController& slider = *player->_sliderController;
    int begins = 0;
    int endsOfDrag = 0;
    subscriptions.push_back(slider.OnBeginDrag.Subscribe([&] { ++begins; }));
    subscriptions.push_back(slider.OnEndDrag.Subscribe([&] { ++endsOfDrag; }));

    host->PressAt(OnSeekBar(0.75f));
    EXPECT_NEAR(slider._slider->Value(), 0.75f, 0.01f) << "the press jumps to its point";
    EXPECT_TRUE(Playing()) << "nothing is told before the first report";
    // The bar reports at intervals, so playback pauses with the first report and not with the
    // press.
    host->StepSeconds(VideoSlider::ReportInterval);
    EXPECT_TRUE(slider.IsDragging);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(begins, 1);
    // The share of 0.75 is compared with 0.75 seconds, which relies on the clip being about one
    // second long.
    ASSERT_TRUE(WaitFor([&] { return std::abs(Platform().Time() - 0.75) < 0.05; })) << Platform().Time();
    // Stands in for the playback position being written to the bar while a finger holds it.
    slider._slider->SetValue(0.1f);
    EXPECT_NEAR(slider._slider->Value(), 0.75f, 0.01f) << "the video cannot move a held bar";

    host->ReleaseAt(OnSeekBar(0.75f));
    EXPECT_FALSE(slider.IsDragging);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(endsOfDrag, 1);
    ASSERT_TRUE(WaitFor([&] { return ends > 0; }));
    EXPECT_GE(Platform().Time(), 0.75);
}

TEST_F(SproutVideoPlayerTest, AHeldBarCloseToTheVideosPlaceNeitherSeeksNorPauses)
{
    ASSERT_TRUE(StartClip());
    // With playback paused the time stands still, so the distances from it below are exact.
    player->Pause();
    ASSERT_TRUE(WaitFor([&] { return !Platform().IsPlaying(); }));
    SliderController& slider = *player->_sliderController;
    int begins = 0;
    subscriptions.push_back(slider.OnBeginDrag.Subscribe([&] { ++begins; }));
    const double time = Platform().Time();
    const float here = static_cast<float>(time / Platform().Length());
    // A twentieth of the length away counts as dragging but is too close to begin a seek. The
    // frames stepped afterwards show that no seek follows late either.
    slider.OnSliderValueChanged(here + 0.05f, true);
    EXPECT_TRUE(slider.IsDragging);
    EXPECT_EQ(begins, 0);
    host->Step(3);
    EXPECT_DOUBLE_EQ(Platform().Time(), time);
    // At 0.3 of the length away the same call does begin a seek, to the old time plus 0.3 of the
    // length.
    slider.OnSliderValueChanged(here + 0.3f, true);
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(WaitFor([&] { return std::abs(Platform().Time() - (time + 0.3 * Platform().Length())) < 0.05; }));
}

TEST_F(SproutVideoPlayerTest, ClosingBeforeTheVideoIsReadyKeepsItFromStarting)
{
    player->SetVideoUrl(clip);
    if (NoMediaBackend())
        GTEST_SKIP() << "Qt Multimedia has no media backend here";
    player->Play();
    player->Close();
    EXPECT_FALSE(Part("Screen/Spinner")->ActiveSelf());
    // Waits until the clip is ready, the moment at which the request made before closing would
    // have started it.
    ASSERT_TRUE(WaitFor([&] { return Platform().IsPrepared(); }));
    host->Step(5);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Platform().IsPlaying());
}

TEST_F(SproutVideoPlayerTest, APressOnTheVideoShowsTheControlsForThreeSecondsOrHidesThem)
{
    player->HideControls();
    Engine::SceneObject* controls = Part("Screen/Controls");
    const Engine::Rect screen = Part("Screen")->Rect().WorldRect();
    // World y grows upwards, so this is 60 units in from the upper left, where the press meets the
    // picture and not a control.
    const Engine::Vector2 corner{screen.x + 60, screen.y + screen.height - 60};
    host->TapAt(corner);
    EXPECT_TRUE(controls->ActiveSelf());
    // 2.9 s and then 0.2 s more put the checks on either side of the three seconds.
    host->StepSeconds(2.9f);
    EXPECT_TRUE(controls->ActiveSelf());
    host->StepSeconds(0.2f);
    EXPECT_FALSE(controls->ActiveSelf());

    host->TapAt(corner);
    host->StepSeconds(2);
    host->TapAt(corner);
    EXPECT_FALSE(controls->ActiveSelf()) << "a press on shown controls hides them at once";
    host->TapAt(corner);
    // Four seconds have now passed since the first of these three taps, so a hide left over from
    // it would already have struck. The new one is due a second from now.
    host->StepSeconds(2);
    EXPECT_TRUE(controls->ActiveSelf()) << "hiding them cancelled the hide that was due";
    host->StepSeconds(1.1f);
    EXPECT_FALSE(controls->ActiveSelf());
}

TEST_F(SproutVideoPlayerTest, TheSwitchesMuteThePlayerAndTheVideoPictureGoesWithTheWidget)
{
    Engine::SceneObject* volume = Part("Screen/Controls/Bar/Volume");
    ASSERT_TRUE(host->Tap(*volume));
    EXPECT_TRUE(Platform().IsMuted());
    // Names are compared, so the check doesn't depend on both loads giving the same sprite object.
    EXPECT_EQ(volume->GetComponent<Engine::Image>()->GetSprite()->Name(), Engine::Sprite::Load("Pictures/Icons/mute.svg")->Name());
    ASSERT_TRUE(host->Tap(*volume));
    EXPECT_FALSE(Platform().IsMuted());
    EXPECT_FALSE(Part("Screen/Controls/Bar/Captions")->ActiveSelf()) << "our videos have no captions";

    // A weak pointer watches the texture without keeping it alive, so it expires only if the
    // widget's destruction releases the last owner.
    const std::weak_ptr<Engine::Texture> texture = player->_videoRawImage->GetTexture();
    ASSERT_FALSE(texture.expired());
    // The subscriptions belong to the player's events, so they are dropped while it still exists.
    subscriptions.clear();
    app->Scene().DestroyImmediate(&player->Object());
    EXPECT_TRUE(texture.expired());
    // Frames keep running after the widget is gone, so work still pointing at it would come to
    // light here.
    host->Step(5);
}

} // namespace
