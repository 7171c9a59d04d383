/*
 * Drives the homework timer of the student area the way a child would, by tapping, scrolling and
 * letting frames pass in a whole app scene, and checks what the screen then shows. One plain test
 * covers the wording of lengths; the others share a fixture that signs a student in and leaves the
 * home on show. From there OpenTools reaches the list of tools and OpenHomework the timer, and
 * each stores the screen it found in a pointer that the small readers and actions need. A plan is
 * built with AddSubject and PlanTime, which work the popup's pickers, and Press and Wait run the
 * stopwatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkController.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Homework/SchoolSubject.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolCell.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using namespace Sprout::StudentArea;
using Strings = std::vector<std::string>;

// GetLengthText takes hours, minutes and seconds already split, and each part but the seconds ends
// in a space, so a length without seconds keeps a trailing one.
TEST(HomeworkLengthText, ReadsEachPartInItsUnitWithSecondsOnTwoDigitsBelowAnHour)
{
    Testing::LocalizationScope localization;
    localization.Use("hours=Hours\nhour=Hour\nminutes=Minutes\nminute=Minute\nseconds=Seconds\nsecond=Second\n", "");
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 seconds splits into 1 hour, 2 minutes and 5 seconds, and the 5 are dropped because an
    // hour is present. 125 seconds keeps them, padded to "05". With nothing else to show, 0 still
    // reads "00 seconds" and not an empty text.
    for (const Case& c : {Case{0, "00 seconds"}, Case{1, "01 second"}, Case{9, "09 seconds"}, Case{10, "10 seconds"},
                          Case{61, "1 minute 01 second"}, Case{125, "2 minutes 05 seconds"}, Case{3600, "1 hour "},
                          Case{3725, "1 hour 2 minutes "}, Case{7200 + 60, "2 hours 1 minute "}}) {
        // The minutes are taken modulo 60 after the division, so 7260 gives 2, 1 and 0, not 121
        // minutes.
        const int t = c.seconds;
        EXPECT_EQ(HomeworkSubview::GetLengthText(t / 3600, (t / 60) % 60, t % 60), c.text) << t;
    }
    // The subject's own version takes no seconds, so unlike the stopwatch it has nothing to write
    // for a length of zero and returns an empty text.
    EXPECT_EQ(HomeworkSubview::GetLengthText(2, 15, -1), "2 hours 15 minutes ");
    EXPECT_EQ(SchoolSubject::GetLengthText(0, 1), "1 minute ");
    EXPECT_EQ(SchoolSubject::GetLengthText(0, 0), "");
}

// A child's device with the shipped catalogue and texts: Lina of the class ABCDE on her home,
// the student tab bar below.
class ToolsTest : public Testing::LevelSceneTest {
protected:
    // The order matters: the catalogue and the student's document are in place before the records
    // are built from them, and the student is announced before the home tab is asked for, since
    // the bar hands its current student to the screen it opens.
    ToolsTest()
    {
        localization.UseShipped();
        Install(AppDataReader::Load("AppData.json"), "P01");
        // With the avatar marked as made, the home stays on show instead of sending the child to
        // create one.
        Document(StudentPath).Set({{"name", "Lina"}, {"is_avatar_created", true}});
        Settle();
        auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CE1"}});
        auto studentRecord = std::make_shared<CloudStudentData>("s1", Read(StudentPath));
        // Classroom and student are linked both ways, up through the parent and down through the
        // list, before the tree is built from the classroom.
        studentRecord->CloudParentData = classroomRecord;
        classroomRecord->CloudStudentsData.push_back(studentRecord);
        BuildFrom(classroomRecord);
        app->Channels().StudentEventChannel.StudentChanged(student);
        app->Channels().TabBarEventChannel.RequestStudentTab1(Animation::None);
        Slide();
    }

    // The helpers that use ASSERT_ return void because the macro needs it. A failure leaves only
    // the helper, so the test body still goes on after it.
    void OpenTools()
    {
        auto* bar = app->Scene().FindObjectOfType<StudentTabBar>(true);
        ASSERT_TRUE(host->Tap(bar->_tab2->Object()));
        Slide();
        tools = OnShowAs<ToolsState>();
        ASSERT_NE(tools, nullptr);
    }
    // The cast is unchecked and reads through tools, so OpenTools has to run first.
    ToolCell& HomeworkCell() const { return *static_cast<ToolsView*>(tools->View())->_toolsOverviewSubview->_homeWorkCell; }
    void OpenHomework()
    {
        OpenTools();
        ASSERT_TRUE(host->Tap(HomeworkCell().Object()));
        Slide();
        homework = OnShowAs<HomeworkToolState>();
        ASSERT_NE(homework, nullptr);
    }
    // Reads through homework, so OpenHomework comes first. The pointer stays in use after the
    // screen is left and entered again, which works because screens are pooled and not made anew.
    HomeworkSubview& View() const { return *static_cast<HomeworkToolView*>(homework->View())->_homeworkSubview; }
    HomeworkController& Controller() const { return *homework->Controller(); }
    std::string Stopwatch() const { return View()._timerText->Text(); }
    bool TotalShown() const { return View()._totalTime->Object().ActiveSelf(); }
    bool StartEnabled() const { return View()._startPauseButton->Interactable(); }
    std::string StartCaption() const { return View()._startPauseButton->Text->Text(); }
    // Collected afresh at each call. Pointers from an earlier call must not be used for a subject
    // that has since been deleted.
    std::vector<SchoolSubject*> Subjects() const { return View()._subjectsContainer->GetComponentsInChildren<SchoolSubject>(); }

    Engine::SceneObject& Popup() { return *app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas; }
    // The title is the first label with a text that is really visible. Hidden popup layouts are
    // skipped by asking for the whole hierarchy, and the result is empty when no label shows.
    std::string PopupTitle()
    {
        for (auto* label : Popup().GetComponentsInChildren<Engine::Label>()) {
            if (label->Object().ActiveInHierarchy() && !label->Text().empty())
                return label->Text();
        }
        return {};
    }
    // Turns the popup's picker columns that many rows down (0 leaves one untouched).
    void Pick(std::vector<int> rows)
    {
        // One number is needed for each column: the subject picker has one, the duration picker
        // two (hours, then minutes).
        const auto columns = Popup().GetComponentsInChildren<SproutVerticalPicker>();
        ASSERT_EQ(columns.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] > 0)
                host->ScrollAt(host->CenterOf(columns[i]->Object()), {0, SproutVerticalPicker::RowSpacing * static_cast<float>(rows[i])});
        }
        // A column settles on a row only after its snap delay and snap movement. Choosing before
        // that could take a row still in motion, so both are waited out with 0.3 s to spare.
        host->StepSeconds(SproutVerticalPicker::SnapDelay + SproutVerticalPicker::SnapTime + 0.3f);
    }
    void Choose()
    {
        ASSERT_TRUE(TapCaption("CHOOSE"));
        host->StepSeconds(0.5f);
    }
    // Adds the subject at that row of the list (0: the first).
    void AddSubject(int row)
    {
        ASSERT_TRUE(host->Tap(View()._addSubjectButton->Object()));
        host->StepSeconds(0.5f);
        EXPECT_EQ(PopupTitle(), "Which subject?");
        Pick({row});
        Choose();
    }
    // One row is one hour or one minute, so {1, 30} means 1 hour 30. The columns open at zero even
    // when the subject already has a time, so the numbers are the new time itself and not a change
    // to the old one.
    void PlanTime(SchoolSubject& subject, int hours, int minutes)
    {
        ASSERT_TRUE(host->Tap(subject._timerButton->Object()));
        host->StepSeconds(0.5f);
        EXPECT_EQ(PopupTitle(), "How long will it take?");
        Pick({hours, minutes});
        Choose();
    }
    // Steps a single frame, so that hardly any time is added to a running stopwatch.
    void Press(SproutButton* button)
    {
        ASSERT_TRUE(host->Tap(button->Object()));
        host->Step();
    }
    // Lets that much time pass in frames of half a second.
    void Wait(float seconds)
    {
        // Long waits take a tenth of the frames this way: 42 seconds is 84 frames instead of 840.
        // Afterwards the frame length is set to 0.05 s, whatever it was before.
        host->SetFrameSeconds(0.5f);
        host->StepSeconds(seconds);
        host->SetFrameSeconds(0.05f);
    }
    void CloseMessage(const std::string& caption)
    {
        ASSERT_TRUE(TapCaption(caption));
        host->StepSeconds(0.5f);
    }

    // The comparison hands back a list of texts, and the picture passes only when that list is
    // empty.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), name), Strings{}) << name;
    }

    // Both stay null until OpenTools and OpenHomework fill them; the scene owns the screens.
    ToolsState* tools = nullptr;
    HomeworkToolState* homework = nullptr;
};

TEST_F(ToolsTest, TheToolsListTheHomeworkTimerInTheApplicationsColourAndOpenIt)
{
    OpenTools();
    EXPECT_EQ(tools->Student, student);
    EXPECT_EQ(tools->_navigationBar->_title->Text(), "TOOLS");
    EXPECT_EQ(HomeworkCell()._text->Text(), "HOMEWORK TIMER");
    EXPECT_EQ(tools->View()->_backgroundImage->GetColor(), appData->_backgroundColor);
    Picture("tools");

    // A new colour in the application data reaches the pooled screen the next time the tab opens.
    appData->_backgroundColor = Engine::Color::FromHex("#E3F2FD");
    // The colour is applied when the screen opens, so the test has to leave for the home and come
    // back to see it.
    ASSERT_TRUE(host->Tap(app->Scene().FindObjectOfType<StudentTabBar>(true)->_tab1->Object()));
    Slide();
    OpenTools();
    EXPECT_EQ(tools->View()->_backgroundImage->GetColor(), Engine::Color::FromHex("#E3F2FD"));

    // The cell changes its caption while it is on show; the screen isn't opened again.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    host->Step();
    EXPECT_EQ(HomeworkCell()._text->Text(), "MINUTEUR DES DEVOIRS");
    Localization::SetCurrentLanguage(Engine::SystemLanguage::English);
    host->Step();

    ASSERT_TRUE(host->Tap(HomeworkCell().Object()));
    Slide();
    homework = OnShowAs<HomeworkToolState>();
    ASSERT_NE(homework, nullptr);
    EXPECT_EQ(homework->Student, student);
    // The search has to find the bar while it is hidden, because the result is used at once.
    EXPECT_FALSE(app->Scene().FindObjectOfType<StudentTabBar>(true)->Object().ActiveInHierarchy()) << "the timer covers the tab bars";
}

TEST_F(ToolsTest, APlanOfSubjectsAddsUpTheirTimesAndRefusesATimeOfNothing)
{
    OpenHomework();
    EXPECT_EQ(homework->_navigationBar->_title->Text(), "HOMEWORK");
    EXPECT_EQ(Stopwatch(), "00 seconds");
    EXPECT_FALSE(StartEnabled()) << "nothing to time yet";
    EXPECT_FALSE(TotalShown());

    AddSubject(0);
    AddSubject(2);
    // These pointers are used until the first subject is deleted; after that the list is read
    // again.
    const std::vector<SchoolSubject*> subjects = Subjects();
    ASSERT_EQ(subjects.size(), 2u);
    EXPECT_EQ(subjects[0]->_name->Text(), "READING");
    EXPECT_EQ(subjects[1]->_name->Text(), "MATHS");
    EXPECT_EQ(subjects[0]->_timerText->Text(), "DURATION");
    EXPECT_TRUE(StartEnabled());
    EXPECT_FALSE(TotalShown()) << "adding a subject plans no time";

    // PlanTime is written out by hand here because the picture has to be taken while the picker is
    // open.
    ASSERT_TRUE(host->Tap(subjects[0]->_timerButton->Object()));
    host->StepSeconds(0.5f);
    Picture("homework-duration-picker");
    Pick({1, 30});
    Choose();
    PlanTime(*subjects[1], 0, 45);
    EXPECT_EQ(subjects[0]->_timerText->Text(), "1 hour 30 minutes ");
    EXPECT_EQ(subjects[1]->TotalMins, 45);
    ASSERT_TRUE(TotalShown());
    // 1 hour 30 and 45 minutes are 90 + 45 = 135 minutes, carried over into 2 hours 15.
    EXPECT_EQ(View()._totalTime->Text(), "Planned time: 2 hours 15 minutes ");
    Picture("homework-plan");

    // 0 hours and 0 minutes: the child is told, the subject keeps its time.
    PlanTime(*subjects[1], 0, 0);
    EXPECT_EQ(PopupTitle(), "Choose at least one minute.");
    CloseMessage("BACK");
    EXPECT_EQ(subjects[1]->TotalMins, 45);
    EXPECT_EQ(subjects[1]->_timerText->Text(), "45 minutes ");

    host->Tap(subjects[0]->_deleteButton->Object());
    host->Step();
    // Deleting the first subject takes its 90 minutes off the 135, leaving 45.
    EXPECT_EQ(View()._totalTime->Text(), "Planned time: 45 minutes ");
    host->Tap(Subjects().at(0)->_deleteButton->Object());
    host->Step(2);
    EXPECT_TRUE(Subjects().empty());
    EXPECT_FALSE(TotalShown());
    EXPECT_FALSE(StartEnabled());
}

TEST_F(ToolsTest, TheStopwatchCountsPausesResumesTellsWhenThePlannedTimeIsOverAndEndsWithDone)
{
    OpenHomework();
    AddSubject(0);
    // One subject is enough to enable the button, but without a planned time the press brings a
    // message and the stopwatch doesn't start.
    Press(View()._startPauseButton);
    EXPECT_EQ(PopupTitle(), "Choose how long each subject will take, then start.");
    CloseMessage("BACK");
    EXPECT_FALSE(Controller().IsHomeworkStarted());
    EXPECT_EQ(StartCaption(), "START");

    // One minute is planned so that the two running stretches, 42 and 18 seconds, reach it
    // exactly.
    PlanTime(*Subjects().at(0), 0, 1);
    Press(View()._startPauseButton);
    EXPECT_TRUE(Controller().IsPlaying());
    EXPECT_EQ(StartCaption(), "PAUSE");
    EXPECT_FALSE(View()._addSubjectButton->Object().ActiveSelf());
    EXPECT_TRUE(View()._completeButton->Object().ActiveSelf());
    EXPECT_FALSE(Subjects().at(0)->_deleteControl->ActiveSelf());
    Wait(42);
    EXPECT_EQ(Stopwatch(), "42 seconds");
    Picture("homework-running");

    Press(View()._startPauseButton);
    EXPECT_EQ(StartCaption(), "CONTINUE");
    // If the pause were ignored, the stopwatch would read 1 minute 12 here.
    Wait(30);
    EXPECT_EQ(Stopwatch(), "42 seconds") << "paused";
    Press(View()._startPauseButton);
    Wait(18);
    EXPECT_EQ(Stopwatch(), "1 minute 00 seconds");
    EXPECT_EQ(PopupTitle(), "Your planned time is over! Finish calmly, then press Done.");
    CloseMessage("CONTINUE");
    // Read only after the message has closed, because closing takes half a second in which the
    // stopwatch keeps running.
    const int afterMessage = Controller().TimerTime();
    Wait(5);
    EXPECT_FALSE(PopupShown()) << "told once";
    EXPECT_EQ(Controller().TimerTime(), afterMessage + 5) << "the stopwatch went on under the message";

    // A duration can still change while the stopwatch runs, and the total follows.
    PlanTime(*Subjects().at(0), 0, 20);
    EXPECT_EQ(View()._totalTime->Text(), "Planned time: 20 minutes ");

    // Done is pressed while paused, so finishing doesn't depend on a running stopwatch.
    Press(View()._startPauseButton);
    Press(View()._completeButton);
    EXPECT_EQ(PopupTitle(), "Well done, your homework is finished!");
    EXPECT_EQ(Stopwatch(), "00 seconds");
    EXPECT_EQ(StartCaption(), "START");
    ASSERT_EQ(Subjects().size(), 1u) << "the plan stays";
    EXPECT_TRUE(Subjects().at(0)->_deleteControl->ActiveSelf());
    EXPECT_TRUE(View()._addSubjectButton->Object().ActiveSelf());
    CloseMessage("CONTINUE");
    // The reset alone could hide a stopwatch that still runs; three more seconds at zero show that
    // it has stopped.
    Wait(3);
    EXPECT_EQ(Stopwatch(), "00 seconds");
}

TEST_F(ToolsTest, LeavingStopsTheStopwatchAndTheNextVisitStartsAnEmptyPlan)
{
    OpenHomework();
    AddSubject(0);
    PlanTime(*Subjects().at(0), 0, 30);
    // Lets the popup's own animations end, so that the count taken next is a steady base.
    host->StepSeconds(1);
    const std::size_t before = Engine::Tweens::ActiveCount();
    Press(View()._startPauseButton);
    Wait(10);
    // A running stopwatch is exactly one tween. Ten seconds have also let any short animation from
    // the button press finish.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), before + 1);

    ASSERT_TRUE(host->Tap(homework->_navigationBar->_leftButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<ToolsState>(), nullptr);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), before) << "no stopwatch ticks on a screen that is gone";
    // The text on the screen that was left needn't be zero; it only has to stand still.
    const std::string left = Stopwatch();
    Wait(5);
    EXPECT_EQ(Stopwatch(), left);

    ASSERT_TRUE(host->Tap(HomeworkCell().Object()));
    Slide();
    // Opening the screen is what clears it: the same pooled view is read here through the old
    // pointer, now with no subjects and the stopwatch at zero.
    EXPECT_TRUE(Subjects().empty());
    EXPECT_EQ(Stopwatch(), "00 seconds");
    EXPECT_FALSE(StartEnabled());
}

} // namespace
