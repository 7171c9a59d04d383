/*
 * Plays whole journeys of a teacher and a child through the running application by tapping, typing
 * and waiting, then compares the screen with the stored documents. Launch starts the application
 * on one device's folder, and a later Launch on the same folder finds what that device kept. Both
 * devices open the same database file, which is how a class made on one reaches the other. Each
 * test launches a device before its first use of the database. The later fixtures build on the
 * first, adding seeded classes, live grid updates and question levels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudConnection.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceWrapper.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "app/Scripts/StateController.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/GridReading.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWait.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/StudentProcess.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Keys = Constants::StoredSettings;
using Strings = std::vector<std::string>;

// A school: the teacher's device and a child's device, each with its own data folder (settings,
// signed-in session, mail outbox), sharing one embedded database file.
class OnboardingJourney : public Testing::SchoolJourney {
protected:
    // The body of this destructor runs before the folders below are destroyed, so the application
    // is closed while its settings and the database file still exist.
    ~OnboardingJourney() override { Close(); }
    // A start of the application on that device.
    void Launch(const Testing::TemporaryDataFolder& device)
    {
        // The first argument changes with the device and the second does not: two launches on
        // different devices have separate settings but read and write the same cloud.db.
        SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db");
    }

    // The database has a folder apart from both devices, so it belongs to neither. Googletest
    // builds a new fixture for each test, so no account or class passes from one test to another.
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

// One long road, because each part needs what the part before it stored: the sign-up gives the
// class code, the code lets the child in, and the child's choice is what her next launch has to
// remember.
TEST_F(OnboardingJourney, ATeacherSignsUpWithAClassSignsOutAndInAgainAndAChildJoinsTheClassOnTheirOwnDevice)
{
    Launch(teacherDevice);
    SignUp();
    Picture("03-dashboard-after-sign-up");
    // The ID and the code are copied out as strings because they outlive this session: they are
    // compared after the sign-out and typed on the other device.
    std::shared_ptr<Teacher> teacher = Shown<DashboardState>()->Teacher;
    const std::string teacherID = teacher->ID;
    // The classroom's ID is also the code a child types to join, and the key of the classroom
    // document.
    const std::string code = teacher->Classrooms.front()->ID;
    EXPECT_EQ(teacher->Name, "Claire");
    EXPECT_EQ(teacher->Email, "claire.dupont@ecole.fr");
    // Read from the store and not from the Teacher object, so this shows that the sign-up saved
    // the values and did not just keep them in memory.
    const Cloud::Map teacherDocument = Read(Doc(Constants::Database::TEACHERS_REF, teacherID));
    EXPECT_EQ(TextField(teacherDocument, "name"), "Claire");
    EXPECT_EQ(TextField(teacherDocument, "email"), "claire.dupont@ecole.fr");
    const Cloud::Map classroom = Read(Doc(Constants::Database::CLASSROOMS_REF, code));
    EXPECT_EQ(TextField(classroom, "name"), "CE1 Blue");
    EXPECT_EQ(TextField(classroom, "level"), "CE1");
    EXPECT_EQ(TextField(classroom, "teacher_id"), teacherID);

    // Signed out, the teacher comes back in with the address in other letters.
    SignOut();
    ToSignIn();
    // The account was made with the address in small letters. Reaching the same teacher ID below
    // shows that capitals in the address make no difference.
    TypeInto("SignInSubview/Content/Email", "CLAIRE.DUPONT@ECOLE.FR");
    TypeInto("SignInSubview/Content/Password", "sunflower");
    Picture("04-sign-in-filled");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    // The dashboard can be on show before its teacher is loaded, so both are waited for. The lines
    // after this one use Teacher without another check.
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>() && Shown<DashboardState>()->Teacher; }));
    teacher = Shown<DashboardState>()->Teacher;
    EXPECT_EQ(teacher->ID, teacherID);
    ASSERT_EQ(teacher->Classrooms.size(), 1u) << "a sign-in creates no class";
    EXPECT_EQ(TextField(Read(Doc(Constants::Database::TEACHERS_REF, teacherID)), "name"), "Claire");
    // This compares the objects and not their IDs: a dashboard still holding the classroom from
    // before the sign-out would fail here even though the code is the same.
    EXPECT_EQ(Shown<DashboardState>()->Classroom, teacher->Classrooms.front()) << "a new dashboard for the signed-in teacher";
    host->StepSeconds(1);
    // With no child in the class a popup is up at this point. The sign-in further down, made after
    // three children are added, expects none.
    TapPopup("OK");
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));

    // The class gets its children (the dashboard's work), read by the child's device.
    for (const auto& [id, name, surname] : {std::tuple{"s1", "Zoé", "Martin"}, {"s2", "Adam", "Petit"}, {"s3", "Lina", "Roux"}}) {
        // The IDs run s1 Zoé, s2 Adam, s3 Lina, so neither the order of writing nor the order of
        // IDs is the alphabetical one. The two list checks below can only pass if the names are
        // sorted.
        auto written = Doc(Constants::Database::CLASSROOMS_REF, code)
                           .Collection(Constants::Database::STUDENTS_REF)
                           .Document(id)
                           .Set({{"name", Cloud::Value(name)}, {"surname", Cloud::Value(surname)},
                                 {"grammatical_gender", Cloud::Value("feminine")}, {"id", Cloud::Value(id)}});
        // The write runs in the background and ends through the main thread, so that thread has to
        // be drained here. Each write is over before the next starts and before the teacher signs
        // out.
        ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return written.IsDone(); }));
    }

    // Signed in again, the teacher sees the class with its children at once, and nothing over it.
    SignOut();
    ToSignIn();
    TypeInto("SignInSubview/Content/Email", "claire.dupont@ecole.fr");
    TypeInto("SignInSubview/Content/Password", "sunflower");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>() && Shown<DashboardState>()->Teacher; }));
    // A second of frames gives a popup that is closing, or one that comes late, the time to do so
    // before the check that none is up.
    host->StepSeconds(1);
    EXPECT_FALSE(PopupOnShow()) << "the sign-in's loading popup is gone";
    Strings rows;
    const auto* dashboard = Shown<DashboardState>();
    // The names come from the rows the view has built, so the check covers what is drawn and not
    // just what was loaded.
    for (const StudentUI& row : dashboard->_view->_classOverviewSubview->ProgrammeOverview()->StudentUIs())
        rows.push_back(row.Student->Name);
    EXPECT_EQ(rows, (Strings{"Adam", "Lina", "Zoé"}));
    Picture("04b-dashboard-after-sign-in");

    // This folder has never been used, so the application finds no session or child in it and
    // starts with the choice of role.
    Launch(childDevice);
    WaitForRoleChoice();
    Picture("05-child-role-choice");
    ASSERT_TRUE(host->Tap("StudentButton"));
    host->Step();
    std::string lower = code;
    // The code is typed in small letters after a space, for example " k7mpq" for K7MPQ, and must
    // still find the class. The cast to unsigned char is needed because tolower is undefined for a
    // negative char.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    TypeIntoPopup(" " + lower);
    Picture("06-child-code");
    TapPopup(Upper("validate"));
    ASSERT_TRUE(WaitForPopupButton(Upper("refresh")));
    const Strings list = PopupTexts();
    // at() throws on an empty list, which fails the test plainly. The full comparison below also
    // fixes the order: title, children, then the two buttons.
    EXPECT_EQ(list.at(0), Text("authentication_who_are_you"));
    EXPECT_EQ(list, (Strings{Text("authentication_who_are_you"), "Adam Petit", "Lina Roux", "Zoé Martin", Upper("refresh"),
                             Upper("back")}))
        << "in name order";
    Picture("07-child-class-list");
    // Lina was written as s3, the ID that the device's settings must hold once she has confirmed.
    TapPopupText("Lina Roux");
    Picture("08-child-confirmation");
    TapPopup(Upper("yes"));
    // Her first arrival on the home takes her to her profile, to make the avatar she has not yet.
    ASSERT_TRUE(WaitForPopupButton(Upper("compris")));
    EXPECT_TRUE(Shows<ProfileState>());
    EXPECT_EQ(PopupTexts(), (Strings{Text("create_avatar_popup"), Upper("compris")}));
    Picture("09a-child-avatar-missing");
    // A failed ASSERT inside a helper ends only that helper. This wrapper ends the test as well,
    // so the steps below never run on a half-made avatar.
    ASSERT_NO_FATAL_FAILURE(MakeAvatar("09b-child-designer"));
    Picture("09c-child-profile-after-designer");
    ASSERT_TRUE(host->Tap("StudentTabBar/Tab1"));
    Slide();
    ASSERT_TRUE(Shows<HomeState>());
    EXPECT_FALSE(PopupOnShow()) << "she has an avatar now";
    Picture("09d-child-home");
    EXPECT_EQ(Shown<HomeState>()->Student->Fullname(), "Lina Roux");
    // The settings are those of the device launched last. The pair kept here, child and class, is
    // checked because the next launch must reach the home without asking for a code.
    EXPECT_EQ(Engine::Settings::GetString(Keys::STUDENT_ID), "s3");
    EXPECT_EQ(Engine::Settings::GetString(Keys::CLASSROOM_ID), code);

    // The next launch of the child's device goes straight to the home, and her avatar is hers.
    Launch(childDevice);
    ASSERT_TRUE(WaitFor([&] { return Shows<HomeState>(); }));
    // Her first visit to the home was sent on to the profile. Waiting a second longer and checking
    // again shows that this time she stays.
    host->StepSeconds(1);
    EXPECT_TRUE(Shows<HomeState>());
    EXPECT_FALSE(PopupOnShow());
    EXPECT_EQ(Shown<HomeState>()->Student->Fullname(), "Lina Roux");
    EXPECT_TRUE(Shown<HomeState>()->Student->IsAvatarCreated);
    // The flag says that there is an avatar and the index says which one, so the choices
    // themselves are shown to have survived the relaunch.
    EXPECT_EQ(Shown<HomeState>()->Student->AvatarChoices->HairIndex(), 1);

    // The teacher's device still has its teacher, and no child of its own.
    Launch(teacherDevice);
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>(); }));
    // The child's ID was stored in the other device's folder. Finding it here would mean that the
    // two devices share their settings.
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::STUDENT_ID));
}

// The first sign-up takes the address so that the second is refused. The sign-in at the end then
// shows that neither "Someone Else" nor "Second class" reached the account.
TEST_F(OnboardingJourney, AFailedSignUpSaysWhyAndALaterSignInNeitherRenamesNorAddsAClass)
{
    Launch(teacherDevice);
    SignUp();
    SignOut();
    ToSignIn();
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignUpButton"));
    Slide();
    TypeInto("SignUpSubview/Content/TeacherName", "Someone Else");
    TypeInto("SignUpSubview/Content/Email", "claire.dupont@ecole.fr");
    TypeInto("SignUpSubview/Content/Password", "another one");
    // Both password fields agree and the other fields are filled in, so the address already in use
    // is the one thing left to refuse.
    TypeInto("SignUpSubview/Content/ConfirmPassword", "another one");
    TypeInto("SignUpSubview/Content/ClassName", "Second class");
    ASSERT_TRUE(host->Tap("SignUpSubview/Content/ClassLevel"));
    // The list of levels opens in answer to the tap, so a frame has to pass before its first
    // option can be tapped.
    host->Step();
    ASSERT_TRUE(host->Tap("Option 0"));
    ASSERT_TRUE(host->Tap("SignUpSubview/Content/SignUpButton"));
    ASSERT_TRUE(WaitForPopupButton(Upper("back")));
    EXPECT_EQ(PopupTexts().front(), "The e-mail address is already in use by another account");
    Picture("13-sign-up-refused");
    TapPopup(Upper("back"));
    EXPECT_EQ(host->Find("SignUpSubview/Content/TeacherName")->GetComponent<SproutInputField>()->GetInputFieldText(),
              "Someone Else")
        << "left as typed";

    // The left button leads back to the sign-in form, and Slide lets the change of form finish
    // before anything is typed into it.
    ASSERT_TRUE(host->Tap("SignState/NavigationBar/LeftButton"));
    Slide();
    TypeInto("SignInSubview/Content/Email", "claire.dupont@ecole.fr");
    TypeInto("SignInSubview/Content/Password", "sunflower");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>() && Shown<DashboardState>()->Teacher; }));
    host->StepSeconds(1);
    const std::shared_ptr<Teacher> teacher = Shown<DashboardState>()->Teacher;
    EXPECT_EQ(teacher->Name, "Claire");
    // The first sign-up made one class. A refused sign-up that still saved its class would make
    // this 2.
    EXPECT_EQ(teacher->Classrooms.size(), 1u);
    EXPECT_EQ(TextField(Read(Doc(Constants::Database::TEACHERS_REF, teacher->ID)), "name"), "Claire");
}

// The reset is checked from both sides: the old password must be refused and the new one accepted.
// Either check alone would also pass if the reset had done something else, such as locking the
// account.
TEST_F(OnboardingJourney, AForgottenPasswordIsMailedToTheOutboxAndTheNewOneSignsIn)
{
    Launch(teacherDevice);
    SignUp();
    SignOut();
    ToSignIn();
    ASSERT_TRUE(host->Tap("SignInSubview/Content/ForgetPasswordButton"));
    host->Step();
    TypeIntoPopup("claire.dupont@ecole.fr");
    Picture("10-forgotten-password");
    TapPopup(Upper("continue"));
    ASSERT_TRUE(WaitForPopupButton(Text("done")));
    EXPECT_NE(std::find(PopupTexts().begin(), PopupTexts().end(), Text("forgot_password_response")), PopupTexts().end());
    Picture("11-reset-sent");
    TapPopup(Text("done"));

    // The message waits in the device's outbox with its one-time code.
    std::string token;
    // The whole outbox is searched again on each try, because the message may not be written yet
    // when the popup appears. A try that finds nothing returns false and the wait goes on.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(teacherDevice.Path() + "/outbox")) {
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), {});
            const std::size_t at = text.find("Your reset code: ");
            // The walk also yields directories, which have no text to search, so an entry counts
            // only if it is a regular file that holds the marker.
            if (entry.is_regular_file() && at != std::string::npos) {
                // The marker is 17 characters long, so with the marker at 40 the code starts at
                // 57, and if the next space or line end is at 63 its length is 63 - 40 - 17 = 6.
                // With nothing after the code the search gives npos, and substr then stops at the
                // end of the text.
                token = text.substr(at + 17, text.find_first_of("\r\n ", at + 17) - at - 17);
                return true;
            }
        }
        return false;
    }));
    // The teacher follows the mail, which sets the new password outside the application.
    auto reset = CloudClients::Auth()->ResetPassword(token, "tulips in spring");
    // Done means only that the call has ended, well or badly. The next line asks whether it
    // succeeded and prints the error if not.
    ASSERT_TRUE(WaitFor([&] { return reset.IsDone(); }));
    ASSERT_TRUE(reset.IsCompleted()) << reset.Error();

    TypeInto("SignInSubview/Content/Email", "claire.dupont@ecole.fr");
    TypeInto("SignInSubview/Content/Password", "sunflower");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    ASSERT_TRUE(WaitForPopupButton(Upper("back")));
    EXPECT_NE(std::find(PopupTexts().begin(), PopupTexts().end(), Text("sign_in_wrong_user_password")), PopupTexts().end())
        << "the old password no longer works";
    Picture("12-old-password-refused");
    TapPopup(Upper("back"));
    ASSERT_TRUE(host->Tap("SignInSubview/Content/Password"));
    // The field still holds "sunflower", nine letters, hence nine backspaces. With fewer, the new
    // password would be typed after what is left. The address needs no retyping.
    for (int i = 0; i < 9; ++i)
        host->PressKey(Engine::Key::Backspace);
    host->Type("tulips in spring");
    ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>() && Shown<DashboardState>()->Teacher; }));
    EXPECT_EQ(Shown<DashboardState>()->Teacher->Name, "Claire");
}

} // namespace

namespace {

using Sprout::Levels::EndLevelSpace::EndLevelState;
using Sprout::Levels::PreviewLevelSpace::PreviewLevelState;

// The child's side of the main road: a class made on the teacher's device, joined with its code on
// the child's, and the first module of the catalogue played through its End level.
class FirstModuleJourney : public OnboardingJourney {};

// The class and the child are written straight into the store, without a sign-up, so this test
// depends on the child's side alone. "teacher-1" is just a value in the classroom document, with
// no account behind it.
TEST_F(FirstModuleJourney, AChildJoinsWithTheCodeAndPlaysTheFirstModuleThroughItsEndLevel)
{
    const std::string code = "K7MPQ";
    // This launch is here for its connection to the shared database. No screen of the teacher's
    // device is used.
    Launch(teacherDevice);
    auto classroom = Doc(Constants::Database::CLASSROOMS_REF, code)
                         .Set({{"id", Cloud::Value(code)}, {"name", Cloud::Value("CE1 Blue")},
                               {"level", Cloud::Value("CE1")}, {"teacher_id", Cloud::Value("teacher-1")}});
    ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return classroom.IsDone(); }));
    auto child = Doc(Constants::Database::CLASSROOMS_REF, code)
                     .Collection(Constants::Database::STUDENTS_REF)
                     .Document("s1")
                     .Set({{"name", Cloud::Value("Lina")}, {"surname", Cloud::Value("Roux")},
                           {"grammatical_gender", Cloud::Value("feminine")}, {"id", Cloud::Value("s1")}});
    ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return child.IsDone(); }));

    // The service offers the first programme.
    auto appData = CloudClients::Database()
                       ->Collection(Constants::Database::APP_DATA_REF)
                       .Document(Engine::Device::PlatformName())
                       .Set({{"programs", Cloud::Value("P01")}});
    // The offer is stored under the platform's name and is settled before the child's device
    // starts, so her first load already finds the programme.
    ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return appData.IsDone(); }));

    Launch(childDevice);
    JoinClass(code, "Lina Roux");
    PlayFirstModule();
    Picture("module-3-home-after-the-module");

    // What the teacher's device will read: the module done, the next one open.
    const Cloud::Map first = Read(ModuleDocument(code, "s1", "theme01", "module01"));
    // at() throws when a field is missing. Asserting the count first turns that into a readable
    // failure.
    ASSERT_TRUE(first.count("completion_count"));
    EXPECT_EQ(first.at("completion_count"), Cloud::Value(1));
    EXPECT_EQ(first.at("is_in_progress"), Cloud::Value(false));
    EXPECT_EQ(first.at("progression"), Cloud::Value(3)) << "each Preview page moved it on once";
    ASSERT_TRUE(first.count("completion_date"));
    // The moment of completion differs on each run, so only the kind of value is checked.
    EXPECT_EQ(first.at("completion_date").Type(), Cloud::ValueType::Timestamp);
    EXPECT_EQ(Read(ModuleDocument(code, "s1", "theme01", "module02")).at("is_unlocked"), Cloud::Value(true));
}

// The whole main road: a teacher signs up with a class and adds the children on the dashboard; a
// child joins with the code and plays; the teacher's grid shows what the child did, and then, with
// the child's device in a process of its own, what the child does while the teacher watches.
class MainRoadJourney : public FirstModuleJourney {
protected:
    // The live queries opened so far have taken their first view of the store.
    void WaitUntilListening()
    {
        // The probe is opened after the queries under test, so its first snapshot is taken as the
        // sign that theirs have been served too. Its collection is empty, and the first snapshot
        // comes all the same.
        bool seen = false;
        auto probe = CloudClients::Database()->Collection("probe").Listen([&](const Cloud::QuerySnapshot&) { seen = true; });
        ASSERT_TRUE(WaitFor([&] { return seen; }));
        probe.Remove();
    }
};

TEST_F(MainRoadJourney, TheChildsProgressReachesTheTeachersGridWithoutAReload)
{
    // The service offers the first programme to both devices.
    Launch(teacherDevice);
    auto appData = CloudClients::Database()
                       ->Collection(Constants::Database::APP_DATA_REF)
                       .Document(Engine::Device::PlatformName())
                       .Set({{"programs", Cloud::Value("P01")}});
    ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return appData.IsDone(); }));
    // The first launch served only to write the offer. Starting again makes the application load
    // with the offer already in the store.
    Launch(teacherDevice);
    SignUp();
    AddStudent("Lina", "Roux");
    AddStudent("Adam", "Petit");
    ASSERT_NE(Grid(), nullptr);
    // Lina was added first but Adam comes first on the grid. In the comparisons of Progress below,
    // the first row is therefore Adam's and the second Lina's.
    EXPECT_EQ(Testing::GridReading::Names(*Grid()), (Strings{"Adam", "Lina"}));
    // A row has one letter for each module from the left: D for done, P for in progress. Row("DP")
    // is the first module done and the second under way, and Row("") is nothing started.
    EXPECT_EQ(Progress(), (Strings{Row(""), Row("")})) << "nothing done";
    const std::shared_ptr<Classroom> classroom = Shown<DashboardState>()->Classroom;
    const std::string code = classroom->ID;
    std::string lina;
    // The dashboard gave the children their IDs, so Lina's has to be looked up by name. The
    // separate process needs it to write to her document.
    for (const auto& student : classroom->Students)
        if (student->Name == "Lina")
            lina = student->ID;
    ASSERT_FALSE(lina.empty());

    Launch(childDevice);
    JoinClass(code, "Lina Roux");
    PlayFirstModule();

    // The teacher opens the dashboard again: Lina's first module is done, nobody else's.
    Launch(teacherDevice);
    // The grid fills in as the data arrives, so the wait compares it again and again. On failure
    // the last state of the grid is printed.
    ASSERT_TRUE(WaitFor([&] { return Progress() == Strings{Row(""), Row("D")}; })) << ::testing::PrintToString(Progress());
    ASSERT_TRUE(WaitFor([&] {
        const LoadingController* loading = app->Scene().FindObjectOfType<LoadingController>(true);
        return loading && !loading->IsShown();
    }));
    // Without this, the write below could fall before a query's first view and arrive as part of
    // the first load. The test would then pass without any live update.
    WaitUntilListening();

    // Lina goes on playing on her own device while the teacher watches.
    Testing::StudentProcess device(school.Path() + "/cloud.db");
    ASSERT_TRUE(device.IsRunning());
    const std::string second = ModuleDocument(code, lina, "theme01", "module02").Path();
    const DashboardState* watching = Shown<DashboardState>();
    // Holding the teacher here keeps the object alive, so a newly loaded one could not get the
    // same address and pass for it in the last check.
    const std::shared_ptr<Teacher> loaded = watching->Teacher;
    EXPECT_EQ(device.Write(second, "is_in_progress", "true"), "ok");
    ASSERT_TRUE(WaitFor([&] { return Progress() == Strings{Row(""), Row("DP")}; })) << ::testing::PrintToString(Progress());
    Picture("main-road-live-grid");
    // is_in_progress is still true from the write before, so the step from P to D also shows that
    // a completion counts for more than the progress mark.
    EXPECT_EQ(device.Write(second, "completion_count", "1"), "ok");
    ASSERT_TRUE(WaitFor([&] { return Progress() == Strings{Row(""), Row("DD")}; })) << ::testing::PrintToString(Progress());
    EXPECT_EQ(Shown<DashboardState>(), watching);
    EXPECT_EQ(Shown<DashboardState>()->Teacher, loaded) << "nothing was loaded again";
}

} // namespace

namespace {

using Sprout::Levels::MultipleChoicesLevelSpace::ChoiceWrapper;
using Sprout::Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelState;
using Sprout::Levels::PreviewLevelSpace::PreviewLevelState;
using Sprout::Levels::QuizLevelSpace::QuizLevelState;
using Sprout::Levels::YNLevelSpace::YNLevelState;

// The module about helping a friend holds one level of each question type: a child plays it from
// her code login to its End, and the module document holds every answer for her teacher.
class QuestionModuleJourney : public FirstModuleJourney {
protected:
    // On the teacher's device: a class with one child, Lina, the first programme offered, and the
    // module about helping a friend open (the one before it was finished on another day).
    void PrepareTheClass(const std::string& code)
    {
        Launch(teacherDevice);
        ClassWithLina(code);
        // The module document lies in a collection under its theme, and the theme in one under its
        // programme. Parent() taken twice therefore climbs from one document to the next: module02
        // to theme02, then theme02 to its programme.
        const Cloud::DocumentReference module = ModuleDocument(code, "s1", "theme02", "module02");
        const Cloud::DocumentReference theme = *module.Parent().Parent();
        Write(*theme.Parent().Parent(), {{"id", Cloud::Value("programme01")}});
        Write(theme, {{"id", Cloud::Value("theme02")}});
        // The unlocked mark lets the child open this module without first playing the one before
        // it.
        Write(module, {{"id", Cloud::Value("module02")}, {"is_unlocked", Cloud::Value(true)}});
    }
    // Asks the current level for its rows on each call, because the next question brings other
    // rows. A reference kept from one question to the next might no longer match the screen.
    const std::vector<ChoiceWrapper*>& Rows() { return Reach<MultipleChoicesLevelState>().GetGameController()->ChoiceWrappers(); }
    // Rows count from 0, as in the stored answers: ticking rows 0 and 1 is kept as "0,1". The
    // bound is checked first because indexing past the end is undefined.
    void Tick(std::size_t row)
    {
        ASSERT_LT(row, Rows().size());
        ASSERT_TRUE(host->Tap(Rows()[row]->Object()));
        host->Step();
    }
    // The same button confirms the ticked rows and, after a correction, leaves the view of the
    // right answers, so the test uses this method for both.
    void ContinueChoices()
    {
        ASSERT_TRUE(host->Tap(Reach<MultipleChoicesLevelState>()._view->_gameSubview->_continueButton->Object()));
        host->Step();
    }
    Strings RowTexts()
    {
        Strings texts;
        for (ChoiceWrapper* row : Rows())
            texts.push_back(row->_label->Text());
        return texts;
    }
};

// The levels follow each other in a fixed order and each adds to the same module document, so the
// final read can check all the answers together.
TEST_F(QuestionModuleJourney, AChildPlaysPreviewYesNoMultipleChoicesQuizAndEndAndHerAnswersAreKept)
{
    const std::string code = "K7MPQ";
    ASSERT_NO_FATAL_FAILURE(PrepareTheClass(code));
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(OpenModule("Caring for others", "Helping a friend"));
    TapPopup(Text("continue")); // the module's information popup
    Slide();

    // An information page, then an opinion earning drops.
    ASSERT_TRUE(host->Tap(Reach<PreviewLevelState>()._view->_continueButton->Object()));
    Slide();
    YNLevelState& yesNo = Reach<YNLevelState>();
    EXPECT_EQ(Title(yesNo), "And you?");
    // Yes is kept as "1" under level02 and earns the first 3 drops of the total.
    ASSERT_TRUE(host->Tap(yesNo._view->_gameSubview->_yesIconButton->Object()));
    ASSERT_TRUE(PopupSays("Well done! You earned 3 drops."));
    TapPopup(Upper("continue"));
    Slide();

    // Opinions: the two helpful rows, then the drops for answering.
    MultipleChoicesLevelState& opinions = Reach<MultipleChoicesLevelState>();
    EXPECT_EQ(Title(opinions), "Your friend falls in the playground. What do you do?");
    EXPECT_EQ(RowTexts(), (Strings{"I help my friend get up.", "I go and tell an adult.", "I laugh.", "I keep on playing."}));
    Picture("questions-1-choices");
    Tick(0);
    Tick(1);
    Picture("questions-2-choices-ticked");
    ContinueChoices();
    ASSERT_TRUE(PopupSays("You earned 5 drops by answering."));
    Picture("questions-3-choices-points");
    TapPopup(Upper("continue"));
    Slide();

    // The page after it answers her choice.
    PreviewLevelState& answer = Reach<PreviewLevelState>();
    // This title is the reply to the two helpful rows ticked on the level before, so it depends on
    // Tick(0) and Tick(1) above.
    EXPECT_EQ(Title(answer), "YOU ARE A REAL FRIEND");
    Picture("questions-4-preview-answers-the-choice");
    ASSERT_TRUE(host->Tap(answer._view->_continueButton->Object()));
    Slide();

    // Corrected questions: one wrong row shows the right ones, then a one-tap question explained.
    Reach<MultipleChoicesLevelState>();
    EXPECT_EQ(Title(Reach<MultipleChoicesLevelState>()), "Which of these help a sad friend?");
    Tick(0);
    // Rows 0 and 2 are right, so this answer has one right and one wrong row. That is what brings
    // the "Good start!" message and the correction view.
    Tick(1);
    ContinueChoices();
    ASSERT_TRUE(PopupSays("Good start! Look at the right answers."));
    Picture("questions-5-correction-popup");
    TapPopup(Upper("continue"));
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    EXPECT_EQ(Title(Reach<MultipleChoicesLevelState>()), "The right answers");
    std::vector<bool> marks;
    for (ChoiceWrapper* row : Rows())
        marks.push_back(row->IsMarkShown());
    // The marks show the right rows and not the ticked ones: row 1 was ticked and has none, row 2
    // was not and has one.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
    Picture("questions-6-correction-view");
    ContinueChoices();
    EXPECT_EQ(Title(Reach<MultipleChoicesLevelState>()), "Your friend has no snack. What is kind?");
    // A question with one answer is settled by tapping the row, so the continue button is hidden
    // and no ContinueChoices follows the tick.
    EXPECT_FALSE(Reach<MultipleChoicesLevelState>()._view->_gameSubview->_continueButton->Object().ActiveSelf());
    Picture("questions-7-one-answer");
    Tick(0);
    ASSERT_TRUE(PopupSays("Sharing, even a little, shows your friend that you care."));
    Picture("questions-8-explanation");
    TapPopup(Upper("continue"));
    // The drops come once, after the last question of the level, and not after the correction
    // above: 2 drops for both questions.
    ASSERT_TRUE(PopupSays("You earned 2 drops by answering."));
    TapPopup(Upper("continue"));
    Slide();

    // Her own idea, typed.
    QuizLevelState& quiz = Reach<QuizLevelState>();
    ASSERT_TRUE(host->Tap(quiz._view->_rows.at(0)->_inputField->Object()));
    host->Type("I play with Sam");
    ASSERT_TRUE(host->Tap(quiz._view->_continueButton->Object()));
    ASSERT_TRUE(PopupSays("Thank you for your idea! You earned 5 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("questions-9-end"));

    // What her teacher's device reads: every answer, the drops and the teacher's score.
    const Cloud::Map module = Read(ModuleDocument(code, "s1", "theme02", "module02"));
    // Stored answers are an array with one text for each question, the ticked rows joined by
    // commas. Level 5 had two questions, hence "0,1" and "0".
    auto strings = [](const Strings& values) {
        Cloud::Array array;
        for (const std::string& value : values)
            array.emplace_back(value);
        return Cloud::Value(array);
    };
    EXPECT_EQ(module.at("level02"), strings({"1"}));
    EXPECT_EQ(module.at("level03"), strings({"0,1"}));
    EXPECT_EQ(module.at("level05"), strings({"0,1", "0"}));
    EXPECT_EQ(module.at("level06_answers"), strings({"I play with Sam"}));
    // In order of play: 3 for the yes, 5 for the opinions, 2 for the corrected questions and 5 for
    // the idea, 15 in all.
    EXPECT_EQ(module.at("points"), Cloud::Value(3 + 5 + 2 + 5));
    EXPECT_EQ(module.at("teacher_score"), Cloud::Value(1 + 2 + 1)) << "the drops popup, the helpful rows, the idea";
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(1));
    // Six levels come before the End: two pages, the yes or no, two sets of choices and the typed
    // idea. The End itself does not count.
    EXPECT_EQ(module.at("progression"), Cloud::Value(6));
}

} // namespace
