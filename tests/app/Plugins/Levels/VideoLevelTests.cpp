/*
 * Drives a video level through the scene host, from the language's choice of clip to the drops, or
 * none, that the level ends with. A test fills the shared data and builds a module from it, then
 * starts the module; the screen opens once the clip is cached or its download has failed. Play
 * opens the full-screen player, which reports on the video channel whether the clip ended or was
 * closed early, and Continue then shows the matching popup. SetUp must have found a test clip
 * before a body runs. A clip meant to come from the cache has to be put there before the level
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevel.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "engine/Assets/Sprite.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/VideoServer.h"

namespace {

using namespace Sprout;
using Levels::VideoLevelSpace::VideoLevelData;
using Levels::VideoLevelSpace::VideoLevelState;
using Levels::VideoLevelSpace::VideoLocalized;
using Strings = std::vector<std::string>;

// The points text takes the number of drops in place of {0}: with 5 it reads "You earned 5 drops."
// The tests look for captions in capitals, such as "WATCH AGAIN", while the long texts are
// compared as written here.
constexpr const char* VideoTexts = "continue=Continue\nP01_T01_M01_L01_title=A calm story\n"
                                   "video_watched=You watched it all! You earned {0} drops.\n"
                                   "video_not_watched=You stopped the video before its end.\n"
                                   "watch_video=Watch again\nskip_video=Go on\n"
                                   "video_not_downloaded=The video could not come to this device.\n";

// The video level before a points level; the videos come from a video server on loopback, or
// from the device's cache.
class VideoLevelTest : public Testing::LevelSceneTest {
protected:
    void SetUp() override
    {
        // Without a test clip no video can be served, so the test is skipped. The skip returns
        // from SetUp at once and GoogleTest then leaves out the test body, so no body has to cope
        // with a missing clip.
        if (!ServeVideos())
            GTEST_SKIP() << Testing::NoTestClipReason;
        RecordPopups();
    }
    void Build()
    {
        // English stands first on purpose: the first entry is also the one used when the list has
        // nothing for the current language.
        data->VideoList = {{Engine::SystemLanguage::English, "calm_en"}, {Engine::SystemLanguage::French, "calm_fr"}};
        BuildModuleWith(data, 1, VideoTexts);
        ModuleAt(0, 0)->Data->IconNotLocalized = Engine::Sprite::Load("Pictures/Catalogue/AngryAndCalm.svg");
    }
    // For a video that is already cached: the screen is looked up right after the start, with no
    // wait for a download. Tests that do download load the progression themselves and wait for the
    // screen.
    VideoLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        return Screen();
    }
    // The video screen has to be on show when this is called. It returns a reference, so
    // GoogleTest's ASSERT macros, which need a void function, cannot be used here.
    VideoLevelState& Screen()
    {
        auto* state = OnShowAs<VideoLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    Sprout::SproutVideoPlayer& Player()
    {
        return *app->Scene().Find("VideoPlayerController")->FindChild("SproutVideoPlayer")->GetComponent<Sprout::SproutVideoPlayer>();
    }
    bool PlayerShown() { return Player().Object().ActiveSelf(); }
    static bool CanContinue(VideoLevelState& state) { return state._view->_continueButton->Interactable(); }
    // A failed ASSERT in this helper leaves the helper only, not the calling test. The test goes
    // on with its next line, as it does after CloseThePlayer() and Continue().
    void Play(VideoLevelState& state)
    {
        ASSERT_TRUE(host->Tap(state._view->_playButton->Object()));
        host->StepSeconds(0.1f);
    }
    void CloseThePlayer()
    {
        ASSERT_TRUE(PlayerShown());
        ASSERT_TRUE(host->Tap(*Player().Object().FindChild("Screen/Close")));
        host->StepSeconds(0.1f);
    }
    // Plays the clip to its end in the full-screen player; false without a media backend.
    bool WatchToTheEnd(VideoLevelState& state)
    {
        Play(state);
        EXPECT_TRUE(PlayerShown());
        // The player can be on show even though nothing can decode the clip; the error in the log
        // tells the two apart. Returning here keeps the wait below from running for an end that
        // cannot come.
        if (log.Count(Engine::LogLevel::Error, Testing::NoMediaBackendLine) > 0)
            return false;
        EXPECT_TRUE(Testing::StepUntilReal(*host, [&] { return !PlayerShown(); })) << "the player closes at the end";
        return true;
    }
    void Continue(VideoLevelState& state)
    {
        ASSERT_TRUE(host->Tap(state._view->_continueButton->Object()));
        host->StepSeconds(0.2f);
    }
    // Compares whole texts, so a text must be given exactly as shown, with its numbers already
    // filled in.
    bool Shows(const std::string& text)
    {
        const Strings texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Puts the test clip where a download of that name would have been stored. copy_file throws if
    // the target is already there, so a name can be cached only once in a test.
    void Cache(const std::string& name) { std::filesystem::copy_file(clip, CachedVideo(name)); }
    Sprout::VideoEventChannel& Videos() { return app->Channels().VideoEventChannel; }

    // Build() hands this same object to the module, so the video list set on it is the one the
    // level reads.
    std::shared_ptr<VideoLevelData> data = std::make_shared<VideoLevelData>();
};

TEST_F(VideoLevelTest, TheVideoOfThePlayersLanguagePlaysAndTheFirstOneServesAnyOther)
{
    struct Case {
        std::vector<VideoLocalized> videos;
        int language;
        const char* played;
    };
    // The first two rows differ only in language and so show that the choice follows the language,
    // not the position. The next two have a single video in the other language, which is played
    // anyway. The last has no video and gives an empty name instead of failing.
    const std::vector<Case> cases{
        {{{Engine::SystemLanguage::English, "calm_en"}, {Engine::SystemLanguage::French, "calm_fr"}}, Engine::SystemLanguage::French, "calm_fr"},
        {{{Engine::SystemLanguage::English, "calm_en"}, {Engine::SystemLanguage::French, "calm_fr"}}, Engine::SystemLanguage::English, "calm_en"},
        {{{Engine::SystemLanguage::English, "calm_en"}}, Engine::SystemLanguage::French, "calm_en"},
        {{{Engine::SystemLanguage::French, "calm_fr"}}, Engine::SystemLanguage::English, "calm_fr"},
        {{}, Engine::SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        Localization::SetCurrentLanguage(c.language);
        data->VideoList = c.videos;
        EXPECT_EQ(data->GetLocalizedVideo(), c.played) << c.language;
    }
}

TEST_F(VideoLevelTest, TheScreenOpensOnceTheVideoIsHereAndContinueWaitsForItsEndThenGivesFiveDrops)
{
    videos->Serve("calm_en");
    Build();
    auto module = ModuleAt(0, 0);
    // The loading is called directly, so that the test can look at the moment between the request
    // and the arrival of the video, when the spinner is up and there is no screen yet.
    module->SetIsInProgress(true);
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    EXPECT_EQ(OnShowAs<VideoLevelState>(), nullptr) << "the video is not there yet";
    EXPECT_EQ(journal, Strings{"loading"});
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return OnShowAs<VideoLevelState>() != nullptr; }));
    // One "loading" and one "dismiss": the spinner is taken away as the screen comes.
    EXPECT_EQ(journal, (Strings{"loading", "dismiss"}));
    EXPECT_TRUE(std::filesystem::exists(CachedVideo("calm_en")));
    Slide();

    VideoLevelState& state = Screen();
    EXPECT_EQ(state._navigationBar->_title->Text(), "A CALM STORY");
    EXPECT_EQ(state._view->_videoImage->GetSprite(), module->Data->Icon());
    EXPECT_FALSE(CanContinue(state));
    Picture("video-1-screen");
    // The tap itself has to succeed although the button is off. A true result from Tap therefore
    // does not mean that the button acted; the missing popup shows that it did not.
    Continue(state);
    EXPECT_FALSE(PopupShown()) << "continue does nothing before the video is seen";

    if (!WatchToTheEnd(state))
        GTEST_SKIP() << "no media backend to play the clip";
    // Reaching the end has switched Continue on. From here on the level counts as watched, and the
    // early close that follows must not take the five drops away.
    EXPECT_TRUE(CanContinue(state));
    // Played again and closed early, it was still watched once.
    Play(state);
    CloseThePlayer();
    Continue(state);
    EXPECT_TRUE(Shows("You watched it all! You earned 5 drops."));
    Picture("video-2-watched");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(student->Points, 5);
    // The clip was played twice but asked for once, as the second play uses the file already on
    // the device. The French clip is in the list too, yet only the chosen one is fetched.
    EXPECT_EQ(videos->Requests("calm_en"), 1);
    EXPECT_EQ(videos->Requests("calm_fr"), 0);
}

TEST_F(VideoLevelTest, AVideoClosedEarlyOffersToWatchItAgainOrToGoOnWithoutDrops)
{
    // Cached before the level starts, so the screen opens without a spinner and the server gets no
    // request.
    Cache("calm_en");
    Build();
    VideoLevelState& state = Show();
    EXPECT_EQ(journal, Strings{}) << "a cached video needs no spinner";
    EXPECT_EQ(videos->server.TotalRequests(), 0);
    Play(state);
    Picture("video-3-player");
    CloseThePlayer();
    // An early close switches Continue on as well. The button thus tells only that the player was
    // closed or ran out; which of the two it was decides the popup and the drops.
    EXPECT_TRUE(CanContinue(state));
    Continue(state);
    EXPECT_TRUE(Shows("You stopped the video before its end."));
    Picture("video-4-closed-early");

    // Watching again leaves the child on the screen, continue still on.
    ASSERT_TRUE(TapCaption("WATCH AGAIN"));
    // Time passes here so that a player opening by itself after the popup would be noticed by the
    // checks below.
    host->StepSeconds(0.5f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(PlayerShown()) << "the child presses play again";
    EXPECT_TRUE(CanContinue(state));
    Continue(state);
    EXPECT_TRUE(Shows("You stopped the video before its end."));
    ASSERT_TRUE(TapCaption("GO ON"));
    Slide();
    Settle();
    auto module = ModuleAt(0, 0);
    // Going on without the full video still completes the level: the progression moves from 0 to 1
    // while the points stay at 0.
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 0);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "nothing of the video is stored";

    // The next video level on the same screen waits for its own end again.
    module->Reset();
    VideoLevelState& again = Show();
    // The same screen object serves the second visit, so Continue would still be on from the first
    // one if opening the level did not switch it off.
    EXPECT_EQ(&again, &state);
    EXPECT_FALSE(CanContinue(again));
}

TEST_F(VideoLevelTest, AVideoThatCouldNotBeDownloadedSaysSoAndLetsTheChildGoOn)
{
    Build(); // the server has no such video
    auto module = ModuleAt(0, 0);
    module->SetIsInProgress(true);
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    // A failed download opens the screen too; otherwise the child would be left with the spinner.
    // The failure is told only when play is pressed.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return OnShowAs<VideoLevelState>() != nullptr; }));
    Slide();
    VideoLevelState& state = Screen();
    Play(state);
    EXPECT_FALSE(PlayerShown()) << "there is nothing to play";
    EXPECT_TRUE(Shows("The video could not come to this device."));
    Picture("video-5-not-downloaded");
    ASSERT_TRUE(TapCaption("GO ON"));
    Slide();
    Settle();
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 0);
}

TEST_F(VideoLevelTest, TheScreenListensToThePlayerOnlyWhileItPlaysForIt)
{
    Cache("calm_en");
    Build();
    // The counts are taken before the level starts, because other parts may already listen to the
    // channel. The checks below compare with these numbers and not with zero.
    const std::size_t watchers = Videos().OnVideoWatchedUntilTheEnd.SubscriberCount();
    const std::size_t closers = Videos().OnVideoClosedBeforeTheEnd.SubscriberCount();
    VideoLevelState& state = Show();
    // Three rounds make a forgotten subscription add up: if each play left one behind, the count
    // would end at watchers + 3.
    for (int play = 0; play < 3; ++play) {
        Play(state);
        CloseThePlayer();
    }
    EXPECT_EQ(Videos().OnVideoWatchedUntilTheEnd.SubscriberCount(), watchers);
    EXPECT_EQ(Videos().OnVideoClosedBeforeTheEnd.SubscriberCount(), closers);

    // The level is left while its video plays: the screen hears nothing more of it.
    Play(state);
    // Exactly one more than at the start, so the three earlier plays left nothing and this one has
    // subscribed once.
    EXPECT_EQ(Videos().OnVideoWatchedUntilTheEnd.SubscriberCount(), watchers + 1);
    // Leaves the level with the player still open, so neither the end nor an early close of the
    // video has been reported. Leaving must itself end both subscriptions, or the player could
    // later call a screen that is no longer on show.
    state.OnClosed();
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(Videos().OnVideoWatchedUntilTheEnd.SubscriberCount(), watchers);
    EXPECT_EQ(Videos().OnVideoClosedBeforeTheEnd.SubscriberCount(), closers);
}

} // namespace
