/*
 * Fills in a questionnaire page by taps and checks the chosen options on the page, in the level
 * object and in the stored document. All questions stand on one page and take one option each, and
 * continuing needs an answer to all of them. Chosen options are kept as indexes from 0 with -1 for
 * no answer, and are stored as strings when the page is finished. Further tests feed stored
 * answers back in, including ones that fit no option, and leave the page before it is finished.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/OptionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevel.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Programmes/Scripts/ModuleFactory.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Levels::QuestionnaireLevelSpace::QuestionData;
using Levels::QuestionnaireLevelSpace::QuestionnaireLevel;
using Levels::QuestionnaireLevelSpace::QuestionnaireLevelData;
using Levels::QuestionnaireLevelSpace::QuestionnaireLevelState;
using Levels::QuestionnaireLevelSpace::QuestionWrapper;
using Strings = std::vector<std::string>;

// With several questions the keys carry question1, question2 and so on, while a single question
// takes its text from the bare prefix and its options from L01_option1 onwards. Option numbers
// start at 1 here, so option1 is index 0.
constexpr const char* QuestionnaireTexts = "continue=Continue\npoints_by_answering=You earned {0} drops by answering\n"
                                           "P01_T01_M01_L01_title=About you\n"
                                           "P01_T01_M01_L01_question1=When do you feel calm?\n"
                                           "P01_T01_M01_L01_question1_option1=In the morning\n"
                                           "P01_T01_M01_L01_question1_option2=At night\n"
                                           "P01_T01_M01_L01_question2=What helps you?\n"
                                           "P01_T01_M01_L01_question2_option1=Breathing\n"
                                           "P01_T01_M01_L01_question2_option2=Drawing\n"
                                           "P01_T01_M01_L01_question2_option3=Talking\n"
                                           "P01_T01_M01_L01_question3=Who can you ask?\n"
                                           "P01_T01_M01_L01_question3_option1=A friend\n"
                                           "P01_T01_M01_L01_question3_option2=An adult\n"
                                           "P01_T01_M01_L01=How are you today?\n"
                                           "P01_T01_M01_L01_option1=Fine\nP01_T01_M01_L01_option2=Tired\n";

// Builds questionnaires from option counts alone, as the texts come from the keys above. Helpers
// read the page through the controller's question wrappers.
class QuestionnaireLevelTest : public Testing::LevelSceneTest {
protected:
    // The questionnaire with questions of these option counts, then a points level to go on to.
    void Build(std::vector<int> optionCounts)
    {
        // Questions are added to the shared data without clearing it, so a test calls Build once.
        for (int count : optionCounts) {
            QuestionData question;
            question.OptionCount = count;
            data->Questions.push_back(question);
        }
        BuildModuleWith(data, 1, QuestionnaireTexts);
    }
    // Can be called again in one test, and each call opens the page anew. That is how redoing and
    // reopening are checked.
    QuestionnaireLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        auto* state = OnShowAs<QuestionnaireLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // Looked up at each call because a reload puts new module and level objects in place of the
    // old ones.
    std::shared_ptr<QuestionnaireLevel> Level() { return std::dynamic_pointer_cast<QuestionnaireLevel>(ModuleAt(0, 0)->Levels.at(0)); }
    static const std::vector<QuestionWrapper*>& Questions(QuestionnaireLevelState& state)
    {
        return state.GetGameController()->QuestionWrappers();
    }
    // Each question's text, then its options' texts.
    static std::vector<Strings> Page(QuestionnaireLevelState& state)
    {
        std::vector<Strings> page;
        for (QuestionWrapper* question : Questions(state)) {
            Strings texts{question->_questionText->Text()};
            for (auto* option : question->optionList)
                texts.push_back(option->_text->Text());
            page.push_back(texts);
        }
        return page;
    }
    // Per question, the option whose icon is on show (-1 for none); checks that one at most is.
    static std::vector<int> Shown(QuestionnaireLevelState& state)
    {
        std::vector<int> shown;
        for (QuestionWrapper* question : Questions(state)) {
            int on = -1;
            for (std::size_t k = 0; k < question->optionList.size(); ++k) {
                if (!question->optionList[k]->IsSelected())
                    continue;
                // The index must still be -1 here. A second selected option in the same question
                // is reported instead of silently replacing the first.
                EXPECT_EQ(on, -1) << "two options chosen";
                on = static_cast<int>(k);
            }
            shown.push_back(on);
        }
        return shown;
    }
    static bool CanContinue(QuestionnaireLevelState& state) { return state._view->_gameSubview->_continueButton->Interactable(); }
    // Both indexes count from 0 and are checked before use, as the questions differ in their
    // number of options.
    void Choose(QuestionnaireLevelState& state, std::size_t question, std::size_t option)
    {
        ASSERT_LT(question, Questions(state).size());
        ASSERT_LT(option, Questions(state)[question]->optionList.size());
        auto* wrapper = Questions(state)[question]->optionList[option];
        ASSERT_TRUE(host->Tap(wrapper->Object())) << "question " << question << " option " << option;
        host->StepSeconds(0.1f);
    }
    // The tap reaches the button even when it is disabled, so a test can press it too early and
    // check that nothing happens.
    void Continue(QuestionnaireLevelState& state)
    {
        ASSERT_TRUE(host->Tap(state._view->_gameSubview->_continueButton->Object()));
        host->StepSeconds(0.2f);
    }
    bool Shows(const std::string& text)
    {
        const Strings texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Builds the stored form, one string per question. Without answers it is an empty array, which
    // is not the same as an absent field.
    static Cloud::Value Answers(const Strings& answers)
    {
        Cloud::Array values;
        for (const std::string& answer : answers)
            values.emplace_back(answer);
        return Cloud::Value(values);
    }
    Cloud::Map Stored() { return Read(ModulePath(1, 1)); }
    // Counts by a fixed part of the message, so warnings about other things do not disturb the
    // result.
    std::size_t Warnings() const
    {
        const auto lines = log.Lines(Engine::LogLevel::Warning);
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.find("that is none of its options") != std::string::npos;
        }));
    }

    std::shared_ptr<QuestionnaireLevelData> data = std::make_shared<QuestionnaireLevelData>();
};

// Goes through answering, storing, reloading and redoing with three questions of different sizes,
// so that an answer stored under the wrong question would be noticed.
TEST_F(QuestionnaireLevelTest, EveryQuestionTakesOneOptionTheAnswersAreSavedAsIndexesAndShownChosenAfterAReload)
{
    Build({2, 3, 2});
    QuestionnaireLevelState& state = Show();
    EXPECT_EQ(state._navigationBar->_title->Text(), "ABOUT YOU");
    EXPECT_EQ(Page(state), (std::vector<Strings>{{"When do you feel calm?", "In the morning", "At night"},
                                                 {"What helps you?", "Breathing", "Drawing", "Talking"},
                                                 {"Who can you ask?", "A friend", "An adult"}}));
    EXPECT_EQ(Shown(state), (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(CanContinue(state));
    Picture("questionnaire-1-page");

    // Another option moves the choice; the chosen one tapped again stays chosen.
    Choose(state, 0, 0);
    Choose(state, 0, 1);
    Choose(state, 0, 1);
    Choose(state, 1, 2);
    EXPECT_EQ(Shown(state), (std::vector<int>{1, 2, -1}));
    EXPECT_FALSE(CanContinue(state)) << "the last question has no answer yet";
    // Pressed while the third question is open. No popup may appear, which shows that the disabled
    // button does not submit.
    Continue(state);
    EXPECT_FALSE(PopupShown());
    Choose(state, 2, 0);
    EXPECT_TRUE(CanContinue(state));
    Picture("questionnaire-2-answered");
    Continue(state);
    EXPECT_TRUE(Shows("You earned 5 drops by answering"));
    Picture("questionnaire-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();

    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(student->Points, 5);
    EXPECT_EQ(Stored().at("level01"), Answers({"1", "2", "0"}));
    // The level object holds the answers as numbers right after finishing, before anything is read
    // back.
    EXPECT_EQ(Level()->selectedOptionList, (std::vector<int>{1, 2, 0}));

    // The next start of the device reads them back, and a redo opens the page with them chosen.
    ReloadStudent();
    // Makes sure the answers below come from the document and not from the old module object.
    ASSERT_NE(ModuleAt(0, 0), module);
    EXPECT_EQ(Level()->selectedOptionList, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Level()->GetLevelData(), data);
    // The module has moved past the questionnaire, so it is reset to open there again. The chosen
    // options survive the reset, and the page can be continued at once because no question is
    // open.
    ModuleAt(0, 0)->Reset();
    QuestionnaireLevelState& again = Show();
    EXPECT_EQ(Shown(again), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(CanContinue(again));
    EXPECT_EQ(Stored().at("level01"), Answers({"1", "2", "0"})) << "a redo keeps the answers";
}

// One question is enough to switch to the keys without a question number. Option index 1 is
// therefore the text of L01_option2.
TEST_F(QuestionnaireLevelTest, OneQuestionReadsItsTextsFromThePrefixAlone)
{
    Build({2});
    QuestionnaireLevelState& state = Show();
    EXPECT_EQ(Page(state), (std::vector<Strings>{{"How are you today?", "Fine", "Tired"}}));
    Choose(state, 0, 1);
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(Stored().at("level01"), Answers({"1"}));
}

// With no question left open the button is enabled from the start. Finishing still gives the 5
// points and writes the field with an empty array.
TEST_F(QuestionnaireLevelTest, AQuestionnaireWithoutQuestionsCanBeContinuedAtOnceAndStoresNoAnswer)
{
    Build({});
    QuestionnaireLevelState& state = Show();
    EXPECT_TRUE(Questions(state).empty());
    EXPECT_TRUE(CanContinue(state));
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(Stored().at("level01"), Answers({}));
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
}

// Stored text may be anything, so it is turned into a valid index or into -1. What cannot be used
// gives a warning and must not stop the module from loading.
TEST_F(QuestionnaireLevelTest, AStoredAnswerThatIsNoneOfTheOptionsReadsAsUnansweredWithAWarning)
{
    // Pairs the text stored for the second question with the index the level should read from it.
    struct Case {
        const char* stored;
        int read;
    };
    // The second question has three options.
    const std::vector<Case> cases{
        {"2", 2}, {"-1", -1}, {"3", -1}, {"-2", -1}, {"two", -1}, {"1.5", -1}, {" 1", -1}, {"", -1}, {"99999999999", -1},
    };
    Build({2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The count below is for one case alone.
        log.Clear();
        // The first answer is valid and the third has no question to be measured against, so 0 and
        // 7 must come through unchanged whatever happens to the one between them.
        const Cloud::Map fields{{"level01", Answers({"0", c.stored, "7"})}};
        ModuleFactory::UpdateCloudData(*ModuleAt(0, 0), DatabaseConverter(fields, ModulePath(1, 1)));
        EXPECT_EQ(Level()->selectedOptionList, (std::vector<int>{0, c.read, 7})) << "an answer past the questions is not judged";
        // "-1" is the regular mark for no answer and passes without a warning. "3" is one past the
        // last index 2 of three options and gives one, as do "1.5" and "99999999999", which is too
        // large for a 32-bit int.
        EXPECT_EQ(Warnings(), c.read == -1 && std::string(c.stored) != "-1" ? 1u : 0u);
    }

    // Such a stored answer does not keep the child's module from being built, nor the page from
    // being answered again.
    Document(ModulePath(1, 1)).Update("level01", Answers({"1", "5"}));
    // The write must be finished before the reload reads the document.
    Settle();
    ReloadStudent();
    EXPECT_EQ(Level()->selectedOptionList, (std::vector<int>{1, -1}));
    QuestionnaireLevelState& state = Show();
    EXPECT_EQ(Shown(state), (std::vector<int>{1, -1}));
    EXPECT_FALSE(CanContinue(state));
    // The refused "5" left the second question open, so one new choice completes the page. The
    // valid answer to the first question was kept.
    Choose(state, 1, 2);
    EXPECT_TRUE(CanContinue(state));
}

// A choice lives on the page until it is finished. Closing after one choice leaves no level01
// field, no progress and a blank page at the next start.
TEST_F(QuestionnaireLevelTest, ClosingThePageSavesNothingAndKeepsTheLevel)
{
    Build({2, 3, 2});
    QuestionnaireLevelState& state = Show();
    Choose(state, 0, 0);
    // The page must have a close action before the next line calls it.
    ASSERT_TRUE(state.OnClosed);
    state.OnClosed();
    Slide();
    Settle();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(Stored().count("level01"), 0u);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
    EXPECT_EQ(Shown(Show()), (std::vector<int>{-1, -1, -1})) << "what was not finished is not kept";
}

} // namespace
