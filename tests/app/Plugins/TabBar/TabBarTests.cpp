/*
 * Checks how the teacher's and student's tab bars show, hide and open screens, using the app's
 * real scene and event channels. The fixture finds both bars and records the animation of every
 * screen request that goes through the state channel. Tests ask for a bar or a first tab through
 * the tab bar channel, press further tabs, then look at the screen on show and the recorded
 * slides. The direction of a slide depends on the tab selected before it, so the order of presses
 * within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/Device.h"
#include "engine/UI/Label.h"
#include "tests/support/AppSceneTest.h"

namespace {

using namespace Sprout;

// The persistent scene's tab bars, with every slide the state machine is asked for.
class TabBarTest : public Testing::AppSceneTest {
protected:
    TabBarTest()
    {
        UseTexts("tabBar_teacher_1=Classes\ntabBar_student_1=Home\ntabBar_student_2=Tools\n",
                 "tabBar_teacher_1=Classes\ntabBar_student_1=Accueil\ntabBar_student_2=Outils\n");
        bar = app->Scene().FindObjectOfType<TabBar>(true);
        teacherBar = bar->_teacherTabBar;
        studentBar = bar->_studentTabBar;
        // Only requests sent through this channel are recorded. A tab that opens its screen by
        // type leaves no entry, which one of the tests relies on.
        subscription = app->Channels().StateEventChannel.OnSetStateRequested.Subscribe(
            [this](State*, Animation animation) { slides.push_back(animation); });
        host->Step();
    }
    TabBarEventChannel& Tabs() { return app->Channels().TabBarEventChannel; }
    State* OnShow() { return app->Controller().ActiveState(); }
    // Returns whether the tap landed instead of asserting, so a failure is reported at the
    // caller's line. The 0.4 s lets the slide end before the next tap is aimed.
    bool Press(TabBarButton* tab)
    {
        const bool tapped = host->Tap(tab->Object());
        host->StepSeconds(0.4f); // the slide
        return tapped;
    }

    TabBar* bar = nullptr;
    TeacherTabBar* teacherBar = nullptr;
    StudentTabBar* studentBar = nullptr;
    std::vector<Animation> slides;
    // Declared after slides and so destroyed before it: the callback behind it writes to that
    // vector.
    Engine::Subscription subscription;
};

TEST_F(TabBarTest, BothBarsHideUntilAScreenAsksAndAtMostOneShows)
{
    EXPECT_FALSE(teacherBar->Object().ActiveSelf());
    EXPECT_FALSE(studentBar->Object().ActiveSelf());
    Tabs().RequestStudent("Lina");
    EXPECT_TRUE(studentBar->Object().ActiveSelf());
    EXPECT_EQ(studentBar->_tab3->Text(), "Lina");
    // No hide request comes in between; asking for one bar is enough to put the other away.
    Tabs().RequestTeacher();
    EXPECT_TRUE(teacherBar->Object().ActiveSelf());
    EXPECT_FALSE(studentBar->Object().ActiveSelf());
    Tabs().RequestHide();
    EXPECT_FALSE(teacherBar->Object().ActiveSelf());
}

TEST_F(TabBarTest, TheTeacherBarOpensTheDashboardWithItsTeacherAndHandsOnTheAnnouncedClassroom)
{
    auto teacher = std::make_shared<Teacher>();
    // The teacher is announced before the tab is opened, as the dashboard is expected to receive
    // that very object.
    app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
    Tabs().RequestTeacherTab1(Animation::None);
    auto* dashboard = dynamic_cast<DashboardState*>(OnShow());
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(dashboard->Teacher, teacher);
    EXPECT_EQ(slides, (std::vector<Animation>{Animation::None}));
    EXPECT_TRUE(teacherBar->Object().ActiveSelf()) << "the dashboard asks for its bar";
    // The popup comes up only once a frame has run, so it can't be dismissed before this step.
    host->Step();
    // A teacher without a classroom is asked to create one; the popup leaves the tabs covered.
    app->Channels().PopupEventChannel.Dismiss();
    EXPECT_EQ(teacherBar->_tab1->Text(), "Classes");
    // The dashboard's lookup is logged exactly once, so one request did not open it twice.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "GetState<DashboardState> end"), 1);

    auto classroom = std::make_shared<Classroom>();
    // The bar learns its classroom from the dashboard's event. Each of the tabs pressed below must
    // then pass that same object to its screen.
    dashboard->OnClassroomChanged.Raise(classroom);
    EXPECT_EQ(teacherBar->Classroom, classroom);
    ASSERT_TRUE(Press(teacherBar->_tab2));
    auto* skills = dynamic_cast<TeacherArea::Skills::SkillsState*>(OnShow());
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->classroom, classroom);
    ASSERT_TRUE(Press(teacherBar->_tab6));
    EXPECT_EQ(dynamic_cast<TeacherArea::Responses::ResponsesState*>(OnShow())->Classroom, classroom);
    ASSERT_TRUE(Press(teacherBar->_tab5));
    EXPECT_EQ(dynamic_cast<TeacherArea::Skills::GuidePedaState*>(OnShow())->classroom, classroom);
}

TEST_F(TabBarTest, TeacherTabsSlideByTheirRecordedPositionsAndThresholds)
{
    Tabs().RequestTeacherTab1(Animation::None);
    host->Step();
    app->Channels().PopupEventChannel.Dismiss();
    // Drops the request that opened the dashboard, leaving only those of the presses.
    slides.clear();
    // Settings records 5: skills (threshold 3) comes from the left, answers (45) from the right.
    struct Step {
        // A pointer to member lets the table name a tab without a bar; it is joined to the bar at
        // the press.
        TabBarButton* TeacherTabBar::*tab;
        Animation slide;
        int recorded;
    };
    // The recorded numbers don't follow the member names: _tab4 records 5 and _tab6 records 4. The
    // path is 1, 5, 2, 4, 3, 1, and each slide is judged from the number before it, so the rows
    // can't be reordered without changing the expected directions.
    const Step steps[] = {
        {&TeacherTabBar::_tab4, Animation::FromRight, 5}, {&TeacherTabBar::_tab2, Animation::FromLeft, 2},
        {&TeacherTabBar::_tab6, Animation::FromRight, 4}, {&TeacherTabBar::_tab3, Animation::FromRight, 3},
        {&TeacherTabBar::_tab1, Animation::FromLeft, 1},
    };
    for (const Step& step : steps) {
        slides.clear();
        ASSERT_TRUE(Press(teacherBar->*step.tab));
        EXPECT_EQ(teacherBar->CurrentTab(), step.recorded);
        // For these two tabs the slide in the table isn't compared, because their screens open
        // without a request on the channel.
        if (step.tab == &TeacherTabBar::_tab4 || step.tab == &TeacherTabBar::_tab3)
            EXPECT_TRUE(slides.empty()) << "opened by type";
        else
            EXPECT_EQ(slides, (std::vector<Animation>{step.slide}));
    }
    // typeid demands exactly this class, where a dynamic_cast would also accept one derived from
    // it.
    EXPECT_EQ(typeid(*OnShow()), typeid(DashboardState));
    // The expected colours go through Color32 and back so that they carry the same 8-bit rounding
    // as the label's colour. The selected tab has the primary colour, a tab left behind the
    // secondary one.
    EXPECT_EQ(teacherBar->_tab1->_text->GetColor(), Engine::Color32::FromColor(UIStyle::Primary()).ToColor());
    EXPECT_EQ(teacherBar->_tab4->_text->GetColor(), Engine::Color32::FromColor(UIStyle::SecondaryText()).ToColor());
}

TEST_F(TabBarTest, TheStudentBarHandsEachScreenTheStudentAndSlidesByTabNumber)
{
    auto student = std::make_shared<Student>();
    student->Name = "Lina";
    // Without one the home sends the child to make their avatar.
    student->IsAvatarCreated = true;
    app->Channels().StudentEventChannel.StudentChanged(student);
    Tabs().RequestStudentTab1(Animation::None);
    auto* home = dynamic_cast<HomeState*>(OnShow());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Student, student);
    host->Step();
    EXPECT_TRUE(studentBar->Object().ActiveSelf());
    EXPECT_EQ(studentBar->_tab3->Text(), "Lina") << "the home asks for the bar with the first name";

    // From tab 1 to 3 the number rises and the screen comes from the right; 3 to 2 and 2 to 1
    // fall, so both come from the left.
    slides.clear();
    ASSERT_TRUE(Press(studentBar->_tab3));
    EXPECT_EQ(dynamic_cast<ProfileState*>(OnShow())->Student, student);
    ASSERT_TRUE(Press(studentBar->_tab2));
    EXPECT_EQ(dynamic_cast<StudentArea::ToolsState*>(OnShow())->Student, student);
    ASSERT_TRUE(Press(studentBar->_tab1));
    EXPECT_EQ(slides, (std::vector<Animation>{Animation::FromRight, Animation::FromLeft, Animation::FromLeft}));

    // The tab already selected: the screen on show is asked for again, without a slide.
    slides.clear();
    // The same screen object must still be there and resting at x = 0, not left halfway through a
    // slide.
    ASSERT_TRUE(Press(studentBar->_tab1));
    EXPECT_EQ(OnShow(), home);
    EXPECT_EQ(home->Object().Rect().AnchoredPosition().x, 0);
}

TEST_F(TabBarTest, TheCurrentStudentKeepsTheirClassroomWhileNothingElseHoldsIt)
{
    // A student's device builds the tree from a placeholder teacher that only the builder holds.
    auto student = std::make_shared<Student>();
    // Watches the teacher without holding it, so the test can tell when the last owner lets go.
    std::weak_ptr<Teacher> firstTeacher;
    {
        auto teacher = std::make_shared<Teacher>();
        auto classroom = std::make_shared<Classroom>();
        classroom->SetTeacher(teacher);
        teacher->Classrooms.push_back(classroom);
        student->SetClassroom(classroom);
        classroom->Students.push_back(student);
        firstTeacher = teacher;
        // Announced while the local pointers still live. Once the block ends, only what the app
        // took hold of here keeps the teacher and classroom alive.
        app->Channels().StudentEventChannel.StudentChanged(student);
    }
    ASSERT_NE(student->Classroom(), nullptr) << "its progress is saved under the classroom's path";
    EXPECT_NE(student->Teacher(), nullptr);

    // The first student is still held by this test, yet the teacher goes, so a student's links
    // upwards don't keep the tree alive. Code that needs the classroom has to hold it through
    // another owner.
    app->Channels().StudentEventChannel.StudentChanged(std::make_shared<Student>());
    EXPECT_TRUE(firstTeacher.expired()) << "another student lets the first tree go";
}

TEST_F(TabBarTest, ALanguageChangeRecaptionsTheFixedTabsAndKeepsTheStudentsName)
{
    Tabs().RequestStudent("Lina");
    host->Step();
    EXPECT_EQ(studentBar->_tab1->Text(), "Home");
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    // No frame runs after the language change: the captions are replaced within the call itself.
    // The third tab shows a name and not a text key, so it has nothing to translate.
    EXPECT_EQ(studentBar->_tab1->Text(), "Accueil");
    EXPECT_EQ(studentBar->_tab2->Text(), "Outils");
    EXPECT_EQ(studentBar->_tab3->Text(), "Lina");
}

} // namespace
