/*
 * Plays the meditation level in a stepped test host and checks what a student would see and hear:
 * the recording, the countdown, pause and rewind, the ways out and the drops given. The fixture
 * makes recordings, points the level data at them and then opens the level, so a test has to
 * change the data before that. The app's music and the recording take turns on one audio source,
 * so the tests ask it which clip it holds and where it stands. The tests at the end open no level:
 * they check the time format and the reading of level JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelData.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using Levels::MeditationLevelSpace::GameController;
using Levels::MeditationLevelSpace::MeditationLevelData;
using Levels::MeditationLevelSpace::MeditationLevelState;

// The key starting with P01_T01_M01_L01 belongs to the level at the first place in the module. The
// {0} is filled with the drops earned, so five gives "You earned 5 drops." Captions appear on the
// buttons in capitals, which is why the tests look for SKIP and CONTINUE.
constexpr const char* MeditationTexts = "skip=Skip\npoints_gained=Well done! You earned {0} drops.\ncontinue=Continue\n"
                              "meditation_unavailable=The meditation could not come.\n"
                              "P01_T01_M01_L01_title=Breathe with me\n";

// A recording of ten seconds in each language, in a package of the test's own; the app's own
// music, when a test wants some, is a sound of its own folder.
class MeditationLevelTest : public Testing::GameLevelTest {
protected:
    // The data member is initialised before this body runs, so its references can be set here. The
    // recordings differ in length, so the length of the level alone tells which one was loaded: 10
    // + 3 seconds for English, 12 + 3 for French.
    MeditationLevelTest()
    {
        content.Package("Calm", {{"calm_en.wav", Testing::GameContentFolder::SoundBytes(10)},
                                 {"calm_fr.wav", Testing::GameContentFolder::SoundBytes(12)}});
        data->_audioClipReferenceEN = Engine::AssetReference("Calm/calm_en.wav");
        data->_audioClipReferenceFR = Engine::AssetReference("Calm/calm_fr.wav");
        RecordPopups();
    }
    // Opens the level with what data holds at the moment of the call. The check is an EXPECT
    // because an ASSERT macro cannot be used in a function that returns a value.
    MeditationLevelState& Show()
    {
        auto* state = PlayUntilShown<MeditationLevelState>(data, MeditationTexts);
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // The app's music, playing for a while before the level.
    std::shared_ptr<Engine::AudioClip> AppMusic()
    {
        auto clip = Engine::AudioClip::Load(content.Path() + "/" + content.Sound("app_music.wav", 60));
        audio().PlayMusic(clip, true);
        // Two seconds bring the music clearly past zero, so a test can tell music that was resumed
        // from music that was started over.
        host->StepSeconds(2);
        return clip;
    }
    AudioCueEventChannel& audio() { return app->Channels().AudioCueEventChannel; }
    // Both the app's music and the recording are heard through this source. Its clip therefore
    // changes when the level opens and again when it ends, and a time read from it belongs to
    // whichever clip it holds just then.
    Engine::AudioSource& music() { return *audio().MusicAudioSource; }
    static Levels::MeditationLevelSpace::GameSubview& Player(MeditationLevelState& state) { return *state._view->_gameSubview; }
    static std::string Timer(MeditationLevelState& state) { return Player(state)._timerText->Text(); }
    // What the timer shows while the progress keeps pace with the recording.
    std::string TimeLeft(MeditationLevelState& state) { return GameController::FormatRemaining(state.GetGameController()->Length() - music().Time()); }
    static float Fill(MeditationLevelState& state) { return Player(state)._progressionImage->FillAmount(); }
    // The extra step lets the level act on the tap before the test looks at the result. A failed
    // ASSERT leaves only this helper, and the test that called it goes on.
    void Press(Engine::Button* button)
    {
        ASSERT_TRUE(host->Tap(button->Object()));
        host->Step();
    }

    // Shared with the level that is built from it, so a test can still compare against it once the
    // level is open, as the icon test does.
    std::shared_ptr<MeditationLevelData> data = std::make_shared<MeditationLevelData>();
};

TEST_F(MeditationLevelTest, HeardToItsEndTheMeditationCountsDownPausesAndGivesFiveDropsThenTheMusicComesBack)
{
    const auto appMusic = AppMusic();
    // Read before the level opens, as the mark to compare with when the music returns.
    const float appMusicAt = music().Time();
    MeditationLevelState& state = Show();
    GameController& game = *state.GetGameController();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Breathe with me");
    EXPECT_EQ(music().Clip()->Name(), "calm_en");
    EXPECT_FALSE(music().Loop()) << "without a closing loop the recording is heard once";
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(Player(state)._playPauseImage->GetSprite(), Player(state)._pauseSprite);
    EXPECT_EQ(Player(state)._mediatationIcon->GetSprite(), Player(state)._defaultIcon);
    EXPECT_EQ(Player(state)._skipButton->Text->Text(), "SKIP");
    EXPECT_FLOAT_EQ(game.Length(), 13) << "ten seconds and three of quiet";
    EXPECT_EQ(Timer(state), TimeLeft(state));
    Picture("meditation-1-playing");

    // Four seconds of thirteen should fill about 0.31 of the progress image. The fill is compared
    // with the source's own clock, so small differences in stepping do not matter.
    host->StepSeconds(4);
    EXPECT_EQ(Timer(state), TimeLeft(state));
    EXPECT_NEAR(Fill(state), music().Time() / 13, 0.01f);
    Press(Player(state)._playPauseButton);
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_FALSE(music().IsPlaying());
    EXPECT_EQ(Player(state)._playPauseImage->GetSprite(), Player(state)._playSprite);
    // Both values are kept across five seconds of pause. A countdown fed by the host's time and
    // not by the playback would show five seconds less afterwards.
    const float pausedAt = music().Time();
    const std::string timer = Timer(state);
    host->StepSeconds(5);
    EXPECT_EQ(Timer(state), timer) << "the countdown waits with the music";
    EXPECT_FLOAT_EQ(music().Time(), pausedAt);
    Picture("meditation-2-paused");
    Press(Player(state)._playPauseButton);
    EXPECT_TRUE(music().IsPlaying());
    host->StepSeconds(1);
    EXPECT_NEAR(music().Time(), pausedAt + 1, 0.15f) << "the recording goes on from where it paused";

    // Stops half a second before the end at 13, which is already past the ten seconds of sound. No
    // popup yet proves that the level waits for the quiet too. The next 0.6 seconds then cross the
    // end by about 0.1.
    host->StepSeconds(13 - music().Time() - 0.5f);
    EXPECT_EQ(PopupText(), "") << "the quiet end is still to come";
    host->StepSeconds(0.6f);
    EXPECT_EQ(Timer(state), "00:00");
    EXPECT_FLOAT_EQ(Fill(state), 1);
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
    // Checked while the points popup is still open, so the music has to return when the meditation
    // ends and not when the student taps on.
    EXPECT_EQ(music().Clip(), appMusic) << "the app's music is back";
    EXPECT_TRUE(music().IsPlaying());
    // From where the meditation took it over as it came in, not from its start nor past the meditation.
    EXPECT_GT(music().Time(), appMusicAt);
    // The music stood at about 2 seconds, so this allows up to about 3. Had it run on behind the
    // meditation, it would be well past 13.
    EXPECT_LT(music().Time(), appMusicAt + 1);
    Picture("meditation-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    // The module and the student keep separate counts, and both have to receive the five drops.
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
    EXPECT_EQ(student->Points, 5);
    EXPECT_EQ(music().Clip(), appMusic);
}

// The recording's closing music goes on from its loop start until the end, never from the opening.
TEST_F(MeditationLevelTest, TheClosingMusicLoopsFromItsStartAndTheOpeningIsHeardOnce)
{
    // Set before the level opens, since the loop is taken up when the recording starts.
    data->_loopStart = 8.5f;
    Show();
    EXPECT_TRUE(music().Loop());
    // Eleven seconds into a recording of ten whose loop lasts one and a half.
    host->StepSeconds(11 - music().Time());
    EXPECT_EQ(music().Clip()->Name(), "calm_en");
    EXPECT_NEAR(music().Time(), 9.5f, 0.05f) << "the loop, not the recording's opening";
    // From 11 this reaches 13.1, just past the level's length. A looping clip would never stop by
    // itself, so the level has to stop it.
    host->StepSeconds(2.1f);
    EXPECT_FALSE(music().IsPlaying()) << "the end stops it";
    EXPECT_EQ(music().Clip(), nullptr) << "no app music was playing before";
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
}

TEST_F(MeditationLevelTest, SkipGivesNothingAndGoesOnAtOnceAndNoPopupFollowsLater)
{
    const auto appMusic = AppMusic();
    // Leaves the app's music paused before the level takes over the source, so that the test can
    // show that a paused state comes back as well as a playing one.
    audio().PauseMusic();
    const float pausedAt = music().Time();
    MeditationLevelState& state = Show();
    host->StepSeconds(2);
    ASSERT_TRUE(host->Tap(Player(state)._skipButton->Object()));
    Slide();
    Settle();
    EXPECT_EQ(OnShowAs<MeditationLevelState>(), nullptr);
    // A skip counts as progress but brings no points, unlike the close button, which leaves the
    // progression at 0.
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 0);
    EXPECT_EQ(music().Clip(), appMusic);
    EXPECT_FALSE(music().IsPlaying()) << "the app's music was paused, and stays so";
    EXPECT_TRUE(music().IsPaused());
    EXPECT_FLOAT_EQ(music().Time(), pausedAt);
    // Drops what was recorded up to the skip. The 15 seconds that follow are longer than the whole
    // level of 13, so an end still pending from the skipped meditation would show up in the
    // journal.
    journal.clear();
    host->StepSeconds(15);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "no points popup after a skip";
}

TEST_F(MeditationLevelTest, CloseLeavesTheLevelAndTheMusicComesBackAsItWas)
{
    const auto appMusic = AppMusic();
    const float appMusicAt = music().Time();
    MeditationLevelState& state = Show();
    host->StepSeconds(3);
    ASSERT_TRUE(host->Tap(state._navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_EQ(OnShowAs<MeditationLevelState>(), nullptr) << "the close button leaves the level";
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
    EXPECT_EQ(music().Clip(), appMusic);
    EXPECT_TRUE(music().IsPlaying());
    EXPECT_GT(music().Time(), appMusicAt) << "from where it was, going on through the slides";
    // About three seconds were spent in the meditation, so music that had kept running behind it
    // would be beyond this bound.
    EXPECT_LT(music().Time(), appMusicAt + 1.5f);
    journal.clear();
    host->StepSeconds(15);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "the meditation left ends with its screen";

    // Every visit starts afresh.
    Start(*ModuleAt(0, 0));
    // The level does not appear in the same step as the start, so the host is stepped until it
    // does.
    ASSERT_TRUE(DrainUntil([&] {
        host->Step();
        return OnShowAs<MeditationLevelState>() != nullptr;
    }));
    Slide();
    EXPECT_EQ(music().Clip()->Name(), "calm_en");
    EXPECT_LT(music().Time(), 1);
    // The reference comes from the first visit and is used again for the second, so this relies on
    // the same state object serving both.
    EXPECT_EQ(Timer(state), TimeLeft(state));
}

TEST_F(MeditationLevelTest, RewindWhilePausedPlaysAgainFromTheBeginning)
{
    MeditationLevelState& state = Show();
    host->StepSeconds(5);
    Press(Player(state)._playPauseButton);
    ASSERT_FALSE(music().IsPlaying());
    Press(Player(state)._rewindButton);
    EXPECT_TRUE(state.GetGameController()->IsPlaying());
    EXPECT_TRUE(music().IsPlaying());
    EXPECT_LT(music().Time(), 0.2f);
    EXPECT_EQ(Player(state)._playPauseImage->GetSprite(), Player(state)._pauseSprite);
    EXPECT_EQ(Timer(state), TimeLeft(state));
    EXPECT_LT(Fill(state), 0.02f);
    // Ten seconds after the rewind is still short of 13. Had the first five been kept, the
    // progress would stand at 15 and the popup would already be open. Another 3.5 seconds then
    // pass the real end.
    host->StepSeconds(10);
    EXPECT_EQ(PopupText(), "") << "the first progress was dropped";
    host->StepSeconds(3.5f);
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
}

TEST_F(MeditationLevelTest, TheRecordingAndIconFollowTheLanguageAndTheLevel)
{
    // The language and the icon are both set before the level opens, because the recording is
    // picked at that point. The French one lasts 12 seconds, which makes the length 15.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    data->_levelIcon = Engine::Sprite::Load(content.Picture("icon.svg", "#81C784", 200, 200));
    MeditationLevelState& state = Show();
    EXPECT_EQ(music().Clip()->Name(), "calm_fr");
    EXPECT_FLOAT_EQ(state.GetGameController()->Length(), 15);
    EXPECT_EQ(Timer(state), TimeLeft(state));
    EXPECT_EQ(Player(state)._mediatationIcon->GetSprite(), data->_levelIcon);
}

TEST_F(MeditationLevelTest, AMissingRecordingIsToldAndTheModuleGoesOnWithoutPoints)
{
    // The package exists but holds no file of this name, so the reference is well formed and fails
    // only when it is loaded.
    data->_audioClipReferenceEN = Engine::AssetReference("Calm/none.wav");
    // Uses Play and not Show, because here the level's screen must not appear and the popup is
    // what to wait for.
    Play(data, MeditationTexts);
    ASSERT_TRUE(DrainUntil([&] {
        host->Step();
        return PopupText() == "The meditation could not come.";
    }));
    EXPECT_EQ(OnShowAs<MeditationLevelState>(), nullptr) << "no screen without a recording";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The meditation P01_T01_M01_L01 has no recording Calm/none.wav"), 1);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    // The module still moves on, so a recording that cannot be loaded does not hold the student at
    // this level.
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 0);
}

// Fractions are cut off and not rounded: 302.6 seconds become 302, which is five minutes and two
// seconds. A time slightly below zero, as when a step overshoots the end, still reads 00:00.
TEST(MeditationTimerTest, TheTimeLeftIsMinutesAndSecondsWithoutFractions)
{
    EXPECT_EQ(GameController::FormatRemaining(303), "05:03");
    EXPECT_EQ(GameController::FormatRemaining(302.6f), "05:02");
    EXPECT_EQ(GameController::FormatRemaining(0), "00:00");
    EXPECT_EQ(GameController::FormatRemaining(-0.01f), "00:00");
}

// Each case changes a copy of the valid level and names the expected refusal, with an empty text
// where the level should be read. The checks in the callback serve both readable cases, so the
// loop is expected exactly when the changed JSON still has its key.
TEST(MeditationLevelReaderTest, ReadsBothRecordingsTheIconAndTheLoopOrRefuses)
{
    using nlohmann::json;
    const json level = {{"Type", "Meditation"},
                        {"Number", 2},
                        {"CycleMask", 28},
                        {"_audioClipReferenceEN", "P02_T05/Meditation_EN.wav"},
                        {"_audioClipReferenceFR", "P02_T05/Meditation_FR.wav"},
                        {"_loopStart", 12.5}};
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"no loop", [](json& l) { l.erase("_loopStart"); }, ""},
        {"no English recording", [](json& l) { l.erase("_audioClipReferenceEN"); }, "P.json: _audioClipReferenceEN: names no recording"},
        {"a French recording out of its package", [](json& l) { l["_audioClipReferenceFR"] = "../calm.wav"; },
         "P.json: _audioClipReferenceFR: must be a content package reference \"<label>/<file name>\""},
        {"a loop before the recording", [](json& l) { l["_loopStart"] = -2; }, "P.json: _loopStart: a loop cannot begin before the recording"},
    };
    Testing::ReadEachCase<MeditationLevelData>(level, cases, [](const MeditationLevelData& read, const auto& run) {
        EXPECT_EQ(read._audioClipReferenceEN.Key(), "P02_T05/Meditation_EN.wav");
        EXPECT_EQ(read._audioClipReferenceFR.Key(), "P02_T05/Meditation_FR.wav");
        EXPECT_EQ(read._loopStart.has_value(), run.changed.contains("_loopStart"));
        if (read._loopStart) {
            EXPECT_FLOAT_EQ(*read._loopStart, 12.5f);
        }
        EXPECT_EQ(read.NavigationTitle, BaseDataType::Default);
    });
}

} // namespace
