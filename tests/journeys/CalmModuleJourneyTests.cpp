/*
 * Plays a module of three levels from the login to its End, then compares the module document with
 * the choices made on the way. The teacher's launch writes the class into a database in the school
 * folder, and the child's launch, with a data folder of its own, opens the same one. The video
 * server starts between the two, and its address is in the child's settings before her app starts.
 * From then on each level's popup has to be closed before the next level is reached, so no step
 * can be moved or left out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/OptionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelView.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/VideoServer.h"

namespace {

using namespace Sprout;
using Levels::IdentificationLevelSpace::IdentificationLevelState;
using Levels::QuestionnaireLevelSpace::QuestionnaireLevelState;
using Levels::VideoLevelSpace::VideoLevelState;
using Strings = std::vector<std::string>;

// The module about breathing calmly holds a video, an identification and a questionnaire level: a
// child plays it from her code login to its End, its video served by the school's video server on
// loopback, and the module document keeps her answers for her teacher.
class CalmModuleJourney : public Testing::SchoolJourney {
protected:
    // Closes the app while the temporary folders still exist: they are members, destroyed after
    // this body has run and before the base class's destructor.
    ~CalmModuleJourney() override { Close(); }

    // Both devices are given the same database, in the school folder. Only the data folder
    // differs.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // A choice of the card's popup, once the popup has faded in.
    void Choose(const std::string& choice)
    {
        // On a failure the texts that were on show are printed, which tells a wrong popup from a
        // missing one.
        ASSERT_TRUE(PopupSays(choice)) << choice << " not among " << ::testing::PrintToString(PopupTexts());
        host->StepSeconds(0.3f);
        TapPopupText(choice);
        host->StepSeconds(0.3f);
    }
    void OpenCard(std::size_t card)
    {
        // Cards are counted from 0. The level is looked up at each call, so the helper serves both
        // of its pages.
        ASSERT_TRUE(host->Tap(Reach<IdentificationLevelState>()._view->_gameSubview->Cards()[card]->Object()));
        host->Step();
    }
    void ContinueCards()
    {
        // The same button ends a page of answers and, after its popup, leaves the corrected page,
        // so each page takes two calls.
        ASSERT_TRUE(host->Tap(Reach<IdentificationLevelState>()._view->_gameSubview->_continueButton->Object()));
        host->Step();
    }
    SproutVideoPlayer& Player()
    {
        // This is the full-screen player, found by its name in the scene. The player inside a
        // card's popup is another one, looked for under the popup's canvas.
        return *app->Scene().Find("VideoPlayerController")->FindChild("SproutVideoPlayer")->GetComponent<SproutVideoPlayer>();
    }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(CalmModuleJourney, AChildWatchesTheVideoNamesTheFeelingsAnswersTheQuestionnaireAndHerAnswersAreKept)
{
    const std::string code = "K7MPQ";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    Testing::VideoServer videos(std::string(SPROUT_CONTENT_DIR) + "/Videos/P01_T04_Breathing.mp4");
    videos.Serve("P01_T04_Breathing");
    // The order matters: first the child's folder, so that the setting is written for her device,
    // then the address, then the launch that makes use of it.
    Engine::DataFolder::SetPath(childDevice.Path());
    Engine::Settings::SetString(RemoteAssetsController::VideoServerKey, videos.Url());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(OpenModule("Feeling calm", "Breathing calmly"));
    Picture("calm-0-module-popup");
    TapPopup(Text("continue")); // the module's information popup
    Slide();

    // The video, fetched from the server, watched to its end in the full-screen player.
    VideoLevelState& video = Reach<VideoLevelState>();
    EXPECT_EQ(Title(video), "BREATHE LIKE A BALLOON");
    // Exactly one: the video has been asked for by the time its level shows, and not a second
    // time.
    EXPECT_EQ(videos.Requests("P01_T04_Breathing"), 1);
    Slide();
    Picture("calm-1-video");
    ASSERT_TRUE(host->Tap(video._view->_playButton->Object()));
    // Without a media backend the video cannot reach its end, and the later levels lie behind it,
    // so the rest of the journey is skipped and not failed.
    if (log.Count(Engine::LogLevel::Error, Testing::NoMediaBackendLine) > 0)
        GTEST_SKIP() << "no media backend to play the video";
    // The time must have moved past 0.3 as well, so a player that says it is playing but stands
    // still does not pass.
    ASSERT_TRUE(WaitFor([&] { return Player()._videoPlayer->IsPlaying() && Player()._videoPlayer->Time() > 0.3; }));
    Picture("calm-2-video-playing");
    // She drags the bar to the last moments of the breath.
    Player()._videoPlayer->SetTime(Player()._videoPlayer->Length() - 0.3);
    // Only the last 0.3 seconds are left to play, so the wait is short, yet the end is reached by
    // playing and not by a jump.
    ASSERT_TRUE(WaitFor([&] { return !Player().Object().ActiveSelf(); })) << "the player closes at the end";
    ASSERT_TRUE(host->Tap(video._view->_continueButton->Object()));
    ASSERT_TRUE(PopupSays("You watched the whole video! You earned 5 drops."));
    Picture("calm-3-video-watched");
    TapPopup(Upper("continue"));
    Slide();

    // Four faces named, one wrongly, then corrected with the explanation of her answer.
    IdentificationLevelState& cards = Reach<IdentificationLevelState>();
    EXPECT_EQ(Title(cards), "Which feeling is it?");
    Picture("calm-4-faces");
    // The second card is the wrong one: its face is angry and she answers "Sad". The third really
    // is sad, so the same word is right there.
    const Strings faces{"Calm", "Sad", "Sad", "Happy"};
    for (std::size_t card = 0; card < faces.size(); ++card) {
        OpenCard(card);
        if (card == 0)
            Picture("calm-5-face-choices");
        Choose(faces[card]);
    }
    ContinueCards();
    ASSERT_TRUE(PopupSays("Well played! You earned 5 drops. Now let's look at the answers."));
    TapPopup(Upper("continue"));
    // The popup has to be gone before the next tap, which is meant for a card beneath it.
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    EXPECT_EQ(Title(cards), "Let's look at the answers");
    Picture("calm-6-faces-corrected");
    // On the corrected page a card opens its explanation and no longer offers choices.
    OpenCard(1);
    ASSERT_TRUE(PopupSays("This child feels angry: look at the frowning eyebrows."));
    Picture("calm-7-face-explained");
    TapPopup(Upper("back"));
    ContinueCards();

    // What helps: each answer explained at once; the first card plays the breathing video.
    EXPECT_EQ(Title(cards), "What helps you calm down?");
    OpenCard(0);
    ASSERT_TRUE(PopupSays("Breathing like a balloon"));
    ASSERT_TRUE(WaitFor([&] {
        // The popup may not hold a player yet, so a null one means keep waiting.
        auto* card = PopupCanvas()->GetComponentInChildren<SproutVideoPlayer>();
        return card && card->_videoPlayer->IsPlaying() && card->_videoPlayer->Time() > 0.2;
    })) << "the card's video plays in its popup";
    Picture("calm-8-video-card");
    Choose("It helps me");
    // On this page the explanation follows each choice at once, while the faces were explained
    // only after the whole page was answered.
    ASSERT_TRUE(PopupSays("Yes! Breathing in and out slowly calms your body."));
    TapPopup(Upper("back"));
    // Card 0 was answered above, with its video, so the loop starts at 1.
    for (std::size_t card = 1; card < 4; ++card) {
        OpenCard(card);
        Choose("It helps me");
        if (card == 2) {
            ASSERT_TRUE(PopupSays("Shouting often makes the feeling grow bigger. Try breathing slowly instead."));
            Picture("calm-9-help-explained");
        }
        TapPopup(Upper("back"));
    }
    ContinueCards();
    TapPopup(Upper("continue"));
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    ContinueCards();
    Slide();

    // About her: one option for each question.
    QuestionnaireLevelState& questions = Reach<QuestionnaireLevelState>();
    EXPECT_EQ(Title(questions), "ABOUT YOU");
    const auto& page = questions.GetGameController()->QuestionWrappers();
    // Fatal, because the two questions are indexed just below.
    ASSERT_EQ(page.size(), 2u);
    ASSERT_TRUE(host->Tap(page[0]->optionList.at(0)->Object()));
    ASSERT_TRUE(host->Tap(page[1]->optionList.at(1)->Object()));
    host->Step();
    Picture("calm-10-questionnaire");
    ASSERT_TRUE(host->Tap(questions._view->_gameSubview->_continueButton->Object()));
    ASSERT_TRUE(PopupSays("You earned 5 drops by answering."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("calm-11-end"));

    // What her teacher's device reads: the cards and options she chose, and every drop.
    const Cloud::Map module = Read(ModuleDocument(code, "s1", "theme04", "module01"));
    // Builds the stored form of a list of texts. Comparing whole values also checks their order
    // and number.
    auto strings = [](const Strings& values) {
        Cloud::Array array;
        for (const std::string& value : values)
            array.emplace_back(value);
        return Cloud::Value(array);
    };
    EXPECT_EQ(module.count("level01"), 0u) << "a video keeps nothing";
    // One text for each page, with the number of the option chosen on each card. Calm is 0, Sad 2
    // and Happy 3, which gives "0;2;2;3", and "It helps me" four times gives "0;0;0;0". Her wrong
    // answer stays as she gave it, correction or not.
    EXPECT_EQ(module.at("level02"), strings({"0;2;2;3", "0;0;0;0"}));
    // The first option of the first question and the second of the other, counted from 0 and kept
    // as text.
    EXPECT_EQ(module.at("level03"), strings({"0", "1"}));
    // In the order of the levels: 5 for the video, 10 for both pages of cards together, 5 for the
    // questionnaire.
    EXPECT_EQ(module.at("points"), Cloud::Value(5 + 10 + 5));
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(1));
    // As many as the levels played, although the video left no entry of its own.
    EXPECT_EQ(module.at("progression"), Cloud::Value(3));
}

} // namespace
