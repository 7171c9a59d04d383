/*
 * Plays the role choice and the class code login the way a child would, with taps and key presses,
 * against a database holding two small classes. A typed code is looked up and leads to the list of
 * children, then to a confirmation; a yes stores the ids, announces the student and requests the
 * home. The tests follow that path and its exits: back, refresh, a class without children, and
 * wrong codes with the wait they cause. Lookups end later than the tap that starts them, so
 * helpers step the app until the answer is there. Several tests also compare the analytics events
 * in the order they were sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouController.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/StateController.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/ScrollRect.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SchoolSceneTest.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

// The role choice on a device of a school whose database holds one class, "K7M2P", of three
// children, none of whom has made an avatar yet, and one class without children.
class AuthenticationStateTest : public Testing::SchoolSceneTest {
protected:
    AuthenticationStateTest()
    {
        Write("classrooms/K7M2P", {{"id", "K7M2P"}, {"name", "CE1 Blue"}, {"level", "CE1"}, {"teacher_id", "t1"}});
        // The names are written out of order on purpose, Zoé before Adam and Lina, so that the
        // sorting of the list can be seen.
        Write("classrooms/K7M2P/students/s1", Child("Zoé", "Martin", "feminine"));
        Write("classrooms/K7M2P/students/s2", Child("Adam", "Petit", "masculine"));
        Write("classrooms/K7M2P/students/s3", Child("Lina", "Roux", "feminine"));
        Write("classrooms/EMPTY", {{"id", "EMPTY"}, {"name", "Nobody yet"}, {"level", "CP"}, {"teacher_id", "t1"}});
        // Subscribed before the screen is shown, so that no early request or announcement is
        // missed.
        tabs = app->Channels().TabBarEventChannel.OnStudentTab1Requested.Subscribe(
            [this](Animation animation) { homeRequests.push_back(animation); });
        students = app->Channels().StudentEventChannel.OnStudentChanged.Subscribe(
            [this](const std::shared_ptr<Student>& student) { announced = student; });
        // A fatal ASSERT returns from its function and cannot be used in a constructor, hence
        // EXPECT here.
        EXPECT_TRUE(app->ShowScreen("AuthenticationState"));
        host->Step(2);
    }

    static Cloud::Map Child(const char* name, const char* surname, const char* gender)
    {
        return {{"name", name}, {"surname", surname}, {"grammatical_gender", gender}};
    }
    void Write(const std::string& path, const Cloud::Map& fields)
    {
        // The path has to name a document, so it needs an even number of parts and at least two.
        // classrooms/K7M2P/students/s1 becomes four parts: the first two open the class, and the
        // loop further down opens s1 in its students collection.
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            const std::size_t slash = path.find('/', start);
            // Without a further slash the length is npos, and substr then takes the rest of the
            // path.
            parts.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        Cloud::DocumentReference document = database->Collection(parts[0]).Document(parts[1]);
        for (std::size_t i = 2; i + 1 < parts.size(); i += 2)
            document = document.Collection(parts[i]).Document(parts[i + 1]);
        auto written = document.Set(fields);
        // The write ends asynchronously and needs the main thread's queue to run. Waiting here
        // makes sure a later lookup finds the document. A failed ASSERT leaves this helper only,
        // and the test goes on.
        ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return written.IsDone(); }));
    }

    // The row of the popup showing that text, searched in its scroll area too.
    Engine::SceneObject* Row(const std::string& text) const
    {
        // Rows are compared in order and the first match wins; a row with a scroll area is
        // compared itself before its content is searched. No match gives null, which TapRow
        // reports with the text it looked for.
        for (Engine::SceneObject* row : Rows()) {
            if (TextOf(*row) == text)
                return row;
            if (auto* scroll = row->GetComponent<Engine::ScrollRect>()) {
                for (Engine::SceneObject* inner : Rows(scroll->Content())) {
                    if (TextOf(*inner) == text)
                        return inner;
                }
            }
        }
        return nullptr;
    }
    void TapRow(const std::string& text)
    {
        Engine::SceneObject* row = Row(text);
        ASSERT_NE(row, nullptr) << text << " is not on show";
        host->Tap(*row);
        host->Step();
    }
    Strings ListedStudents() const
    {
        // The first row with a scroll area is taken as the class list. A popup without one gives
        // an empty result, which the tests use as the sign that the list has not arrived yet.
        for (Engine::SceneObject* row : Rows()) {
            if (auto* scroll = row->GetComponent<Engine::ScrollRect>())
                return RowTexts(scroll->Content());
        }
        return {};
    }
    // The student button (unless its popup shows already), then the code as typed over the one
    // offered, then validate.
    void TypeCode(const std::string& typed)
    {
        // After a wrong code and a step back the popup is still open, and the student button lies
        // beneath it.
        if (!Shown()) {
            ASSERT_TRUE(host->Tap("StudentButton"));
            host->Step();
        }
        // The code field is the third row of the popup, and CodeFieldText counts on the same
        // place. A popup with fewer rows makes at() throw instead of reading past the end.
        host->Tap(*Rows().at(2));
        host->PressKey(Engine::Key::End);
        // The size is read once and counts bytes, so an accented code gets more presses than it
        // has letters: ÉCOLE is five letters but six bytes in UTF-8. The extra presses find
        // nothing left to delete.
        for (std::size_t i = CodeFieldText().size(); i > 0; --i)
            host->PressKey(Engine::Key::Backspace);
        host->Type(typed);
        TapRow(Upper("validate"));
    }
    // The same, waiting for the answer.
    void EnterCode(const std::string& typed)
    {
        TypeCode(typed);
        // The spinner also covers the wait imposed after wrong codes, so this returns only once
        // the lookup has been answered.
        ASSERT_TRUE(StepUntil([this] { return !SpinnerShown(); }));
        host->Step();
    }
    std::string CodeFieldText() const
    {
        const auto* field = Rows().at(2)->GetComponentInChildren<SproutInputField>(true);
        return field ? field->GetInputFieldText() : std::string();
    }

    // Held as members so that the handlers, which write into the fields below, stay connected for
    // the whole test.
    Engine::Subscription tabs;
    Engine::Subscription students;
    std::vector<Animation> homeRequests;
    std::shared_ptr<Student> announced;
};

TEST_F(AuthenticationStateTest, TheRoleChoiceOffersTwoLargeButtonsAndNoDeveloperButton)
{
    Picture("onboarding-01-role-choice");
    EXPECT_EQ(host->ReadText("NavigationBar/Title"), Upper("authentication_title"));
    for (const char* button : {"TeacherButton", "StudentButton"}) {
        Engine::SceneObject* object = host->Find(button);
        ASSERT_NE(object, nullptr) << button;
        EXPECT_GE(object->Rect().WorldRect().height, 120.0f) << button;
    }
    EXPECT_EQ(host->Find("DeveloperButton"), nullptr) << "a normal run has no developer button";

    ASSERT_TRUE(host->Tap("TeacherButton"));
    // Steps past the whole transition with a tenth of a second to spare, so that SignState is up
    // and its display event is among those sent.
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("SignState"), nullptr);
    EXPECT_EQ(Testing::SentEventNames(),
              (Strings{"authentication_state_display", "authentication_state_teacher", "sign_state_display"}));
}

TEST_F(AuthenticationStateTest, OnlyADebugRunKeepsTheDeveloperButton)
{
    // Remembers the static flag before it is changed and puts it back when the test ends, even
    // after a failed assertion; otherwise later tests would run as debug runs.
    const Testing::ScopedRestore restore(AnalyticsPlugin::LogEvent::IsDebugEnabled);
    AnalyticsPlugin::LogEvent::IsDebugEnabled = true;
    // A new role choice, made in the debug run.
    ASSERT_TRUE(app->ShowScreen("SignState"));
    // The fixture has already made a role choice with the flag off. Without emptying the pool that
    // one could be shown again, still without its developer button.
    app->Channels().StateEventChannel.ClearPool();
    ASSERT_TRUE(app->ShowScreen("AuthenticationState"));
    host->Step(2);
    ASSERT_NE(host->Find("DeveloperButton"), nullptr);
    ASSERT_TRUE(host->Tap("DeveloperButton"));
    host->Step();
    EXPECT_FALSE(Shown()) << "it opens nothing";
}

TEST_F(AuthenticationStateTest, AChildTypesTheCodeAsTheyLikePicksTheirNameAndIsRemembered)
{
    ASSERT_TRUE(host->Tap("StudentButton"));
    host->Step();
    Picture("onboarding-02-code");
    // Blanks around the code and lower case are accepted: this finds the class whose id is K7M2P.
    EnterCode(" k7m2p ");
    EXPECT_EQ(TextOf(*Rows().at(0)), Text("authentication_who_are_you"));
    EXPECT_EQ(ListedStudents(), (Strings{"Adam Petit", "Lina Roux", "Zoé Martin"})) << "in the order of their names";
    Picture("onboarding-03-class-list");

    TapRow("Lina Roux");
    EXPECT_EQ(TextOf(*Rows().at(0)), Text("authentication_student_confirmation"));
    Picture("onboarding-04-confirmation");
    TapRow(Upper("back"));
    EXPECT_EQ(ListedStudents(), (Strings{"Adam Petit", "Lina Roux", "Zoé Martin"})) << "the same list, not read again";

    TapRow("Lina Roux");
    TapRow(Upper("yes"));
    // The login's popups are gone and the home, on its first appearance, sends her to her profile
    // to make her avatar.
    ASSERT_TRUE(Shown());
    EXPECT_EQ(RowTexts(), (Strings{Text("create_avatar_popup"), Upper("compris")}));
    EXPECT_NE(dynamic_cast<ProfileState*>(app->Controller().ActiveState()), nullptr);
    // What is stored are the ids of the documents, s3 for Lina and the class id in its normalised
    // form, not as it was typed.
    EXPECT_EQ(Engine::Settings::GetString(Constants::StoredSettings::STUDENT_ID), "s3");
    EXPECT_EQ(Engine::Settings::GetString(Constants::StoredSettings::CLASSROOM_ID), "K7M2P");
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->Fullname(), "Lina Roux");
    EXPECT_EQ(homeRequests, (std::vector<Animation>{Animation::None}));
    // The list was shown twice but there is a single code attempt, which proves that going back
    // from the confirmation did not read the class again. The selection event comes twice because
    // Lina was tapped twice.
    EXPECT_EQ(Testing::SentEventNames(),
              (Strings{"authentication_state_display", "authentication_state_student", "authentication_state_class_code_attempt",
                       "authentication_state_class_code_success", "authentication_state_choose_student_selection",
                       "authentication_state_choose_student_selection", "authentication_state_choose_student_success",
                       "home_state_display", "profile_state_display"}));
    TapRow(Upper("compris"));
    EXPECT_FALSE(Shown());
}

// The code popup from the keyboard: Tab stays within it in reading order, Escape goes back,
// Enter in the field looks the code up.
TEST_F(AuthenticationStateTest, TheCodePopupIsAnsweredFromTheKeyboard)
{
    // Gives a word instead of null when nothing is selected, so that a failed comparison of the
    // order stays readable.
    auto focused = [] {
        const Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelected();
        return selected ? selected->Name() : std::string("nothing");
    };
    Strings order;
    for (int i = 0; i < 3; ++i) {
        host->PressKey(Engine::Key::Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (Strings{"TeacherButton", "StudentButton", "TeacherButton"})) << "the hidden back button is left out";
    // After three tabs the focus is on TeacherButton. This moves it to StudentButton, which Enter
    // then presses.
    host->PressKey(Engine::Key::Tab, true);
    host->PressKey(Engine::Key::Enter);
    // Being shown is not enough: the popup must also block touches before it counts as ready for
    // the keys that follow.
    ASSERT_TRUE(StepUntil([this] { return Shown() && Group().BlocksRaycasts(); }));
    const auto* codeField = Rows().at(2)->GetComponentInChildren<SproutInputField>(true);
    ASSERT_NE(codeField, nullptr);
    const Engine::SceneObject* field = &codeField->Object();
    order.clear();
    // Three places can take the focus, so the fourth press shows that it comes round to the code
    // again instead of leaving the popup.
    for (int i = 0; i < 4; ++i) {
        host->PressKey(Engine::Key::Tab);
        const Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelected();
        // The selected object may be the input field or something inside it; both count as the
        // code. Anything else is named by its text.
        order.push_back(!selected ? "nothing" : selected->IsDescendantOf(field) || selected == field ? "code" : TextOf(*selected));
    }
    EXPECT_EQ(order, (Strings{"code", Upper("validate"), Upper("back"), "code"})) << "nothing under the popup";
    Picture("onboarding-05-code-keyboard");
    host->Type("k7m2p");
    host->PressKey(Engine::Key::Escape);
    EXPECT_FALSE(Shown());

    ASSERT_TRUE(host->Tap("StudentButton"));
    ASSERT_TRUE(StepUntil([this] { return Shown() && Group().BlocksRaycasts(); }));
    // The code was typed as k7m2p and comes back in capitals, so the normalised form is what is
    // kept.
    EXPECT_EQ(CodeFieldText(), "K7M2P") << "what was typed before Escape is offered again";
    // A new popup starts without the focus on the code, so one Tab goes there. Enter in the field
    // then starts the lookup without the validate button.
    host->PressKey(Engine::Key::Tab);
    host->PressKey(Engine::Key::Enter);
    ASSERT_TRUE(StepUntil([this] { return !ListedStudents().empty(); }));
    EXPECT_EQ(ListedStudents(), (Strings{"Adam Petit", "Lina Roux", "Zoé Martin"}));
    EXPECT_EQ(Testing::SentEventNames(),
              (Strings{"authentication_state_display", "authentication_state_student", "authentication_state_class_code_back",
                       "authentication_state_student", "authentication_state_class_code_attempt",
                       "authentication_state_class_code_success"}));
}

TEST_F(AuthenticationStateTest, AChildWhoHasAnAvatarLandsOnTheHomeWithoutAPopup)
{
    // Written again under the same id before the code is entered, because the children are read
    // along with the class.
    Cloud::Map lina = Child("Lina", "Roux", "feminine");
    lina["is_avatar_created"] = true;
    Write("classrooms/K7M2P/students/s3", lina);
    EnterCode("K7M2P");
    TapRow("Lina Roux");
    TapRow(Upper("yes"));
    host->Step(2);
    ASSERT_NE(announced, nullptr);
    EXPECT_TRUE(announced->IsAvatarCreated);
    EXPECT_FALSE(Shown()) << ::testing::PrintToString(RowTexts());
    // Being last, the home's event shows that no visit to the profile followed, unlike for a child
    // without an avatar.
    EXPECT_EQ(Testing::SentEventNames().back(), "home_state_display");
}

TEST_F(AuthenticationStateTest, RefreshReadsTheClassAgain)
{
    EnterCode("K7M2P");
    // Added after the class was read, so Bilal can only show up if refresh asks the database
    // again.
    Write("classrooms/K7M2P/students/s4", Child("Bilal", "Diallo", "masculine"));
    TapRow(Upper("refresh"));
    ASSERT_TRUE(StepUntil([this] { return !SpinnerShown() && !ListedStudents().empty(); }));
    EXPECT_EQ(ListedStudents(), (Strings{"Adam Petit", "Bilal Diallo", "Lina Roux", "Zoé Martin"}));
    const Strings events = Testing::SentEventNames();
    // Only the tail is compared. After its own event, refresh sends those of an ordinary lookup.
    EXPECT_EQ(Strings(events.end() - 3, events.end()),
              (Strings{"authentication_state_choose_student_refresh", "authentication_state_class_code_attempt",
                       "authentication_state_class_code_success"}));
}

// Every code that leads nowhere gets the same kind answer, which tells nothing of near codes, and
// the way back to the code as it was typed.
TEST_F(AuthenticationStateTest, WrongCodesAllGetTheSameKindAnswer)
{
    // Besides blanks and near misses there is K7/M2, whose slash would separate parts in a
    // database path, and a code with a letter outside ASCII.
    for (const char* typed : {"", "   ", "K7M2Q", "K7M2", "K7M2PP", "K7/M2", "ÉCOLE"}) {
        SCOPED_TRACE(std::string("typed '") + typed + "'");
        EnterCode(typed);
        EXPECT_EQ(RowTexts(), (Strings{Text("authentication_classroom_id_invalid"), Upper("back")}));
        TapRow(Upper("back"));
        EXPECT_EQ(TextOf(*Rows().at(0)), Text("authentication_classroom_id_title")) << "back to the code";
        // The expected value comes from the controller's own function, so this checks that the
        // field agrees with it and not the normalising itself.
        EXPECT_EQ(CodeFieldText(), WhoAreYouController::NormalizedCode(typed)) << "with the code typed last";
        TapRow(Upper("back"));
        EXPECT_FALSE(Shown());
        Picture("onboarding-05-wrong-code");
    }
    EXPECT_TRUE(Engine::Settings::GetString(Constants::StoredSettings::STUDENT_ID).empty());
}

TEST_F(AuthenticationStateTest, WrongCodesInARowMakeTheNextLookupWait)
{
    // The wait doubles with each wrong code in a row, 1, 2, then 4 seconds, up to a ceiling.
    // Without the ceiling, 40 failures would mean 2 to the power of 39 seconds.
    EXPECT_FLOAT_EQ(WhoAreYouController::WaitAfterFailures(0), 0);
    EXPECT_FLOAT_EQ(WhoAreYouController::WaitAfterFailures(1), 1);
    EXPECT_FLOAT_EQ(WhoAreYouController::WaitAfterFailures(3), 4);
    EXPECT_FLOAT_EQ(WhoAreYouController::WaitAfterFailures(40), WhoAreYouController::MaximumWaitSeconds);

    EnterCode("AAAAA");
    TapRow(Upper("back"));
    EnterCode("BBBBB");
    TapRow(Upper("back"));
    // This second back closes the code popup, so the count of wrong codes has to survive its
    // closing.
    TapRow(Upper("back"));
    // Two wrong codes: the right one is looked up after two seconds only.
    TypeCode("K7M2P");
    // One and a half seconds lies between the wait for one failure, 1, and for two, 2. A spinner
    // still turning proves that both were counted.
    host->StepSeconds(1.5f);
    EXPECT_TRUE(SpinnerShown()) << "still waiting";
    ASSERT_TRUE(StepUntil([this] { return !ListedStudents().empty(); }));
    // Found: the count starts over.
    TapRow(Upper("refresh"));
    ASSERT_TRUE(StepUntil([this] { return !ListedStudents().empty(); }));
    // A few more steps would reveal a lookup still waiting; with the count back at zero there must
    // be none.
    host->Step(3);
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(AuthenticationStateTest, AClassWithoutChildrenOnlyOffersTheWayBack)
{
    EnterCode("empty");
    EXPECT_EQ(RowTexts(), (Strings{"", Upper("back")}));
    // Back closes the popup here, whereas after a wrong code it leads to the code field again.
    TapRow(Upper("back"));
    EXPECT_FALSE(Shown());
    const Strings events = Testing::SentEventNames();
    // Finding the class counts as a success even with nobody in it; the empty class is reported by
    // a second event.
    EXPECT_EQ(Strings(events.end() - 2, events.end()),
              (Strings{"authentication_state_class_code_success", "authentication_state_class_empty"}));
}

} // namespace
