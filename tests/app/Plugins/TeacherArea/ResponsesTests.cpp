/*
 * Drives the teacher's answers screen from outside: cloud documents are written, the teacher signs
 * in, the sixth tab is opened and chips are tapped. What the screen then shows is read back from
 * its labels, colours and bars. The fixture's order matters, because the documents must exist
 * before SignIn and `responses` is null until OpenResponses has run, while the view accessors,
 * Title, Results and Bars go through it. The expected counts follow from the children written in
 * WriteSchool, so a change to one of their answers changes the figures in the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Responses/MCQResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/QuizResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponseQuestionModule.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Scripts/UIStyle.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/TeacherAreaTest.h"

namespace {

using namespace Sprout;
using namespace Sprout::TeacherArea::Responses;
using Strings = std::vector<std::string>;

constexpr const char* Blue = "classrooms/ABCDE";

// A teacher's device with the shipped catalogue and texts: the class ABCDE of four children,
// three of whom answered levels of "Helping a friend" (yes/no, two multiple-choice levels, a
// quiz), and the empty class FGHJK.
class ResponsesTest : public Testing::TeacherAreaTest {
protected:
    // Runs before the test body, so the catalogue is in place before anything is written or anyone
    // signs in.
    ResponsesTest() { UseShippedCatalogue(); }

    // Each entry of a level's array answers the question at the same index, and the numbers in it
    // are zero-based choices. For the first question of level05, "0,2", "2,2" and " +1 ,5" give
    // one child for choice 0, one for choice 1 and two for choice 2. For level03, "0", "0" and
    // "x,1" give 2, 1, 0 and 0.
    void WriteSchool()
    {
        WriteTeacher();
        WriteClassroom("ABCDE", "Blue class", "CE1");
        WriteClassroom("FGHJK", "Green class", "CM1");
        // Helping a friend: level 2 yes/no, level 3 one question of four choices, level 5 two
        // questions of three and two choices, level 6 a quiz.
        Child("s1", "Lina", {{"level02", Cloud::Array{"1"}}, {"level03", Cloud::Array{"0"}},
                             {"level05", Cloud::Array{"0,2", "1"}}, {"level06_answers", Cloud::Array{"Share my snack"}}});
        // The same choice listed twice is one child's choice.
        Child("s2", "Adam", {{"level03", Cloud::Array{"0"}}, {"level05", Cloud::Array{"2,2", ""}},
                             {"level06_answers", Cloud::Array{"Play together"}}});
        // Blanks and a sign are read; a letter and a choice that is not there count nothing.
        Child("s3", "Zoe", {{"level03", Cloud::Array{"x,1"}}, {"level05", Cloud::Array{" +1 ,5", "1", "0"}}});
        // Noah has no programme documents, yet he still counts in the class size: the shares are
        // out of four, not out of the three who answered.
        Child("s4", "Noah", {});
    }
    // The map is taken by value because the level answers are completed here with the module's own
    // fields before they are stored as one document.
    void Child(const std::string& id, const std::string& name, Cloud::Map helpingAFriend)
    {
        const std::string path = std::string(Blue) + "/students/" + id;
        Document(path).Set({{"id", id}, {"name", name}, {"surname", "Martin"}, {"grammatical_gender", "feminine"}});
        // An empty map stands for a child who never started, so not even the programme document is
        // written.
        if (helpingAFriend.empty())
            return;
        const std::string programme = path + "/programmes/programme01";
        // The programme, the theme and the module are each a document of their own, so each step
        // of the path is written with its id and not just the deepest one.
        Document(programme).Set({{"id", "programme01"}});
        Document(programme + "/themes/theme02").Set({{"id", "theme02"}});
        helpingAFriend["id"] = "module02";
        helpingAFriend["is_unlocked"] = true;
        Document(programme + "/themes/theme02/modules/module02").Set(helpingAFriend);
    }

    // Fetches the state afresh after the tab is opened, so a test that leaves for another tab or
    // classroom calls this again before reading the screen.
    void OpenResponses()
    {
        OpenTab(&TeacherTabBar::_tab6);
        responses = OnShowAs<ResponsesState>();
        ASSERT_NE(responses, nullptr);
    }
    // The cast is unchecked: it relies on ResponsesState having a ResponsesView as its view, and
    // on OpenResponses having set `responses`.
    ResponsesView& View() const { return *static_cast<ResponsesView*>(responses->View()); }
    ResponsesOverviewSubview& Overview() const { return *View()._responsesOverviewSubview; }
    ResponseModuleOverviewSubview& ModuleView() const { return *View()._responseModuleOverviewSubview; }
    std::string Title() const { return responses->_navigationBar->_title->Text(); }
    // Both halves are checked, since the two subviews are switched separately and could otherwise
    // both be on or both be off.
    bool OverviewOnShow() const { return Overview().Object().ActiveSelf() && !ModuleView().Object().ActiveSelf(); }

    TeacherArea::ModuleWrapper* Chip(const std::string& moduleName) const { return ChipIn(*Overview()._programmesContent, moduleName); }
    void TapChip(const std::string& moduleName) { TapChipIn(*Overview()._programmesContent, moduleName); }

    // The module overview read as the teacher reads it: per level block, per question, its
    // title and rows ("option | (count) | percent" or the answer typed).
    std::vector<std::vector<Strings>> Results() const
    {
        // The nesting is level, question, line: results[1][0][3] is the third choice of the first
        // question in the second block.
        std::vector<std::vector<Strings>> levels;
        for (Engine::SceneObject* block : ModuleView()._container->Children()) {
            std::vector<Strings> questions;
            for (auto* question : block->GetComponentsInChildren<ResponseQuestionModule>()) {
                // The title takes index 0, so the first choice or typed answer of a question is at
                // index 1.
                Strings lines{question->txtTitle->Text()};
                // Direct children are walked in order, which keeps the rows in the order shown. A
                // child with neither kind of row, such as a heading, adds no line.
                for (Engine::SceneObject* child : question->Object().Children()) {
                    if (auto* row = child->GetComponent<MCQResponseRow>())
                        lines.push_back(row->txtOption->Text() + " | " + row->txtCount->Text() + " | " + row->txtPercent->Text());
                    else if (auto* answer = child->GetComponent<QuizResponseRow>())
                        lines.push_back(answer->txtOption->Text());
                }
                questions.push_back(lines);
            }
            levels.push_back(questions);
        }
        return levels;
    }
    // One flat list of fill amounts across the blocks, without level or question borders. Quiz
    // rows have no bar and so leave no entry.
    std::vector<float> Bars() const
    {
        std::vector<float> bars;
        for (auto* row : ModuleView()._container->GetComponentsInChildren<MCQResponseRow>())
            bars.push_back(row->imgProgress->FillAmount());
        return bars;
    }

    ResponsesState* responses = nullptr;
};

TEST_F(ResponsesTest, TheModulesWhoseLevelsKeepChoicesOrTypedAnswersAreTheOnesToChoose)
{
    WriteSchool();
    SignIn();
    OpenResponses();
    EXPECT_EQ(Title(), "ANSWERS");
    EXPECT_TRUE(OverviewOnShow());
    EXPECT_FALSE(responses->_navigationBar->_leftButton->_canvasGroup->Interactable());
    // Colours are compared as Color32, in whole bytes per channel, so tiny float differences
    // between the style and the drawn chip do not matter.
    const Engine::Color32 done = Engine::Color32::FromColor(UIStyle::Done());
    const Engine::Color32 notDone = Engine::Color32::FromColor(UIStyle::Disabled());
    struct Case {
        const char* module;
        bool choosable;
    };
    for (const Case& c : {Case{"Kind words", true}, Case{"Helping a friend", true}, Case{"Happy and sad", false},
                          Case{"Angry and calm", false}}) {
        TeacherArea::ModuleWrapper* chip = Chip(c.module);
        // Stops here when the chip is missing, because the next line dereferences it.
        ASSERT_NE(chip, nullptr) << c.module;
        EXPECT_EQ(Engine::Color32::FromColor(chip->_background->GetColor()), c.choosable ? done : notDone) << c.module;
    }
    // Only yes/no levels: touching the chip leaves the overview on show.
    TapChip("Angry and calm");
    EXPECT_TRUE(OverviewOnShow());
    EXPECT_EQ(Title(), "ANSWERS");
    Picture("responses-overview");
}

TEST_F(ResponsesTest, AModuleShowsEachLevelsResultsBarByBarInItsOrder)
{
    WriteSchool();
    SignIn();
    OpenResponses();
    // The chip swaps the programmes for the module's results and puts the module's name in the
    // navigation bar.
    TapChip("Helping a friend");
    EXPECT_EQ(Title(), "HELPING A FRIEND");
    EXPECT_TRUE(ModuleView().Object().ActiveSelf());
    EXPECT_FALSE(Overview().Object().ActiveSelf());
    const std::vector<std::vector<Strings>> results = Results();
    // An ASSERT, because the lines below index the three blocks.
    ASSERT_EQ(results.size(), 3u) << "the two multiple-choice levels and the quiz; the yes/no level has no block";
    EXPECT_EQ(results[0], (std::vector<Strings>{{"Your friend falls in the playground. What do you do?",
                                                 "I help my friend get up. | (2/4) | 50%", "I go and tell an adult. | (1/4) | 25%",
                                                 "I laugh. | (0/4) | 0%", "I keep on playing. | (0/4) | 0%"}}));
    // Zoe's choice 5 is out of range for three choices and her third entry, "0", has no question
    // to belong to, so neither is counted. Adam's "2,2" counts once, which keeps the last choice
    // of the first question at 2/4. His empty second entry leaves the second question with Lina
    // and Zoe: 2/4.
    EXPECT_EQ(results[1], (std::vector<Strings>{{"Which of these help a sad friend?", "Listening to them | (1/4) | 25%",
                                                 "Saying \"It's nothing\" | (1/4) | 25%", "Asking what happened | (2/4) | 50%"},
                                                {"Your friend has no snack. What is kind?", "I share a little of mine. | (0/4) | 0%",
                                                 "I eat mine in front of them. | (2/4) | 50%"}}));
    ASSERT_EQ(results[2].size(), 1u);
    // The title is skipped and the answers are sorted, so the test does not depend on the order in
    // which the children's answers arrive.
    Strings typed(results[2][0].begin() + 1, results[2][0].end());
    std::sort(typed.begin(), typed.end());
    EXPECT_EQ(results[2][0][0], "How could you help a friend tomorrow?");
    EXPECT_EQ(typed, (Strings{"Play together", "Share my snack"})) << "Zoe and Noah typed nothing";
    // Nine bars: four choices in level03, then three and two in level05. Each is the count over
    // four children, such as 2/4 = 0.5, and matches the percentage beside it.
    EXPECT_EQ(Bars(), (std::vector<float>{0.5f, 0.25f, 0, 0, 0.25f, 0.25f, 0.5f, 0, 0.5f}));
    Picture("responses-module");

    // Back: the programmes again, under the screen's own title.
    host->Tap(responses->_navigationBar->_leftButton->Object());
    // One step lets the tap take effect before the screen is read.
    host->Step();
    EXPECT_TRUE(OverviewOnShow());
    EXPECT_EQ(Title(), "ANSWERS");
}

TEST_F(ResponsesTest, AQuizNobodyAnsweredSaysSoUnderEachQuestion)
{
    WriteSchool();
    SignIn();
    OpenResponses();
    TapChip("Kind words");
    // A single block with two questions. The notice sits in the same kind of row as a typed
    // answer, so Results reads it as the one line below each title.
    EXPECT_EQ(Results(), (std::vector<std::vector<Strings>>{{{"Which kind words would you like to hear today?", "No answer yet"},
                                                              {"Who could you say kind words to?", "No answer yet"}}}));
}

TEST_F(ResponsesTest, AModuleOverviewStaysAcrossTabsAndGivesWayToTheProgrammesOfAnotherClassroom)
{
    WriteSchool();
    SignIn();
    OpenResponses();
    TapChip("Helping a friend");
    // Leaves for another tab without touching the classroom, so the return below must find the
    // module still chosen.
    OpenTab(&TeacherTabBar::_tab1);
    OpenResponses();
    EXPECT_TRUE(ModuleView().Object().ActiveSelf()) << "the same classroom: the module's results stay on show";
    EXPECT_EQ(Title(), "HELPING A FRIEND");

    // The classroom changes while the module's results are still chosen, which is the case where
    // old counts could stay on the screen.
    ChooseClassroom("Green class");
    OpenResponses();
    EXPECT_EQ(responses->Classroom, ClassroomNamed("Green class"));
    EXPECT_TRUE(OverviewOnShow()) << "the results counted for the blue class are not the green class's";
    EXPECT_EQ(Title(), "ANSWERS");
    // A classroom without children: every choice reads (0/0), with an empty bar.
    TapChip("Helping a friend");
    const std::vector<std::vector<Strings>> results = Results();
    ASSERT_EQ(results.size(), 3u);
    // With no children the share would be 0 divided by 0; the screen must read 0% here and not an
    // undefined number.
    EXPECT_EQ(results[0][0][1], "I help my friend get up. | (0/0) | 0%");
    EXPECT_EQ(results[2][0], (Strings{"How could you help a friend tomorrow?", "No answer yet"}));
    for (float bar : Bars())
        EXPECT_EQ(bar, 0);
}

TEST_F(ResponsesTest, WithoutAClassroomTheOverviewIsEmptyAndSaysWhy)
{
    // The teacher's document is written without any classroom, so there is none to fall back on
    // after the sign-in.
    WriteTeacher();
    SignIn();
    OpenResponses();
    EXPECT_EQ(responses->Classroom, nullptr);
    EXPECT_TRUE(Overview()._programmesContent->Children().empty());
    // ActiveInHierarchy also takes the parents into account, so the notice has to be really on
    // show and not just switched on inside a hidden subview.
    EXPECT_TRUE(Overview()._noClassroomText->Object().ActiveInHierarchy());
    EXPECT_EQ(Overview()._noClassroomText->Text(), "Choose or create a class on the Classes tab to see it here.");
    Picture("responses-no-classroom");
}

} // namespace
