/*
 * Plays a quiz level from authored questions to stored answers, by filling the fields of its view
 * and tapping its continue button. A test sets up the shared level data, Build turns that into a
 * module, and Show starts the module and returns the state that the other helpers read. The data
 * must be ready before Build, and Build must come before Show. Results are checked on screen, in
 * the module and level in memory, and in the document read back from the store.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Levels::QuizLevelSpace::QuestionData;
using Levels::QuizLevelSpace::QuizLevel;
using Levels::QuizLevelSpace::QuizLevelData;
using Levels::QuizLevelSpace::QuizLevelState;

// Number 2 has no placeholder and number 3 has no question text, to suit the first test: its
// second question shows no hint and its third takes own_title. The keys without a number serve a
// level with a single question.
constexpr const char* QuizTexts = "continue=Continue\ninvalid_answer=Please answer every question\n"
                                  "P01_T01_M01_L01_question=Only question\nP01_T01_M01_L01_placeholder=Only hint\n"
                                  "P01_T01_M01_L01_question1=First question\nP01_T01_M01_L01_placeholder1=First hint\n"
                                  "P01_T01_M01_L01_question2=Second question\nP01_T01_M01_L01_placeholder3=Third hint\n"
                                  "own_title=My own title\nP01_T01_M01_L01_points=You earned {0} drops\n";

class QuizLevelTest : public Testing::LevelSceneTest {
protected:
    void Build(std::vector<QuestionData> questions)
    {
        data->Questions = std::move(questions);
        BuildModuleWith(data, 1, QuizTexts);
    }
    QuizLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        auto* state = OnShowAs<QuizLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    std::shared_ptr<QuizLevel> Level() { return std::dynamic_pointer_cast<QuizLevel>(ModuleAt(0, 0)->Levels.at(0)); }
    // The titles and placeholders of the rows on show ("-" for a hidden title).
    static std::vector<std::string> Rows(const QuizLevelState& state)
    {
        // Rows switched off are skipped, so the length of the result is the number of questions on
        // the page. A row with neither title nor hint reads "-|".
        std::vector<std::string> rows;
        for (auto* row : state._view->_rows)
            if (row->Object().ActiveSelf())
                rows.push_back((row->_title->Object().ActiveSelf() ? row->_title->Text() : "-") + "|" +
                               row->_inputField->_placeholder->Text());
        return rows;
    }
    void Type(QuizLevelState& state, std::size_t row, const std::string& text) { state._view->_rows.at(row)->_inputField->SetText(text); }
    void Continue(QuizLevelState& state)
    {
        ASSERT_TRUE(host->Tap(state._view->_continueButton->Object()));
        host->StepSeconds(0.1f);
    }
    bool Shows(const std::string& text)
    {
        const std::vector<std::string> texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static QuestionData Question(bool hasTitle, bool hasPlaceholder, const std::string& customTitle = {})
    {
        QuestionData question;
        question.HasTitle = hasTitle;
        // A non-empty key is what marks a title as custom; with the default argument the level has
        // to find the title under its own key.
        question.IsTitleCustom = !customTitle.empty();
        question.TitleKey = customTitle;
        question.HasPlaceholder = hasPlaceholder;
        return question;
    }

    std::shared_ptr<QuizLevelData> data = std::make_shared<QuizLevelData>();
};

TEST_F(QuizLevelTest, ThreeQuestionsAreTwoPagesEveryFieldIsNeededAndTheAnswersAreSavedAndReadBack)
{
    // A page holds two rows, so three questions give a page of two and a page of one.
    Build({Question(true, true), Question(true, false), Question(true, true, "own_title")});
    QuizLevelState& state = Show();
    EXPECT_EQ(Rows(state), (std::vector<std::string>{"First question|First hint", "Second question|"}));

    // The second field stays empty, which must stop the page from turning and must not lose what
    // the first field holds.
    Type(state, 0, "I breathe");
    Continue(state);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Shows("Please answer every question"));
    A::Popup()->Dismiss();
    host->StepSeconds(0.5f);
    EXPECT_EQ(state._view->_rows[0]->_inputField->GetInputFieldText(), "I breathe");

    // Blanks count as an answer: the page turns, and the three spaces are later stored untrimmed.
    Type(state, 1, "   ");
    Continue(state);
    EXPECT_FALSE(PopupShown());
    // Hints are numbered through the whole level, so the first row of page two shows hint 3. That
    // row is reused from page one and has to come back empty.
    EXPECT_EQ(Rows(state), (std::vector<std::string>{"My own title|Third hint"}));
    EXPECT_EQ(state._view->_rows[0]->_inputField->GetInputFieldText(), "");
    Type(state, 0, "My friend");
    Continue(state);
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Shows("You earned 5 drops"));
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();

    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(module->TeacherScore, 3);
    EXPECT_EQ(module->Progression, 1);
    const Cloud::Map stored = Read(ModulePath(1, 1));
    const Cloud::Array expected{Cloud::Value("I breathe"), Cloud::Value("   "), Cloud::Value("My friend")};
    EXPECT_EQ(stored.at("level01_answers"), Cloud::Value(expected));
    EXPECT_EQ(stored.at("teacher_score"), Cloud::Value(3));
    EXPECT_EQ(stored.at("points"), Cloud::Value(5));

    // Read back from the stored document, as a reload of the student does.
    auto level = Level();
    // Emptying the list first proves that the answers compared below come from the document and
    // were not simply still in memory.
    level->Answers.clear();
    level->UpdateCloudData(DatabaseConverter(stored, ModulePath(1, 1)));
    EXPECT_EQ(level->Answers, (std::vector<std::string>{"I breathe", "   ", "My friend"}));

    // A redo forgets them, here and in the document.
    module->Reset();
    Settle();
    EXPECT_TRUE(level->Answers.empty());
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01_answers"), 0u);
}

TEST_F(QuizLevelTest, OneQuestionUsesThePlainKeysAndABlockedRewardGoesOnWithoutPopup)
{
    data->BlockRewardPopup = true;
    data->Sprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    data->SpriteScale = 0.5f;
    Build({Question(true, true)});
    QuizLevelState& state = Show();
    EXPECT_EQ(Rows(state), (std::vector<std::string>{"Only question|Only hint"}));
    EXPECT_TRUE(state._view->_imageParent->ActiveSelf());
    // The scale applies to the view's default size: 0.5 gives half the width.
    EXPECT_FLOAT_EQ(state._view->_imageParentLayout->PreferredWidth(), state._view->_defaultSize * 0.5f);
    Type(state, 0, "Yes");
    Continue(state);
    Slide();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);

    // Closing half-way saves nothing.
    (void)Document(ModulePath(1, 1)).Delete();
    Settle();
    Build({Question(false, false), Question(false, false), Question(false, false)});
    QuizLevelState& again = Show();
    EXPECT_EQ(Rows(again), (std::vector<std::string>{"-|", "-|"}));
    Type(again, 0, "a");
    Type(again, 1, "b");
    // Two of three answers are in and the last page is open when the state is closed, so nothing
    // may have been written when the page turned.
    Continue(again);
    again.OnClosed();
    Slide();
    Settle();
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01_answers"), 0u);
}

} // namespace
