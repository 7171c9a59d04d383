// One launch of the application on a school's device, in a process of its own, as a teacher or a
// child opens the app on a new day. The journeys across relaunches run this program once per
// launch, with `--gtest_filter=DeviceLaunch.NAME` choosing the launch and the environment naming
// the device and the store:
//
//   SPROUT_DEVICE_FOLDER   the device's data folder (its settings and session), kept between launches
//   SPROUT_SCHOOL_STORE    the school's store, as --database names it
//   SPROUT_CLASS_CODE      the class a child joins
//
// A launch prints what later ones need on a line of its own ("class code: ABCDE").
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelView.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/SchoolJourney.h"

namespace {

using namespace Sprout;
using Sprout::Levels::QuizLevelSpace::QuizLevelState;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class DeviceLaunch : public Testing::SchoolJourney {
protected:
    void SetUp() override
    {
        const std::string device = Environment("SPROUT_DEVICE_FOLDER");
        const std::string store = Environment("SPROUT_SCHOOL_STORE");
        ASSERT_FALSE(device.empty() || store.empty()) << "SPROUT_DEVICE_FOLDER and SPROUT_SCHOOL_STORE name the launch's device";
        Launch(device, store);
    }
    // A launch that failed tells the journey what the application logged on the way.
    void TearDown() override
    {
        if (!HasFailure())
            return;
        for (const Testing::LogCapture::Line& line : log.Lines())
            std::printf("log: %s\n", line.text.c_str());
    }
    // The entries of the theme's modules, by title, once its tile is tapped.
    StudentArea::ModuleWrapper* Entry(const std::string& title) const
    {
        return LiveWith<StudentArea::ModuleWrapper>([&](StudentArea::ModuleWrapper& e) { return e._title->Text() == title; });
    }
    void TapTheme(const std::string& title)
    {
        auto* tile = LiveWith<ThemeWrapperBis>([&](ThemeWrapperBis& t) { return t._moduleTitle->Text() == title; });
        ASSERT_NE(tile, nullptr) << title;
        ASSERT_TRUE(host->Tap(tile->Object()));
        host->Step();
    }
};

TEST_F(DeviceLaunch, TheTeacherSignsUpWithAClassAndAddsLina)
{
    ASSERT_NO_FATAL_FAILURE(SignUp());
    ASSERT_NO_FATAL_FAILURE(AddStudent("Lina", "Roux"));
    ASSERT_NE(Grid(), nullptr) << "the programme is offered";
    EXPECT_EQ(Testing::GridReading::Names(*Grid()), Strings{"Lina"});
    EXPECT_EQ(Progress(), Strings{Row("")});
    std::printf("class code: %s\n", Shown<DashboardState>()->Classroom->ID.c_str());
}

TEST_F(DeviceLaunch, LinaJoinsWithTheCodeAndPlaysTheFirstModule)
{
    ASSERT_NO_FATAL_FAILURE(JoinClass(Environment("SPROUT_CLASS_CODE"), "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(PlayFirstModule());
}

TEST_F(DeviceLaunch, LinaComesBackFindsHerNextModuleOpenAndWritesKindWords)
{
    // The device remembers her: her home, without the code.
    const HomeState& home = Reach<HomeState>();
    ASSERT_NE(home.Student, nullptr);
    EXPECT_EQ(home.Student->Name, "Lina");
    ASSERT_TRUE(WaitFor([&] { return !app->Scene().FindObjectOfType<LoadingController>(true)->IsShown(); }));
    EXPECT_FALSE(PopupOnShow()) << "she made her avatar when she joined: " << ::testing::PrintToString(PopupTexts());
    EXPECT_TRUE(home.Student->IsAvatarCreated);

    // Yesterday's module is done and the one after it open.
    ASSERT_NO_FATAL_FAILURE(TapTheme("Naming feelings"));
    ASSERT_NE(Entry("Happy and sad"), nullptr);
    ASSERT_NE(Entry("Angry and calm"), nullptr);
    EXPECT_TRUE(Entry("Happy and sad")->_redoIcon->ActiveSelf()) << "done";
    EXPECT_EQ(Entry("Angry and calm")->_canvasGroup->Alpha(), 1.0f) << "unlocked";
    Picture("relaunch-home-theme-after-a-day");
    ASSERT_TRUE(host->Tap(Shown<HomeState>()->_navigationBar->_leftButton->Object()));
    host->Step();

    ASSERT_NO_FATAL_FAILURE(OpenModule("Caring for others", "Kind words"));
    TapPopup(Text("continue")); // the module's information popup
    Slide();
    QuizLevelState& quiz = Reach<QuizLevelState>();
    const char* answers[] = {"Well done", "My brother"};
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(host->Tap(quiz._view->_rows.at(row)->_inputField->Object()));
        host->Type(answers[row]);
    }
    ASSERT_TRUE(host->Tap(quiz._view->_continueButton->Object()));
    TapPopup(Upper("continue")); // the drops for her answers
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("relaunch-kind-words-end"));
}

TEST_F(DeviceLaunch, TheTeacherComesBackToLinasProgressOnTheGrid)
{
    ASSERT_TRUE(WaitFor([&] { return Progress() == Strings{Row("DND")}; })) << ::testing::PrintToString(Progress());
    Picture("relaunch-teacher-grid");
}

} // namespace
