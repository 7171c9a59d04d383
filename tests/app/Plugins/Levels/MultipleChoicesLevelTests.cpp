/*
 * Plays a multiple-choice level by taps in a running scene and checks the page, the popups, the
 * module's scores and the stored document together. A test fills the shared level data, builds a
 * module around it, opens the level, then ticks rows and continues from question to question.
 * Answers, points and teacher score are read after the last popup is gone and the scene has
 * settled, because leaving half way must store nothing. The preview page's static feedback value
 * is a further result, as it carries the ticked teacher scores on to a later page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceWrapper.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropsAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "engine/Assets/Sprite.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/VideoServer.h"

namespace {

using namespace Sprout;
using Levels::MultipleChoicesLevelSpace::ChoiceData;
using Levels::MultipleChoicesLevelSpace::ChoiceWrapper;
using Levels::MultipleChoicesLevelSpace::GameController;
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevel;
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData;
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelState;
using Levels::MultipleChoicesLevelSpace::QuestionData;
using Levels::PreviewLevelSpace::PreviewLevelState;
using Strings = std::vector<std::string>;

// A level with one question reads its texts straight from the level prefix, as in L01_title and
// L01_choice1, while a level with several puts question1 or question2 in between. Choices count
// from 1 here but rows and stored answers count from 0, so choice1 is row 0. The level's own
// answers_missed text wins over the general one, which is why "Some are missing" is never expected
// below.
constexpr const char* ChoicesTexts = "continue=Continue\npoints_by_answering=You earned {0} drops\n"
                                     "answers_all_correct=All correct\nanswers_all_incorrect=Not quite\n"
                                     "answers_missed=Some are missing\ncorrect_answers=The right answers\n"
                                     "all_answers_correct=Every answer was right\n"
                                     "P01_T01_M01_L01_title=Only question\nP01_T01_M01_L01_choice1=Row one\n"
                                     "P01_T01_M01_L01_choice2=Row two\nP01_T01_M01_L01_choice3=Row three\n"
                                     "P01_T01_M01_L01_answers_missed=Almost: look again\n"
                                     "P01_T01_M01_L01_explanation=Because kindness counts\n"
                                     "P01_T01_M01_L01_question1_title=First question\n"
                                     "P01_T01_M01_L01_question1_choice1=A1\nP01_T01_M01_L01_question1_choice2=A2\n"
                                     "P01_T01_M01_L01_question1_choice3=A3\n"
                                     "P01_T01_M01_L01_question2_title=Second question\n"
                                     "P01_T01_M01_L01_question2_choice1=B1\nP01_T01_M01_L01_question2_choice2=B2\n";

// Owns the level data and the helpers that reach into the open page. The helpers look the module
// and the rows up anew at each call, because reloading the student replaces the module and
// continuing replaces the texts and marks of the rows.
class MultipleChoicesLevelTest : public Testing::LevelSceneTest {
protected:
    // Recording starts before a level exists, so the popup checks can rely on lastPopup from the
    // first question on.
    MultipleChoicesLevelTest() { RecordPopups(); }

    // The level, then a points level to go on to.
    void Build(bool showPointEndOfLevel = false) { BuildModuleWith(data, 1, ChoicesTexts, showPointEndOfLevel); }
    // The module must have been built before. The check is an EXPECT because the ASSERT macros
    // return without a value and so do not compile in a function that returns a reference.
    MultipleChoicesLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        auto* state = OnShowAs<MultipleChoicesLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // Gives null when the module's first level is of another type. The lookup is repeated on
    // purpose: after ReloadStudent a pointer kept from before would still show the old level and
    // prove nothing about the stored document.
    std::shared_ptr<MultipleChoicesLevel> Level() { return std::dynamic_pointer_cast<MultipleChoicesLevel>(ModuleAt(0, 0)->Levels.at(0)); }
    // The subview serves all questions of the level, so a reference taken at the first question is
    // still good after Continue.
    static Levels::MultipleChoicesLevelSpace::GameSubview& Game(MultipleChoicesLevelState& state) { return *state._view->_gameSubview; }
    // Refers to the controller's own list, not to a copy. Its size follows the current question,
    // for example 3 rows and then 2.
    static const std::vector<ChoiceWrapper*>& Rows(MultipleChoicesLevelState& state) { return state.GetGameController()->ChoiceWrappers(); }
    // Texts come in row order, so comparing with a list checks the order and the number of rows as
    // well as the words.
    static Strings RowTexts(MultipleChoicesLevelState& state)
    {
        Strings texts;
        for (ChoiceWrapper* row : Rows(state))
            texts.push_back(row->_label->Text());
        return texts;
    }
    // Gives one flag per row: with rows 1 and 2 of three ticked the result is false, true, true.
    // While the correction is on show the marks stand for the right rows, not for what was ticked.
    static std::vector<bool> Marks(MultipleChoicesLevelState& state)
    {
        std::vector<bool> marks;
        for (ChoiceWrapper* row : Rows(state))
            marks.push_back(row->IsMarkShown());
        return marks;
    }
    static std::string Title(MultipleChoicesLevelState& state) { return state._navigationBar->_title->Text(); }
    // Both conditions count. A question with several answers shows the button but keeps it
    // disabled until a row is ticked, while a one-answer question hides the button until its
    // correction.
    static bool CanContinue(MultipleChoicesLevelState& state)
    {
        const SproutButton* button = Game(state)._continueButton;
        return button->Object().ActiveSelf() && button->Interactable();
    }
    // Taps a row by its index from 0, which ticks it or unticks it if it was ticked. A failed
    // ASSERT leaves this helper only and the calling test runs on, so later failures may have
    // their cause here.
    void Tick(MultipleChoicesLevelState& state, std::size_t row)
    {
        // The bound must be checked before the next line indexes the list, since a question may
        // have fewer rows than the one before.
        ASSERT_LT(row, Rows(state).size());
        ASSERT_TRUE(host->Tap(Rows(state)[row]->Object()));
        // A tap needs some scene time to take effect before marks, title or button are read.
        host->StepSeconds(0.2f);
    }
    // Presses the page's own button. A popup's button is a different one and is pressed through
    // its caption with TapCaption.
    void Continue(MultipleChoicesLevelState& state)
    {
        ASSERT_TRUE(host->Tap(Game(state)._continueButton->Object()));
        host->StepSeconds(0.2f);
    }
    // Compares whole texts, so "You earned 5 drops" does not match a label that holds more than
    // these words.
    bool Shows(const std::string& text)
    {
        const Strings texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // False when no popup has been recorded, so it needs no check before it. The cast finds the
    // drops animation wherever it stands among the blocks.
    bool LastPopupHasDrops() const
    {
        return lastPopup && std::any_of(lastPopup->Blocks.begin(), lastPopup->Blocks.end(), [](const auto& block) {
                   return std::dynamic_pointer_cast<PopupDropsAnimationBlock>(block) != nullptr;
               });
    }
    // With the defaults a choice is neither right nor scored, which is enough for tests that look
    // at navigation or storage alone.
    static ChoiceData Choice(bool isCorrect = false, int teacherScore = 0)
    {
        ChoiceData choice;
        choice.IsCorrect = isCorrect;
        choice.TeacherScore = teacherScore;
        return choice;
    }
    // Takes the choices by value and moves them in, so the braced lists in the tests are not
    // copied a second time.
    static QuestionData Question(std::vector<ChoiceData> choices)
    {
        QuestionData question;
        question.Choices = std::move(choices);
        return question;
    }
    // Document paths count from 1 and ModuleAt from 0, so ModulePath(1, 1) and ModuleAt(0, 0) are
    // the same module. The field level01 belongs to its first level.
    Cloud::Value StoredAnswers() { return Read(ModulePath(1, 1))["level01"]; }
    // Builds the stored form: an array with one string per question, holding the ticked rows as
    // indexes joined by commas. "1,2" means the second and third rows.
    static Cloud::Value Answers(const Strings& answers)
    {
        Cloud::Array values;
        for (const std::string& answer : answers)
            values.emplace_back(answer);
        return Cloud::Value(values);
    }

    // The feedback value is static and outlives a test, so a value left by one test could change
    // the page another one opens.
    Testing::ScopedRestore<int> feedback{PreviewLevelState::ConditionalFeedbackValue};
    // Shared with the built level, which hands out this same object after a reload. Tests with a
    // table of cases put a new object here before they build again.
    std::shared_ptr<MultipleChoicesLevelData> data = std::make_shared<MultipleChoicesLevelData>();
};

// Follows a two-question level without right or wrong rows from the first tick to a reload. Such a
// level gives a fixed 5 points, and the teacher scores of the ticked rows are summed apart from
// them.
TEST_F(MultipleChoicesLevelTest, OpinionsAreTickedRowByRowSavedAsIndexesAndReadBackAfterAReload)
{
    data->ShowConditionalFeedback = true;
    // The best a question can give is the sum of its positive scores: 0 + 2 + 1 = 3 for the first,
    // and 1 for the second, where -1 is left out. Ticking rows 1 and 2 and then row 0 reaches
    // both.
    data->Questions = {Question({Choice(false, 0), Choice(false, 2), Choice(false, 1)}), Question({Choice(false, 1), Choice(false, -1)})};
    data->Questions[0].HasTeacherScore = data->Questions[1].HasTeacherScore = true;
    data->Questions[0].Sprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    data->Questions[1].ImageType = static_cast<BaseSpriteType>(4); // no picture
    Build();
    MultipleChoicesLevelState& state = Show();
    auto& game = Game(state);
    EXPECT_EQ(Title(state), "First question");
    EXPECT_EQ(RowTexts(state), (Strings{"A1", "A2", "A3"}));
    EXPECT_TRUE(game._picturePanel->ActiveSelf());
    EXPECT_EQ(game._image->GetSprite(), data->Questions[0].Sprite);
    EXPECT_FALSE(game._videoPlayer->Object().ActiveSelf());
    EXPECT_FALSE(CanContinue(state)) << "nothing ticked yet";

    // A second tap unticks.
    Tick(state, 0);
    EXPECT_TRUE(CanContinue(state));
    Tick(state, 0);
    EXPECT_FALSE(CanContinue(state));
    Tick(state, 1);
    Tick(state, 2);
    EXPECT_EQ(Marks(state), (std::vector<bool>{false, true, true}));
    // The page is reused for the second question, so the title, the rows, the marks and the
    // picture panel must all change. A mark left over from row 1 would show up in the checks
    // below.
    Continue(state);

    EXPECT_EQ(Title(state), "Second question");
    EXPECT_EQ(RowTexts(state), (Strings{"B1", "B2"}));
    EXPECT_EQ(Marks(state), (std::vector<bool>{false, false}));
    EXPECT_FALSE(game._picturePanel->ActiveSelf());
    EXPECT_FALSE(PopupShown()) << "opinions are not corrected";
    Tick(state, 0);
    Continue(state);
    EXPECT_TRUE(Shows("You earned 5 drops"));
    EXPECT_TRUE(LastPopupHasDrops());
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // The slide to the next level and the pending writes must be over before the module and its
    // document are compared.
    Slide();
    Settle();

    // Both questions gave everything the level hoped for.
    EXPECT_EQ(PreviewLevelState::ConditionalFeedbackValue, 1);
    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Point, 5);
    // 3 from the first question and 1 from the second.
    EXPECT_EQ(module->TeacherScore, 4);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(StoredAnswers(), Answers({"1,2", "0"}));
    EXPECT_TRUE(Level()->Answers.empty()) << "only a read of the document fills them";

    // Builds the student again from what was stored, so the values below can come from the
    // document alone. The check that the module is another object rules out reading the old one.
    ReloadStudent();
    auto reloaded = ModuleAt(0, 0);
    ASSERT_NE(reloaded, module);
    EXPECT_EQ(reloaded->Point, 5);
    EXPECT_EQ(reloaded->TeacherScore, 4);
    EXPECT_EQ(reloaded->Progression, 1);
    auto level = Level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Answers, (Strings{"1,2", "0"}));
    EXPECT_EQ(level->GetLevelData(), data);
}

// Checks how ticks become the feedback value 1, 0 or -1. It is worked out per question and then
// combined, and it is separate from the summed teacher score, which is stored with the module.
TEST_F(MultipleChoicesLevelTest, TheTickedTeacherScoresMakeTheFeedbackThatTheNextPreviewPageAnswers)
{
    // The outer lists have one entry per question. The inner ones are the scores of its rows and
    // the rows to tick, and teacherScore is the sum over all ticked rows.
    struct Case {
        const char* name;
        bool conditional;
        std::vector<std::vector<int>> scores;
        std::vector<std::vector<std::size_t>> ticks;
        int feedback;
        int teacherScore;
        Strings stored;
    };
    // With scores 2, 1, -1 the best is 3: ticking rows 0 and 1 reaches it and gives 1, row 0 alone
    // gives 2 and so 0. With 2, 1, -3 the rows 0 and 2 sum to -1 and give -1. Two questions that
    // pull opposite ways end at 0, two at their best at 1.
    const std::vector<Case> cases{
        {"every hoped-for row", true, {{2, 1, -1}}, {{0, 1}}, 1, 3, {"0,1"}},
        {"a negative sum", true, {{2, 1, -3}}, {{0, 2}}, -1, -1, {"0,2"}},
        {"part of the best", true, {{2, 1, -1}}, {{0}}, 0, 2, {"0"}},
        {"one way then the other", true, {{1, -1}, {1, -1}}, {{0}, {1}}, 0, 0, {"0", "1"}},
        {"the best twice", true, {{1, -1}, {1, -1}}, {{0}, {0}}, 1, 2, {"0", "0"}},
        {"not computed: the value goes back to 0", false, {{1, -1}}, {{0}}, 0, 1, {"0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        (void)Document(ModulePath(1, 1)).Delete();
        // The deletion has to be through before the module is built again, or the progress of the
        // case before could be read into it.
        Settle();
        // No case expects -7, so a level that left the value untouched would fail, also where the
        // expected result is 0.
        PreviewLevelState::ConditionalFeedbackValue = -7;
        // A new object keeps the questions of earlier cases from piling up.
        data = std::make_shared<MultipleChoicesLevelData>();
        data->ShowConditionalFeedback = test.conditional;
        for (const auto& scores : test.scores) {
            // The reference stays valid because nothing is added to Questions while its choices
            // are filled in.
            QuestionData& question = data->Questions.emplace_back();
            question.HasTeacherScore = true;
            for (int score : scores)
                question.Choices.push_back(Choice(false, score));
        }
        Build();
        MultipleChoicesLevelState& state = Show();
        for (const auto& ticks : test.ticks) {
            for (std::size_t row : ticks)
                Tick(state, row);
            Continue(state);
        }
        ASSERT_TRUE(TapCaption("CONTINUE"));
        Slide();
        Settle();
        EXPECT_EQ(PreviewLevelState::ConditionalFeedbackValue, test.feedback);
        EXPECT_EQ(ModuleAt(0, 0)->TeacherScore, test.teacherScore);
        // An opinion level gives its 5 points whatever the teacher score is, even a negative one.
        EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
        const Cloud::Map stored = Read(ModulePath(1, 1));
        EXPECT_EQ(stored.at("level01"), Answers(test.stored));
        EXPECT_EQ(stored.at("teacher_score"), Cloud::Value(test.teacherScore));
    }
}

// Follows one corrected question through feedback popup, correction view and points popup, any of
// which a case may leave out. A ticked right row gives a point and a ticked wrong one takes none
// away: rows 0 and 1 give 1 point, rows 0 and 2 give 2.
TEST_F(MultipleChoicesLevelTest, ACorrectedQuestionGetsItsFeedbackCorrectionViewAndOnePointPerRightRow)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, since a lambda without captures converts to one.
        void (*configure)(MultipleChoicesLevelData&, QuestionData&);
        bool showPointEndOfLevel;
        std::vector<std::size_t> ticks;
        std::string popupText; // empty: no feedback popup
        bool drops;
        bool correction;
        std::string correctionTitle;
        int points;
        int teacherScore;
        bool pointsPopup;
    };
    // Leaves the data as the loop sets it up, for cases that differ only in their ticks or in
    // where points are shown.
    auto none = [](MultipleChoicesLevelData&, QuestionData&) {};
    // Rows: right, wrong, right; teacher scores 1, 0, 1.
    const std::vector<Case> cases{
        {"every right row", none, false, {0, 2}, "All correct", true, false, "", 2, 2, true},
        {"a wrong row too, with the level's own text", none, false, {0, 1}, "Almost: look again", true, true, "The right answers", 1, 1, true},
        {"no right row", none, false, {1}, "Not quite", false, true, "The right answers", 0, 0, true},
        {"the question's explanation", [](MultipleChoicesLevelData&, QuestionData& q) { q.HasCustomExplanation = true; }, false,
         {0, 1}, "Because kindness counts", true, true, "The right answers", 1, 1, true},
        {"hidden feedback, all right", [](MultipleChoicesLevelData&, QuestionData& q) { q.HidePopupFeedback = true; }, false,
         {0, 2}, "", false, false, "", 2, 2, false},
        {"hidden feedback, missed", [](MultipleChoicesLevelData&, QuestionData& q) { q.HidePopupFeedback = true; }, false, {1}, "",
         false, true, "The right answers", 0, 0, false},
        {"points shown at the module's end", none, true, {0, 1}, "", false, true, "The right answers", 1, 1, false},
        {"every row counts, one left", [](MultipleChoicesLevelData& d, QuestionData&) { d.AreAllChoicesCorrect = true; }, false,
         {0, 1}, "Almost: look again", true, true, "Every answer was right", 2, 1, true},
        {"every row counts, all ticked", [](MultipleChoicesLevelData& d, QuestionData&) { d.AreAllChoicesCorrect = true; }, false,
         {0, 1, 2}, "All correct", true, false, "", 3, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        (void)Document(ModulePath(1, 1)).Delete();
        Settle();
        // Otherwise a case without a popup of its own would still hold the one of the case before.
        lastPopup.reset();
        data = std::make_shared<MultipleChoicesLevelData>();
        data->ShowCorrection = true;
        data->Questions = {Question({Choice(true, 1), Choice(false, 0), Choice(true, 1)})};
        data->Questions[0].HasTeacherScore = true;
        // Has to come after the question is in place, because it may change the level data or the
        // question.
        test.configure(*data, data->Questions[0]);
        // With points shown at the module's end, neither the feedback popup nor the points popup
        // comes up here.
        Build(test.showPointEndOfLevel);
        MultipleChoicesLevelState& state = Show();
        EXPECT_EQ(Title(state), "Only question");
        EXPECT_EQ(RowTexts(state), (Strings{"Row one", "Row two", "Row three"}));
        for (std::size_t row : test.ticks)
            Tick(state, row);
        Continue(state);

        EXPECT_EQ(PopupShown(), !test.popupText.empty());
        if (!test.popupText.empty()) {
            EXPECT_TRUE(Shows(test.popupText));
            EXPECT_EQ(LastPopupHasDrops(), test.drops);
            // A custom explanation gets the wide popup of 1000, the short standard texts one of
            // 600.
            EXPECT_EQ(lastPopup->Width, data->Questions[0].HasCustomExplanation ? 1000 : 600);
        }
        auto* game = state.GetGameController();
        // The correction is already on the page while the feedback popup still lies over it.
        EXPECT_EQ(game->IsCorrectionBeingShown(), test.correction);
        if (test.correction) {
            // The right rows, which the child can no longer change, under the correction picture.
            EXPECT_EQ(Title(state), test.correctionTitle);
            EXPECT_EQ(Game(state)._image->GetSprite(), Game(state)._correctionSprite);
            // Row 1 is wrong unless every row counts as right, so it is the one mark that depends
            // on the case.
            const bool all = data->AreAllChoicesCorrect;
            EXPECT_EQ(Marks(state), (std::vector<bool>{true, all, true}));
            if (!test.popupText.empty()) {
                ASSERT_TRUE(TapCaption("CONTINUE"));
                host->StepSeconds(0.2f);
                EXPECT_TRUE(game->IsCorrectionBeingShown()) << "the popup only closes";
            }
            // Taps the wrong row during the correction. The tap lands, but the marks must stay as
            // they are.
            Tick(state, 1);
            EXPECT_EQ(Marks(state), (std::vector<bool>{true, all, true}));
            EXPECT_TRUE(CanContinue(state));
            // The second press leaves the correction. The first one submitted the answer.
            Continue(state);
        } else if (!test.popupText.empty()) {
            // Without a correction, closing the feedback popup leads straight on to the points.
            ASSERT_TRUE(TapCaption("CONTINUE"));
            host->StepSeconds(0.2f);
        }

        if (test.pointsPopup) {
            // The points popup also comes with nothing earned: the case without a right row
            // expects "You earned 0 drops".
            EXPECT_TRUE(Shows("You earned " + std::to_string(test.points) + " drops"));
            ASSERT_TRUE(TapCaption("CONTINUE"));
        } else {
            EXPECT_FALSE(PopupShown());
        }
        Slide();
        Settle();
        auto module = ModuleAt(0, 0);
        EXPECT_EQ(module->Point, test.points);
        EXPECT_EQ(module->TeacherScore, test.teacherScore);
        EXPECT_EQ(module->Progression, 1);
        EXPECT_FALSE(PopupShown());
        // Rows 0 and 2 become "0,2". What is stored is what the child ticked, not the marks the
        // correction showed: ticks 0 and 1 are kept as "0,1" although rows 0 and 2 were marked.
        std::string ticked;
        for (std::size_t row : test.ticks)
            ticked += (ticked.empty() ? "" : ",") + std::to_string(row);
        EXPECT_EQ(StoredAnswers(), Answers({ticked}));
    }
}

// With one answer allowed, the tap itself submits, so the button stays hidden while the child is
// choosing. It appears once a wrong answer has brought up the correction, which needs a way out.
TEST_F(MultipleChoicesLevelTest, AOneAnswerQuestionSubmitsAtTheFirstTapAndNeedsTheButtonOnlyForItsCorrection)
{
    data->ShowCorrection = true;
    // The right row is 0 in the first question and 1 in the second. Tapping row 0 both times gives
    // one right answer and one wrong one, so both paths are taken.
    data->Questions = {Question({Choice(true), Choice(false), Choice(false)}), Question({Choice(false), Choice(true)})};
    data->Questions[0].OnlyOneAnswer = data->Questions[1].OnlyOneAnswer = true;
    data->Questions[0].HidePopupFeedback = data->Questions[1].HidePopupFeedback = true;
    Build();
    MultipleChoicesLevelState& state = Show();
    EXPECT_FALSE(Game(state)._continueButton->Object().ActiveSelf());
    Tick(state, 0);
    EXPECT_EQ(Title(state), "Second question") << "a right answer goes on at once";
    EXPECT_FALSE(Game(state)._continueButton->Object().ActiveSelf());
    Tick(state, 0);
    EXPECT_TRUE(state.GetGameController()->IsCorrectionBeingShown());
    // The mark has moved from the tapped row 0 to the right row 1.
    EXPECT_EQ(Marks(state), (std::vector<bool>{false, true}));
    EXPECT_TRUE(CanContinue(state));
    Continue(state);
    Slide();
    Settle();
    EXPECT_FALSE(PopupShown()) << "the last question hides its feedback, so no points popup";
    // One point from the first question and none from the second.
    EXPECT_EQ(ModuleAt(0, 0)->Point, 1);
    EXPECT_EQ(StoredAnswers(), Answers({"0", "0"}));
}

// Answers are written when the level is finished, not question by question, so leaving at the
// second question loses the first answer too.
TEST_F(MultipleChoicesLevelTest, ClosingHalfWaySavesNothingAndTheNextStartBeginsAgain)
{
    data->Questions = {Question({Choice(), Choice()}), Question({Choice(), Choice()})};
    Build();
    MultipleChoicesLevelState& state = Show();
    Tick(state, 1);
    Continue(state);
    EXPECT_EQ(Title(state), "Second question");
    // Checked first because the next line calls it as the page's close action would.
    ASSERT_TRUE(state.OnClosed);
    state.OnClosed();
    Slide();
    Settle();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);

    // Opens the same module without building it again, so an answer kept in memory would show. Row
    // 1 was ticked before and must be clear now.
    MultipleChoicesLevelState& again = Show();
    EXPECT_EQ(Title(again), "First question");
    EXPECT_EQ(Marks(again), (std::vector<bool>{false, false}));
    EXPECT_FALSE(CanContinue(again));
}

// Changing from one level to the next must not close a popup that the earlier level opened, since
// the child has yet to read it.
TEST_F(MultipleChoicesLevelTest, APopupTheLevelBeforeOpenedStaysOverAScreenOfPictures)
{
    // The module is put together by hand because it needs two levels ahead of the points level.
    // Number decides which texts a level reads, so the yes/no question at 1 finds the L01 popup
    // title added below.
    auto yesNo = std::make_shared<Levels::YNLevelSpace::YNLevelData>();
    yesNo->Number = 1;
    yesNo->CycleMask = 28;
    yesNo->ShowPopupIfFalse = true;
    yesNo->Questions.emplace_back();
    data->Number = 2;
    data->CycleMask = 28;
    data->Questions = {Question({Choice(), Choice()})};
    auto module = std::make_shared<Sprout::ModuleData>();
    module->Number = 1;
    module->LevelsData = {yesNo, data, std::make_shared<Testing::PointsLevelData>(3)};
    BuildStudent({Theme(1, {module})}, std::string(ChoicesTexts) + "P01_T01_M01_L01_no_popup_title=Tell an adult\n");
    Start(*ModuleAt(0, 0));
    auto* question = OnShowAs<Levels::YNLevelSpace::YNLevelState>();
    ASSERT_NE(question, nullptr);
    // Answering No opens the popup and moves on to the next level in one go.
    ASSERT_TRUE(host->Tap(question->_view->_gameSubview->_noIconButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<MultipleChoicesLevelState>(), nullptr);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Shows("Tell an adult")) << "the No popup of the last yes/no question is still there to read";
}

// The level may open only when its video downloads have ended, whether they succeeded or not. One
// name is served and the other is not, so both outcomes are met in one run.
TEST_F(MultipleChoicesLevelTest, AVideoQuestionWaitsForItsVideoAndLoopsItAndAMissingOneLeavesTheRowsUsable)
{
    if (!ServeVideos())
        GTEST_SKIP() << Testing::NoTestClipReason;
    RecordPopups();
    videos->Serve("friends");
    data->Questions = {Question({Choice(), Choice()}), Question({Choice(), Choice()})};
    data->Questions[0].HasVideo = data->Questions[1].HasVideo = true;
    data->Questions[0].VideoName = "friends";
    data->Questions[1].VideoName = "lost"; // the server has no such video
    Build();
    auto module = ModuleAt(0, 0);
    // Starts the level directly instead of through Show, which expects the page to be there at
    // once. Here it must first be absent while the loading popup is up.
    module->SetIsInProgress(true);
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    EXPECT_EQ(OnShowAs<MultipleChoicesLevelState>(), nullptr) << "the videos are not there yet";
    EXPECT_TRUE(PopupShown()) << "the loading popup";
    // The download runs in real time, so stepping the scene's own clock alone would not bring it
    // to an end.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return OnShowAs<MultipleChoicesLevelState>() != nullptr; }));
    Slide();
    EXPECT_FALSE(PopupShown());

    MultipleChoicesLevelState& state = *OnShowAs<MultipleChoicesLevelState>();
    auto& game = Game(state);
    EXPECT_FALSE(game._picturePanel->ActiveSelf());
    ASSERT_TRUE(game._videoPlayer->Object().ActiveSelf());
    // The player gets the cached copy rather than the server's address.
    EXPECT_EQ(game._videoPlayer->_videoPlayer->Url(), CachedVideo("friends"));
    EXPECT_TRUE(game._videoPlayer->_videoPlayer->IsLooping());
    Tick(state, 1);
    Continue(state);

    EXPECT_EQ(Title(state), "Second question");
    // A failed download leaves the local address empty, and the player then stays on its spinner.
    // The rows below still take a tap, so the child can finish.
    EXPECT_EQ(data->Questions[1].VideoUrlLocal, "");
    EXPECT_TRUE(game._videoPlayer->_loadingObject->ActiveSelf()) << "the player waits on its spinner";
    Tick(state, 0);
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(StoredAnswers(), Answers({"1", "0"}));
}

} // namespace
