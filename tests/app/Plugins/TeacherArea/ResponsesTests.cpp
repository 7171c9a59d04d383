#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewController.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Responses/MCQResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/QuizResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponseQuestionModule.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Scripts/UIStyle.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using namespace Sprout::TeacherArea::Responses;
using Strings = std::vector<std::string>;

constexpr const char* Blue = "classrooms/ABCDE";
constexpr const char* Green = "classrooms/FGHJK";

// A teacher's device on the real embedded database with the shipped catalogue and texts: the
// class ABCDE of four children, three of whom answered levels of "Helping a friend" (yes/no,
// two multiple-choice levels, a quiz), and the empty class FGHJK; the dashboard on show.
class ResponsesTest : public Testing::LevelSceneTest {
protected:
    ResponsesTest()
    {
        std::vector<LocalizationData> shipped;
        for (const char* file : {"Localization/English.json", "Localization/French.json"}) {
            if (std::optional<LocalizationData> language = LocalizationDataReader::Load(file))
                shipped.push_back(*language);
        }
        localization.Use(shipped);
        Install(AppDataReader::Load("AppData.json"), "P01");
    }

    void WriteSchool()
    {
        Document("teachers/t1").Set({{"id", "t1"}, {"name", "Ms Rivera"}});
        Document(Blue).Set({{"id", "ABCDE"}, {"name", "Blue class"}, {"level", "CE1"}, {"teacher_id", "t1"}});
        Document(Green).Set({{"id", "FGHJK"}, {"name", "Green class"}, {"level", "CM1"}, {"teacher_id", "t1"}});
        // Helping a friend: level 2 yes/no, level 3 one question of four choices, level 5 two
        // questions of three and two choices, level 6 a quiz.
        Child("s1", "Lina", {{"level02", Cloud::Array{"1"}}, {"level03", Cloud::Array{"0"}},
                             {"level05", Cloud::Array{"0,2", "1"}}, {"level06_answers", Cloud::Array{"Share my snack"}}});
        // The same choice listed twice is one child's choice.
        Child("s2", "Adam", {{"level03", Cloud::Array{"0"}}, {"level05", Cloud::Array{"2,2", ""}},
                             {"level06_answers", Cloud::Array{"Play together"}}});
        // Blanks and a sign are read; a letter and a choice that is not there count nothing.
        Child("s3", "Zoe", {{"level03", Cloud::Array{"x,1"}}, {"level05", Cloud::Array{" +1 ,5", "1", "0"}}});
        Child("s4", "Noah", {});
        Settle();
    }
    void Child(const std::string& id, const std::string& name, Cloud::Map helpingAFriend)
    {
        const std::string path = std::string(Blue) + "/students/" + id;
        Document(path).Set({{"id", id}, {"name", name}, {"surname", "Martin"}, {"grammatical_gender", "feminine"}});
        if (helpingAFriend.empty())
            return;
        const std::string programme = path + "/programmes/programme01";
        Document(programme).Set({{"id", "programme01"}});
        Document(programme + "/themes/theme02").Set({{"id", "theme02"}});
        helpingAFriend["id"] = "module02";
        helpingAFriend["is_unlocked"] = true;
        Document(programme + "/themes/theme02/modules/module02").Set(helpingAFriend);
    }
    // The teacher's classrooms read as the loader reads them, and the dashboard on show.
    void SignIn()
    {
        auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        ClassroomsFetcher::Records records;
        bool loaded = false;
        auto subscription = fetcher->OnClassroomsLoaded.Subscribe([&](const ClassroomsFetcher::Records& read) {
            records = read;
            loaded = true;
        });
        fetcher->FetchClassrooms("t1");
        ASSERT_TRUE(DrainUntil([&] { return loaded; }));
        auto record = std::make_shared<CloudTeacherData>("t1", Read("teachers/t1"));
        for (const auto& classroom : records) {
            classroom->CloudParentData = record;
            record->CloudClassroomsData.push_back(classroom);
        }
        teacher = TeacherFactory::Create(record);
        Settle();
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacherTab1(Animation::None);
        host->StepSeconds(0.5f);
        dashboard = OnShowAs<DashboardState>();
        ASSERT_NE(dashboard, nullptr);
        // A teacher without a classroom, or with an empty one, is told how to start.
        if (PopupShown()) {
            ASSERT_TRUE(TapCaption("OK"));
            host->StepSeconds(0.5f);
        }
    }
    std::shared_ptr<Sprout::Classroom> ClassroomNamed(const std::string& name) const
    {
        for (const auto& classroom : teacher->Classrooms) {
            if (classroom->Name == name)
                return classroom;
        }
        return nullptr;
    }

    void OpenTab(TabBarButton* TeacherTabBar::*tab)
    {
        auto* bar = app->Scene().FindObjectOfType<TeacherTabBar>(true);
        ASSERT_TRUE(host->Tap((bar->*tab)->Object()));
        Slide();
    }
    void OpenResponses()
    {
        OpenTab(&TeacherTabBar::_tab6);
        responses = OnShowAs<ResponsesState>();
        ASSERT_NE(responses, nullptr);
    }
    ResponsesView& View() const { return *static_cast<ResponsesView*>(responses->View()); }
    ResponsesOverviewSubview& Overview() const { return *View()._responsesOverviewSubview; }
    ResponseModuleOverviewSubview& ModuleView() const { return *View()._responseModuleOverviewSubview; }
    std::string Title() const { return responses->_navigationBar->_title->Text(); }
    bool OverviewOnShow() const { return Overview().Object().ActiveSelf() && !ModuleView().Object().ActiveSelf(); }

    TeacherArea::ModuleWrapper* Chip(const std::string& moduleName) const
    {
        for (auto* chip : Overview()._programmesContent->GetComponentsInChildren<TeacherArea::ModuleWrapper>()) {
            if (chip->Text() && chip->Text()->Text() == moduleName)
                return chip;
        }
        return nullptr;
    }
    void TapChip(const std::string& moduleName)
    {
        TeacherArea::ModuleWrapper* chip = Chip(moduleName);
        ASSERT_NE(chip, nullptr) << moduleName;
        // A chip past the right edge is brought in by dragging its row, as a finger would.
        const Engine::Vector2 center = host->CenterOf(chip->Object());
        if (center.x > 960) {
            host->Drag({900, center.y}, {900 - (center.x - 540), center.y});
            host->StepSeconds(1);
        }
        EXPECT_TRUE(host->Tap(chip->Object())) << moduleName << " at " << host->CenterOf(chip->Object()).x << "," << host->CenterOf(chip->Object()).y;
        host->Step();
    }

    // The module overview read as the teacher reads it: per level block, per question, its
    // title and rows ("option | (count) | percent" or the answer typed).
    std::vector<std::vector<Strings>> Results() const
    {
        std::vector<std::vector<Strings>> levels;
        for (Engine::SceneObject* block : ModuleView()._container->Children()) {
            std::vector<Strings> questions;
            for (auto* question : block->GetComponentsInChildren<ResponseQuestionModule>()) {
                Strings lines{question->txtTitle->Text()};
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
    std::vector<float> Bars() const
    {
        std::vector<float> bars;
        for (auto* row : ModuleView()._container->GetComponentsInChildren<MCQResponseRow>())
            bars.push_back(row->imgProgress->FillAmount());
        return bars;
    }

    void Picture(const std::string& name)
    {
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), name), Strings{}) << name;
    }

    DashboardState* dashboard = nullptr;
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
    const Engine::Color32 done = Engine::Color32::FromColor(UIStyle::Done());
    const Engine::Color32 notDone = Engine::Color32::FromColor(UIStyle::Disabled());
    struct Case {
        const char* module;
        bool choosable;
    };
    for (const Case& c : {Case{"Kind words", true}, Case{"Helping a friend", true}, Case{"Happy and sad", false},
                          Case{"Angry and calm", false}}) {
        TeacherArea::ModuleWrapper* chip = Chip(c.module);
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
    TapChip("Helping a friend");
    EXPECT_EQ(Title(), "HELPING A FRIEND");
    EXPECT_TRUE(ModuleView().Object().ActiveSelf());
    EXPECT_FALSE(Overview().Object().ActiveSelf());
    const std::vector<std::vector<Strings>> results = Results();
    ASSERT_EQ(results.size(), 3u) << "the two multiple-choice levels and the quiz; the yes/no level has no block";
    EXPECT_EQ(results[0], (std::vector<Strings>{{"Your friend falls in the playground. What do you do?",
                                                 "I help my friend get up. | (2/4) | 50%", "I go and tell an adult. | (1/4) | 25%",
                                                 "I laugh. | (0/4) | 0%", "I keep on playing. | (0/4) | 0%"}}));
    EXPECT_EQ(results[1], (std::vector<Strings>{{"Which of these help a sad friend?", "Listening to them | (1/4) | 25%",
                                                 "Saying \"It's nothing\" | (1/4) | 25%", "Asking what happened | (2/4) | 50%"},
                                                {"Your friend has no snack. What is kind?", "I share a little of mine. | (0/4) | 0%",
                                                 "I eat mine in front of them. | (2/4) | 50%"}}));
    ASSERT_EQ(results[2].size(), 1u);
    Strings typed(results[2][0].begin() + 1, results[2][0].end());
    std::sort(typed.begin(), typed.end());
    EXPECT_EQ(results[2][0][0], "How could you help a friend tomorrow?");
    EXPECT_EQ(typed, (Strings{"Play together", "Share my snack"})) << "Zoe and Noah typed nothing";
    EXPECT_EQ(Bars(), (std::vector<float>{0.5f, 0.25f, 0, 0, 0.25f, 0.25f, 0.5f, 0, 0.5f}));
    Picture("responses-module");

    // Back: the programmes again, under the screen's own title.
    host->Tap(responses->_navigationBar->_leftButton->Object());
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
    EXPECT_EQ(Results(), (std::vector<std::vector<Strings>>{{{"Which kind words would you like to hear today?", "No answer yet"},
                                                              {"Who could you say kind words to?", "No answer yet"}}}));
}

TEST_F(ResponsesTest, AModuleOverviewStaysAcrossTabsAndGivesWayToTheProgrammesOfAnotherClassroom)
{
    WriteSchool();
    SignIn();
    OpenResponses();
    TapChip("Helping a friend");
    OpenTab(&TeacherTabBar::_tab1);
    OpenResponses();
    EXPECT_TRUE(ModuleView().Object().ActiveSelf()) << "the same classroom: the module's results stay on show";
    EXPECT_EQ(Title(), "HELPING A FRIEND");

    OpenTab(&TeacherTabBar::_tab1);
    dashboard->ClassOverview()->ClassroomChanged(ClassroomNamed("Green class"));
    host->Step();
    OpenResponses();
    EXPECT_EQ(responses->Classroom, ClassroomNamed("Green class"));
    EXPECT_TRUE(OverviewOnShow()) << "the results counted for the blue class are not the green class's";
    EXPECT_EQ(Title(), "ANSWERS");
    // A classroom without children: every choice reads (0/0), with an empty bar.
    TapChip("Helping a friend");
    const std::vector<std::vector<Strings>> results = Results();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0][0][1], "I help my friend get up. | (0/0) | 0%");
    EXPECT_EQ(results[2][0], (Strings{"How could you help a friend tomorrow?", "No answer yet"}));
    for (float bar : Bars())
        EXPECT_EQ(bar, 0);
}

TEST_F(ResponsesTest, WithoutAClassroomTheOverviewIsEmptyAndSaysWhy)
{
    Document("teachers/t1").Set({{"id", "t1"}, {"name", "Ms Rivera"}});
    Settle();
    SignIn();
    OpenResponses();
    EXPECT_EQ(responses->Classroom, nullptr);
    EXPECT_TRUE(Overview()._programmesContent->Children().empty());
    EXPECT_TRUE(Overview()._noClassroomText->Object().ActiveInHierarchy());
    EXPECT_EQ(Overview()._noClassroomText->Text(), "Choose or create a class on the Classes tab to see it here.");
    Picture("responses-no-classroom");
}

} // namespace
