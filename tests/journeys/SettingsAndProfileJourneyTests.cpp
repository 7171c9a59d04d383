#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Scripts/Constants.h"
#include "cloud/Auth/Auth.h"
#include "engine/Platform/Settings.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Db = Constants::Database;
using Keys = Constants::StoredSettings;

// A school: a teacher's device and a shared device of the class, each with its own data folder,
// on one embedded database file.
class SettingsAndProfileJourney : public Testing::SchoolJourney {
protected:
    ~SettingsAndProfileJourney() override { Close(); }
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    static bool Marked(const Cloud::Map& fields, const char* field)
    {
        const auto found = fields.find(field);
        return found != fields.end() && found->second.AsBool() && *found->second.AsBool();
    }
    StudentTabBar& StudentBar() const { return *app->Scene().FindObjectOfType<TabBar>(true)->_studentTabBar; }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder sharedDevice;
};

TEST_F(SettingsAndProfileJourney, ATeacherLooksAtTheGuidesThenDeletesTheirAccountAndCannotSignInAgain)
{
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(SignUp());
    const std::shared_ptr<Teacher> teacher = Shown<DashboardState>()->Teacher;
    const std::string teacherID = teacher->ID;
    const std::string code = teacher->Classrooms.front()->ID;

    ASSERT_TRUE(host->Tap("TeacherTabBar/Tab5"));
    Slide();
    ASSERT_TRUE(Shows<TeacherArea::Skills::GuidePedaState>());
    Picture("guides");
    ASSERT_TRUE(host->Tap("TeacherTabBar/Tab4"));
    Slide();
    ASSERT_TRUE(Shows<TeacherArea::Settings::SettingsState>());
    Picture("settings");
    ASSERT_TRUE(host->Tap("SettingsOverview/ScrollView/Content/DeleteAccount"));
    TapPopup(Upper("yes"));
    WaitForRoleChoice();
    ASSERT_TRUE(WaitFor([&] { return Marked(Read(Doc(Db::TEACHERS_REF, teacherID)), Db::ACCOUNT_DELETED); }));
    ASSERT_TRUE(WaitFor([&] { return Marked(Read(Doc(Db::CLASSROOMS_REF, code)), Db::TEACHER_DELETED); }));
    EXPECT_EQ(TextField(Read(Doc(Db::CLASSROOMS_REF, code)), "name"), "CE1 Blue") << "the class stays";

    // On the next start the address and password open nothing.
    Launch(teacherDevice);
    ToSignIn();
    TypeInto("SignInSubview/Content/Email", "claire.dupont@ecole.fr");
    TypeInto("SignInSubview/Content/Password", "sunflower");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    ASSERT_TRUE(WaitFor([&] { return PopupOnShow(); }));
    Picture("sign-in-after-deletion");
    host->StepSeconds(1);
    EXPECT_FALSE(Shows<DashboardState>());
    EXPECT_FALSE(CloudClients::Auth()->CurrentUser().has_value());
}

TEST_F(SettingsAndProfileJourney, AChildChangesTheirAvatarSignsOutAndTheNextChildSeesNothingOfThem)
{
    Launch(sharedDevice);
    ClassWithLina("K7P2Q");
    Write(Doc(Db::CLASSROOMS_REF, "K7P2Q").Collection(Db::STUDENTS_REF).Document("s2"),
          {{"name", Cloud::Value("Adam")}, {"surname", Cloud::Value("Petit")}, {"grammatical_gender", Cloud::Value("masculine")},
           {"id", Cloud::Value("s2")}});
    ASSERT_NO_FATAL_FAILURE(JoinClass("K7P2Q", "Lina Roux"));

    ASSERT_TRUE(host->Tap("StudentTabBar/Tab3"));
    Slide();
    ProfileState& profile = Reach<ProfileState>();
    EXPECT_EQ(host->ReadText("StudentTabBar/Tab3/Caption"), "Lina");
    const std::shared_ptr<Student> lina = profile.Student;
    ASSERT_NE(lina, nullptr);
    EXPECT_EQ(profile._view->_profileOverviewSubview->_avatarView->BoundChoices(), lina->AvatarChoices);
    const int hair = lina->AvatarChoices->HairIndex();
    Picture("profile");

    // The designer, a third hairstyle, and its close button back to the profile that draws it.
    ASSERT_TRUE(host->Tap("ProfileOverview/ScrollView/Content/ChangeAvatar"));
    host->Step();
    ASSERT_TRUE(Shows<Avatar::AvatarDesignerState>());
    ASSERT_TRUE(host->Tap("DesignerSubview/Buttons/ContinueButton"));
    host->StepSeconds(0.5f);
    const auto& styles = Shown<Avatar::AvatarDesignerState>()->_view->DesignerSubview()->_choicesView->Choices();
    ASSERT_GT(styles.size(), 2u);
    ASSERT_TRUE(host->Tap(styles.at(2)->Object()));
    ASSERT_TRUE(host->Tap(Shown<Avatar::AvatarDesignerState>()->_navigationBar->_rightButton->Object()));
    host->Step();
    ASSERT_TRUE(Shows<ProfileState>());
    EXPECT_NE(lina->AvatarChoices->HairIndex(), hair);
    EXPECT_EQ(Shown<ProfileState>()->_view->_profileOverviewSubview->_avatarView->BoundChoices(), lina->AvatarChoices);

    ASSERT_TRUE(host->Tap("ProfileOverview/ScrollView/Content/SignOut"));
    TapPopup(Upper("yes"));
    WaitForRoleChoice();
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::STUDENT_ID));
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::CLASSROOM_ID));
    EXPECT_EQ(StudentBar().CurrentStudent(), nullptr);

    // The next child of the class on the same device: the class's code is still in its field.
    ASSERT_TRUE(host->Tap("StudentButton"));
    host->Step();
    TapPopup(Upper("validate"));
    ASSERT_TRUE(WaitForPopupButton(Upper("refresh")));
    host->Step(2);
    TapPopupText("Adam Petit");
    TapPopup(Upper("yes"));
    ASSERT_TRUE(WaitForPopupButton(Upper("compris")));
    ASSERT_NO_FATAL_FAILURE(MakeAvatar());
    EXPECT_EQ(Shown<ProfileState>()->Student->ID, "s2") << "the first-avatar road's profile is Adam's";
    ASSERT_TRUE(host->Tap("StudentTabBar/Tab3"));
    Slide();
    EXPECT_EQ(host->ReadText("StudentTabBar/Tab3/Caption"), "Adam");
    EXPECT_EQ(Reach<ProfileState>().Student->ID, "s2");
    EXPECT_EQ(Shown<ProfileState>()->_view->_profileOverviewSubview->_avatarView->BoundChoices(), Shown<ProfileState>()->Student->AvatarChoices);
    EXPECT_EQ(StudentBar().CurrentStudent()->ID, "s2");
    EXPECT_EQ(Engine::Settings::GetString(Keys::STUDENT_ID), "s2");
    EXPECT_EQ(LiveWith<HomeState>([&](HomeState& home) { return home.Student == lina; }), nullptr) << "no screen keeps Lina";
    EXPECT_EQ(LiveWith<ProfileState>([&](ProfileState& shown) { return shown.Student == lina; }), nullptr);

    // And the next start of the device opens on Adam.
    Launch(sharedDevice);
    ASSERT_TRUE(WaitFor([&] { return Shows<HomeState>() && Shown<HomeState>()->Student; }));
    EXPECT_EQ(Shown<HomeState>()->Student->ID, "s2");
}

} // namespace
