/*
 * Plays yes/no levels and checks what each answer does to the screen, the popups, the points, the
 * teacher score and the stored document. A test sets up the questions in shared data, builds a
 * module with points levels after it, starts it and taps Yes or No. Each answer leads to the next
 * question, and the last one ends the level and saves the answers together; leaving earlier saves
 * nothing. The video tests add clips that are fetched or found in the cache before the screen
 * opens, and they run only where a test clip exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevel.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Programmes/Scripts/ModuleFactory.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Events/Scripts/EventChannels.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/VideoServer.h"

namespace {

using namespace Sprout;
using Levels::YNLevelSpace::QuestionData;
using Levels::YNLevelSpace::YNLevelData;
using Levels::YNLevelSpace::YNLevelState;

// The keys show how a text is found. Several questions take numbered keys such as question1. The
// answer popups end in the answer given, not the right one: wrong_false is for a No where Yes was
// right. With a custom text the question's number follows, as in wrong_true1.
constexpr const char* YNTexts = "continue=Continue\nP01_T01_M01_L01_title=Questions\n"
                                "P01_T01_M01_L01_question=Only question\n"
                                "P01_T01_M01_L01_question1=First question\nP01_T01_M01_L01_question2=Second question\n"
                                "P01_T01_M01_L01_question_explanation=Because it is so\n"
                                "P01_T01_M01_L01_right_true=Right, it is true\nP01_T01_M01_L01_wrong_false=No, it is true\n"
                                "P01_T01_M01_L01_wrong_true1=No, the first is false\n"
                                "P01_T01_M01_L01_yes=Sure\nP01_T01_M01_L01_no=Not really\n"
                                "P01_T01_M01_L01_no_popup_title=Tell an adult\n"
                                "P01_T01_M01_L01_no_popup_description=Someone can help\n"
                                "points_gained=You earned {0} drops\nanswers_all_correct=All correct\n"
                                "answers_all_incorrect=Not quite\n";

// Holds the data of one yes/no level and answers it through the buttons the child would see. The
// data must be complete before Build(), and Show() must come before any answer.
class YNLevelTest : public Testing::LevelSceneTest {
protected:
    // The yes/no level, then three points levels (the second is what a No skips to).
    void Build(bool showPointEndOfLevel = false) { BuildModuleWith(data, 3, YNTexts, showPointEndOfLevel); }
    // Expects the screen right after the start, which holds for questions without videos. The
    // video tests wait for the screen themselves.
    YNLevelState& Show()
    {
        auto module = ModuleAt(0, 0);
        Start(*module);
        auto* state = OnShowAs<YNLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    Levels::YNLevelSpace::GameSubview& Game(YNLevelState& state) { return *state._view->_gameSubview; }
    void Answer(YNLevelState& state, bool yes)
    {
        auto& game = Game(state);
        // The level has two pairs of buttons, with text or with icons, and shows one of them. The
        // screen's own flag picks the pair, because a tap on the hidden pair would not reach a
        // button.
        const Engine::SceneObject& button = game.isTextButtonShow ? (yes ? game._yesTextButton : game._noTextButton)->Object()
                                                                  : (yes ? game._yesIconButton : game._noIconButton)->Object();
        ASSERT_TRUE(host->Tap(button));
        host->StepSeconds(0.1f);
    }
    bool Shows(const std::string& text)
    {
        const std::vector<std::string> texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A question without picture, video, explanation or custom text. IsTrue is the right answer
    // and matters only in true-or-false mode; the opinion tests leave it false.
    static QuestionData Question(bool isTrue = false)
    {
        QuestionData question;
        question.IsTrue = isTrue;
        return question;
    }

    // Shared with the module that Build() makes. A test that builds again replaces the object, so
    // that settings from the earlier level are not carried over.
    std::shared_ptr<YNLevelData> data = std::make_shared<YNLevelData>();
};

TEST_F(YNLevelTest, OpinionsAreSavedOneByQuestionAndANoSkipsTheNextLevelAndShowsItsPopup)
{
    data->Questions = {Question(), Question()};
    // With both options on, a single No in the level has two effects: a popup at once, and the
    // following level passed over at the end.
    data->SkipNextLevelIfFalse = true;
    data->ShowPopupIfFalse = true;
    data->FalsePopupSprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    data->Sprite = Engine::Sprite::Load("Pictures/Catalogue/HappyAndSad.svg");
    Build();
    YNLevelState& state = Show();
    auto& game = Game(state);
    EXPECT_EQ(state._navigationBar->_title->Text(), "Questions");
    // The screen has three panels and shows one. One picture for the whole level selects the
    // circle; pictures by question and videos use the other two.
    EXPECT_TRUE(game._circlePanel->ActiveSelf());
    EXPECT_FALSE(game._questionPanel->ActiveSelf());
    EXPECT_FALSE(game._videoPanel->ActiveSelf());
    EXPECT_EQ(game._circleImage->GetSprite(), data->Sprite);
    EXPECT_EQ(game._circleLabel->Text(), "First question");
    EXPECT_TRUE(game._yesIconButton->Object().ActiveSelf());
    EXPECT_FALSE(game._yesTextButton->Object().ActiveSelf());

    // A Yes has nothing to show here, so the second question follows directly, without a popup in
    // between.
    Answer(state, true);
    EXPECT_EQ(game._circleLabel->Text(), "Second question");
    EXPECT_FALSE(PopupShown());
    Answer(state, false);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Shows("Tell an adult"));
    EXPECT_TRUE(Shows("Someone can help"));
    Slide();
    Settle();

    // The skip and the level's own end: the second points level is next.
    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 2);
    // Neither the opinions nor the skipped level bring points, and the teacher score stays at zero
    // as well.
    EXPECT_EQ(module->Point, 0);
    EXPECT_EQ(module->TeacherScore, 0);
    const Cloud::Map stored = Read(ModulePath(1, 1));
    // One entry for each question in the order asked, stored as text: "1" for Yes and "0" for No.
    // The questions themselves keep the same values as numbers in SelectedOption.
    EXPECT_EQ(stored.at("level01"), Cloud::Value(Cloud::Array{Cloud::Value("1"), Cloud::Value("0")}));
    EXPECT_EQ(stored.at("progression"), Cloud::Value(2));
    EXPECT_EQ(data->Questions[0].SelectedOption, 1);
    EXPECT_EQ(data->Questions[1].SelectedOption, 0);
    A::Popup()->Dismiss();
}

TEST_F(YNLevelTest, EachAnswerGetsThePopupPointsAndTeacherScoreItsModeGives)
{
    // One answer to a one-question level. The flags say how the level is set up and which button
    // is pressed, and the last three fields say what has to come of it.
    struct Case {
        const char* name;
        // False makes the question an opinion with no right answer, so that isTrue is not used.
        // True makes an answer correct when it equals isTrue.
        bool trueOrFalse;
        bool isTrue;
        bool answer;
        bool showPointEndOfLevel;
        // A plain function pointer, so the lambdas in the table cannot capture anything. They set
        // what they need through the level and the question passed to them.
        void (*configure)(YNLevelData&, QuestionData&);
        std::string popupText; // empty: no popup
        int points;
        int teacherScore;
    };
    // The combinations worth knowing are those that differ in one flag. With isTrue false and the
    // answer No, the child is correct and gets 3 points; as points wait for the end, no popup
    // comes and the teacher score stays 0. The same reward shown at once scores 1. A Yes that
    // earns drops shows its popup in both settings, and so does an explanation, whereas the
    // correct and incorrect popups are held back.
    const std::vector<Case> cases{
        {"yes earns drops", false, false, true, false, [](YNLevelData& d, QuestionData&) { d.GainPointsWhenYesSelected = true; },
         "You earned 3 drops", 3, 1},
        {"yes earns drops even when points wait for the end", false, false, true, true,
         [](YNLevelData& d, QuestionData&) { d.GainPointsWhenYesSelected = true; }, "You earned 3 drops", 3, 1},
        {"a no never earns", false, false, false, false, [](YNLevelData& d, QuestionData&) { d.GainPointsWhenYesSelected = true; },
         "", 0, 0},
        {"correct earns drops", true, true, true, false, [](YNLevelData& d, QuestionData&) { d.GainPointsWhenCorrectAnswer = true; },
         "You earned 3 drops", 3, 1},
        {"correct earns silently when points wait", true, false, false, true,
         [](YNLevelData& d, QuestionData&) { d.GainPointsWhenCorrectAnswer = true; }, "", 3, 0},
        {"wrong earns nothing", true, true, false, false, [](YNLevelData& d, QuestionData&) { d.GainPointsWhenCorrectAnswer = true; },
         "", 0, 0},
        {"correct popup", true, true, true, false, [](YNLevelData& d, QuestionData&) { d.ShowPopupWhenCorrectAnswer = true; },
         "Right, it is true", 0, 0},
        {"generic correct popup", true, true, true, false,
         [](YNLevelData& d, QuestionData&) { d.ShowPopupWhenCorrectAnswer = d.GenericPopupText = true; }, "All correct", 0, 0},
        {"incorrect popup", true, true, false, false, [](YNLevelData& d, QuestionData&) { d.ShowPopupWhenIncorrectAnswer = true; },
         "No, it is true", 0, 0},
        {"custom incorrect popup", true, false, true, false,
         [](YNLevelData& d, QuestionData& q) {
             // The answer is Yes where No is right, so this is the incorrect popup. The custom
             // text then makes it look up wrong_true1, with the number 1 although there is only
             // one question.
             d.ShowPopupWhenIncorrectAnswer = true;
             q.CustomIncorrectText = true;
         },
         "No, the first is false", 0, 0},
        {"no popup when points wait", true, true, false, true,
         [](YNLevelData& d, QuestionData&) { d.ShowPopupWhenIncorrectAnswer = true; }, "", 0, 0},
        {"explanation after a yes", true, false, true, true, [](YNLevelData&, QuestionData& q) { q.HasExplanation = true; },
         "Because it is so", 3, 0},
        {"explanation after a no scores for the teacher", true, true, false, false,
         [](YNLevelData&, QuestionData& q) { q.HasExplanation = true; }, "Because it is so", 3, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from a fresh module document.
        (void)Document(ModulePath(1, 1)).Delete();
        // Lets the deletion be carried out before the module is built again, so that the points
        // and answers of the last case cannot be counted in this one.
        Settle();
        // A new object for each case, since the options switched on by the case before would
        // otherwise still be on.
        data = std::make_shared<YNLevelData>();
        data->IsTrueOrFalse = test.trueOrFalse;
        data->Questions = {Question(test.isTrue)};
        // Comes after the question is in place, because the function gets a reference to it, and
        // before Build(), which needs the finished data.
        test.configure(*data, data->Questions[0]);
        Build(test.showPointEndOfLevel);
        YNLevelState& state = Show();
        Answer(state, test.answer);
        EXPECT_EQ(PopupShown(), !test.popupText.empty());
        if (!test.popupText.empty()) {
            EXPECT_TRUE(Shows(test.popupText));
            // The popup has to be closed before the level can go on. Where none is expected, the
            // level goes on by itself after the answer.
            ASSERT_TRUE(TapCaption("CONTINUE"));
        }
        Slide();
        Settle();
        auto module = ModuleAt(0, 0);
        EXPECT_EQ(module->Point, test.points);
        EXPECT_EQ(module->TeacherScore, test.teacherScore);
        // A wrong answer completes the level just as a right one does; only points and score
        // differ.
        EXPECT_EQ(module->Progression, 1);
        EXPECT_FALSE(PopupShown());
        const Cloud::Map stored = Read(ModulePath(1, 1));
        // The answer as pressed is stored, not whether it was correct: a Yes gives "1" even when
        // No was right.
        EXPECT_EQ(stored.at("level01"), Cloud::Value(Cloud::Array{Cloud::Value(test.answer ? "1" : "0")}));
        EXPECT_EQ(stored.at("points"), Cloud::Value(test.points));
        // The document may have no teacher_score field when there was nothing to score, so a
        // missing field counts as 0 here.
        EXPECT_EQ(stored.count("teacher_score") ? stored.at("teacher_score") : Cloud::Value(0), Cloud::Value(test.teacherScore));
        EXPECT_NE(OnShowAs<YNLevelState>(), nullptr); // the points level plays on the same screen type
    }
}

TEST_F(YNLevelTest, TextButtonsAndOwnPicturesAndAClosedLevelSavesNothing)
{
    // Turning off the common picture moves the questions from the circle to the question panel,
    // where each may bring its own picture.
    data->GlobalSprite = false;
    data->HasButtonsWithText = true;
    data->Questions = {Question(), Question()};
    data->Questions[1].Sprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    Build();
    YNLevelState& state = Show();
    auto& game = Game(state);
    EXPECT_TRUE(game._questionPanel->ActiveSelf());
    EXPECT_FALSE(game._circlePanel->ActiveSelf());
    EXPECT_TRUE(game._yesTextButton->Object().ActiveSelf());
    EXPECT_FALSE(game._yesIconButton->Object().ActiveSelf());
    EXPECT_TRUE(Shows("Sure"));
    EXPECT_TRUE(Shows("Not really"));
    // The first question has no picture, so the frame around the image is hidden and not only the
    // image. It comes back with the second question, which has one.
    EXPECT_FALSE(game._questionImage->Object().Parent()->ActiveSelf());
    Answer(state, false);
    EXPECT_EQ(game._questionImage->GetSprite(), data->Questions[1].Sprite);
    EXPECT_TRUE(game._questionImage->Object().Parent()->ActiveSelf());

    // The callback is called directly below, so it must be set first.
    ASSERT_TRUE(state.OnClosed);
    state.OnClosed();
    Slide();
    Settle();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    // One of two questions was answered before the level was closed. The answers are saved
    // together at the end, so that single No leaves no trace.
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u);
    // Played again from its first question.
    YNLevelState& again = Show();
    EXPECT_EQ(Game(again)._questionLabel->Text(), "First question");
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
}

TEST_F(YNLevelTest, TheSavedAnswersAreReadBackForTheTeacherAndKeptByARedo)
{
    data->Questions = {Question(), Question()};
    Build();
    auto level = std::dynamic_pointer_cast<Levels::YNLevelSpace::YNLevel>(ModuleAt(0, 0)->Levels.at(0));
    // An ASSERT, because the cast gives null if the first level is of another type, and the
    // pointer is used from here on.
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->Answers.empty()) << "nothing stored yet";
    YNLevelState& state = Show();
    Answer(state, false);
    Answer(state, true);
    Slide();
    // The level is updated by the saving itself: there has been no new read of the document when
    // this is checked.
    EXPECT_EQ(level->Answers, (std::vector<std::string>{"0", "1"})) << "what was saved is what the level holds";

    // The document as another device wrote it is what a new read gives.
    Document(ModulePath(1, 1)).Update("level01", Cloud::Value(Cloud::Array{Cloud::Value("1"), Cloud::Value("-1")}));
    // Reads the changed document into the module that already exists. The level pointer taken at
    // the start therefore stays good and shows the new values. The "-1", neither Yes nor No, is
    // kept as it stands.
    ModuleFactory::UpdateCloudData(*ModuleAt(0, 0), DatabaseConverter(Read(ModulePath(1, 1)), ModulePath(1, 1)));
    EXPECT_EQ(level->Answers, (std::vector<std::string>{"1", "-1"}));
    // A redo does not remove the field: the answers stay until the level is played again.
    ModuleAt(0, 0)->Reset();
    EXPECT_EQ(level->Answers, (std::vector<std::string>{"1", "-1"}));
}

// Video questions: the clips come from a video server on loopback, or from the device's cache.
class YNVideoTest : public YNLevelTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp, so neither the recording of popups nor the test body runs
        // without a clip.
        if (!ServeVideos())
            GTEST_SKIP() << Testing::NoTestClipReason;
        RecordPopups();
    }
    // Two video questions, answered with the icon buttons.
    void BuildVideoLevel()
    {
        data->Type = Levels::YNLevelSpace::YNType::Video;
        data->Questions = {Question(), Question()};
        // Only the remote name is given. The level fills in the local path of each question when
        // its clip has arrived or was found in the cache.
        data->Questions[0].VideoUrlRemote = "breathe";
        data->Questions[1].VideoUrlRemote = "count";
        Build();
    }
    // True only when both buttons are there, so its negation does not prove that both are hidden.
    bool ButtonsShown(YNLevelState& state) { return Game(state)._yesIconButton->Object().ActiveSelf() && Game(state)._noIconButton->Object().ActiveSelf(); }
    bool WaitFor(const std::function<bool()>& condition) { return Testing::StepUntilReal(*host, condition); }
    // Looks for the player's error in the log. Tests use it to skip the steps that need a clip to
    // really play, on machines that have nothing to play it with.
    bool NoMediaBackend() const { return log.Count(Engine::LogLevel::Error, Testing::NoMediaBackendLine) > 0; }

};

TEST_F(YNVideoTest, TheScreenWaitsForEveryVideoAndTheLaterQuestionsAnswerOnceTheirVideoPlays)
{
    videos->Serve("breathe");
    videos->Serve("count");
    BuildVideoLevel();
    auto module = ModuleAt(0, 0);
    module->SetIsInProgress(true);
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    EXPECT_EQ(OnShowAs<YNLevelState>(), nullptr) << "the videos are not there yet";
    // One "loading" for each of the two videos. The spinner is dismissed once for both, so the
    // screen cannot open with only the first clip there.
    EXPECT_EQ(journal, (std::vector<std::string>{"loading", "loading"}));
    ASSERT_TRUE(WaitFor([&] { return OnShowAs<YNLevelState>() != nullptr; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"loading", "loading", "dismiss"})) << "shown once, when the last one came";
    // The local path points to the file in the device's cache, the same place where a later visit
    // looks for it.
    EXPECT_EQ(data->Questions[0].VideoUrlLocal, CachedVideo("breathe"));
    EXPECT_EQ(data->Questions[1].VideoUrlLocal, CachedVideo("count"));
    Slide();

    YNLevelState& state = *OnShowAs<YNLevelState>();
    auto& game = Game(state);
    EXPECT_TRUE(game._videoPanel->ActiveSelf());
    EXPECT_FALSE(game._circlePanel->ActiveSelf());
    EXPECT_FALSE(game._questionPanel->ActiveSelf());
    EXPECT_TRUE(ButtonsShown(state)) << "the first question's buttons come with the screen";
    Answer(state, true);
    // Checked before the wait, because the second question's buttons depend on its video playing
    // and would never come without a backend.
    if (NoMediaBackend())
        GTEST_SKIP() << "no media backend to play the clip";
    ASSERT_TRUE(WaitFor([&] { return ButtonsShown(state); })) << "the second question's buttons come when its video plays";
    Answer(state, false);
    Slide();
    Settle();
    // Both answers are there, so the buttons that came late save their answer in the same way as
    // the first pair.
    EXPECT_EQ(Read(ModulePath(1, 1)).at("level01"), Cloud::Value(Cloud::Array{Cloud::Value("1"), Cloud::Value("0")}));
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(videos->Requests("breathe"), 1);
}

TEST_F(YNVideoTest, CachedVideosShowTheScreenAtOnceAndAFailedOneLeavesOnlyTheCloseButton)
{
    // Both clips were fetched on an earlier day: nothing is asked of the server.
    std::filesystem::copy_file(clip, CachedVideo("breathe"));
    std::filesystem::copy_file(clip, CachedVideo("count"));
    BuildVideoLevel();
    Start(*ModuleAt(0, 0));
    EXPECT_NE(OnShowAs<YNLevelState>(), nullptr);
    // Cached videos report "loading" here too, one for each question, but the dismissal follows
    // within the same start and no waiting is needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"loading", "loading", "dismiss"}));
    EXPECT_EQ(videos->server.TotalRequests(), 0);
    ASSERT_TRUE(OnShowAs<YNLevelState>()->OnClosed);
    OnShowAs<YNLevelState>()->OnClosed();
    Slide();

    // The second clip cannot be had: its question waits on the spinner and only the close button
    // leads anywhere.
    std::filesystem::remove(CachedVideo("count"));
    journal.clear();
    Start(*ModuleAt(0, 0));
    // The screen still opens when a download has failed: the wait is for each video to be settled,
    // not for each to succeed.
    ASSERT_TRUE(WaitFor([&] { return OnShowAs<YNLevelState>() != nullptr; }));
    Slide();
    // The first visit had set this path to the cached file. It must be emptied again, or the
    // player would be sent to a file that no longer exists.
    EXPECT_EQ(data->Questions[1].VideoUrlLocal, "");
    YNLevelState& state = *OnShowAs<YNLevelState>();
    // The first question still works, and its answer leads to the one whose video is missing.
    Answer(state, true);
    // The absence of the buttons means something only after some time, so two seconds pass before
    // they are looked for.
    host->StepSeconds(2);
    EXPECT_FALSE(ButtonsShown(state));
    EXPECT_TRUE(Game(state)._videoPlayer->_loadingObject->ActiveSelf());
    state.OnClosed();
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    // The Yes to the first question is lost with the close, since the level never reached its end.
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u);
}

} // namespace
