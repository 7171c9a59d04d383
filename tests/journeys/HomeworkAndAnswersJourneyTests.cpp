/*
 * Plays one test across two device folders that share a single sqlite cloud file, so what one
 * launch stores there the next can read. The class code comes from the signed-up teacher's
 * dashboard, and the child's record and the programme list are written to the cloud before the
 * child's launch needs them. The steps then run through the real screens with taps, typing and
 * stepped time. They build on one another, so a failed precondition ends the test through the
 * ASSERT macros. The last launch returns to the teacher's folder and compares the response rows
 * with the typed answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelView.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkController.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Homework/SchoolSubject.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolCell.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Responses/QuizResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "engine/UI/Label.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

// A teacher signs up with her class, a child joins it on her own device, answers the questions
// of "Kind words" and times her homework; back on the teacher's device, the class's answers show
// what the child typed.
class HomeworkAndAnswersJourney : public Testing::SchoolJourney {
protected:
    // Closing here, not in the base destructor, matters: the temporary folders are members of this
    // class, so they still exist while this body runs and are destroyed right after it.
    ~HomeworkAndAnswersJourney() override { Close(); }

    // Each device keeps its own data folder, while the cloud path stays the same, which is how the
    // two devices meet. The name hides the base's Launch, so the call to it has to be qualified.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // Turns the popup's picker columns that many rows down, then chooses.
    void PickAndChoose(std::vector<int> rows)
    {
        // The columns are looked up on the popup's canvas, so the popup has to be up first.
        ASSERT_TRUE(WaitForPopupButton(Upper("choose")));
        const auto columns = PopupCanvas()->GetComponentsInChildren<SproutVerticalPicker>();
        // One entry is needed for each column, even for a column that stays put. A failed ASSERT
        // only returns from this helper, hence the ASSERT_NO_FATAL_FAILURE around its calls.
        ASSERT_EQ(columns.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Zero leaves the column on the row it opened with; 20 scrolls it by twenty row
            // spacings.
            if (rows[i] > 0)
                host->ScrollAt(host->CenterOf(columns[i]->Object()), {0, SproutVerticalPicker::RowSpacing * static_cast<float>(rows[i])});
        }
        // A column settles on a row only after the snap delay and the snap itself. Choosing
        // earlier could catch it between rows, so the wait covers both with 0.3 seconds to spare.
        host->StepSeconds(SproutVerticalPicker::SnapDelay + SproutVerticalPicker::SnapTime + 0.3f);
        TapPopup(Upper("choose"));
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }

    // The first folder holds the cloud database, the other two what the app keeps on each device.
    // The teacher's is launched twice, and her session is expected to survive in it.
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(HomeworkAndAnswersJourney, AChildAnswersAndTimesHerHomeworkAndHerTeacherReadsTheAnswer)
{
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // Copied into a string of its own, because the dashboard it is read from belongs to the launch
    // that the child's device replaces.
    const std::string code = Shown<DashboardState>()->Teacher->Classrooms.front()->ID;
    using Db = Constants::Database;
    // Lina is added to the class (the dashboard's work), and the first programme is offered.
    Write(Doc(Db::CLASSROOMS_REF, code).Collection(Db::STUDENTS_REF).Document("s1"),
          {{"name", Cloud::Value("Lina")}, {"surname", Cloud::Value("Roux")}, {"grammatical_gender", Cloud::Value("feminine")},
           {"id", Cloud::Value("s1")}});
    Write(CloudClients::Database()->Collection(Db::APP_DATA_REF).Document(Engine::Device::PlatformName()),
          {{"programs", Cloud::Value("P01")}});

    // On her device, Lina answers the two questions of "Kind words".
    Launch(childDevice);
    // The full name is the name and surname written above, so that record has to be in the cloud
    // before she joins.
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(OpenModule("Caring for others", "Kind words"));
    // The module may open with or without a popup; both ways lead on to the quiz.
    if (PopupOnShow()) {
        TapPopup(Text("continue"));
        Slide();
    }
    Levels::QuizLevelSpace::QuizLevelState& quiz = Reach<Levels::QuizLevelSpace::QuizLevelState>();
    // Checked first, since both rows are then reached by index.
    ASSERT_EQ(quiz._view->_rows.size(), 2u);
    ASSERT_TRUE(host->Tap(quiz._view->_rows.at(0)->_inputField->Object()));
    host->Type("You are my friend");
    ASSERT_TRUE(host->Tap(quiz._view->_rows.at(1)->_inputField->Object()));
    host->Type("My brother");
    ASSERT_TRUE(host->Tap(quiz._view->_continueButton->Object()));
    ASSERT_TRUE(WaitForPopupButton(Upper("continue"))); // the drops for answering
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("answers-1-end"));

    // Then her homework: reading for twenty minutes, started and paused after a while.
    ASSERT_TRUE(host->Tap("StudentTabBar/Tab2"));
    Slide();
    auto& tools = Reach<StudentArea::ToolsState>();
    // The cast is unchecked: it relies on this state's view being a ToolsView.
    ASSERT_TRUE(host->Tap(static_cast<StudentArea::ToolsView*>(tools.View())->_toolsOverviewSubview->_homeWorkCell->Object()));
    Slide();
    auto& homework = Reach<StudentArea::HomeworkToolState>();
    StudentArea::HomeworkSubview& view = *homework._view->_homeworkSubview;
    ASSERT_TRUE(host->Tap(view._addSubjectButton->Object()));
    // The picker is left on its opening row, which is the reading subject expected below.
    ASSERT_NO_FATAL_FAILURE(PickAndChoose({0}));
    auto subjects = view._subjectsContainer->GetComponentsInChildren<StudentArea::SchoolSubject>();
    ASSERT_EQ(subjects.size(), 1u);
    EXPECT_EQ(subjects[0]->_name->Text(), "READING");
    ASSERT_TRUE(host->Tap(subjects[0]->_timerButton->Object()));
    // The first column stays where it is and the second goes down 20 rows, giving the twenty
    // planned minutes.
    ASSERT_NO_FATAL_FAILURE(PickAndChoose({0, 20}));
    EXPECT_EQ(view._totalTime->Text(), "Planned time: 20 minutes ");
    ASSERT_TRUE(host->Tap(view._startPauseButton->Object()));
    // Half-second frames cover the 12 seconds in about 24 steps, where sixtieths would take 720.
    // The short frames are set again before the next tap.
    host->SetFrameSeconds(0.5f);
    host->StepSeconds(12);
    host->SetFrameSeconds(1.0f / 60.0f);
    EXPECT_EQ(view._timerText->Text(), "12 seconds");
    ASSERT_TRUE(host->Tap(view._startPauseButton->Object()));
    host->Step();
    EXPECT_FALSE(homework.Controller()->IsPlaying());
    EXPECT_EQ(view._startPauseButton->Text->Text(), Upper("continue"));
    Picture("answers-2-homework-paused");
    // Three more seconds pass while paused; a timer still running would show 15.
    host->StepSeconds(3);
    EXPECT_EQ(view._timerText->Text(), "12 seconds");

    // The teacher's device, started again: her session holds, and the answers are there.
    Launch(teacherDevice);
    // The order of the conditions counts: the dashboard is dereferenced only once it shows, and
    // the loading controller only once it is found. Waiting for it to hide keeps the next tap from
    // landing on the loading screen.
    ASSERT_TRUE(WaitFor([&] {
        const LoadingController* loading = app->Scene().FindObjectOfType<LoadingController>(true);
        return Shows<DashboardState>() && Shown<DashboardState>()->Classroom && loading && !loading->IsShown();
    }));
    host->StepSeconds(1);
    EXPECT_FALSE(PopupOnShow()) << "the class has a child";
    ASSERT_TRUE(host->Tap(app->Scene().FindObjectOfType<TeacherTabBar>(true)->_tab6->Object()));
    Slide();
    auto& responses = Reach<TeacherArea::Responses::ResponsesState>();
    TeacherArea::ModuleWrapper* chip = LiveWith<TeacherArea::ModuleWrapper>(
        [](TeacherArea::ModuleWrapper& c) { return c.Text() && c.Text()->Text() == "Kind words"; });
    ASSERT_NE(chip, nullptr);
    ASSERT_TRUE(host->Tap(chip->Object()));
    host->Step();
    Strings answers;
    // Rows are collected in the order the container gives them, and the comparison covers order
    // and number, so a swapped or extra answer fails too.
    for (auto* row : responses._view->_responseModuleOverviewSubview->_container->GetComponentsInChildren<TeacherArea::Responses::QuizResponseRow>())
        answers.push_back(row->txtOption->Text());
    EXPECT_EQ(answers, (Strings{"You are my friend", "My brother"}));
    Picture("answers-3-teacher-reads");
}

} // namespace
