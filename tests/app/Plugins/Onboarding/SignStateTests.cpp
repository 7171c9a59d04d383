/*
 * Drives the sign-in and sign-up screen through taps, typing and key presses on a test host, then
 * reads back the fields, the popup, the sent event names and, for a password reset, the mail
 * written to disk. The fixture creates one account, signs it out and opens the screen, so each
 * test starts on the sign-in half with nobody signed in. Frames advance only when the host is
 * stepped: a slide between halves needs the whole transition time, and an answer from the service
 * needs StepUntil before Error() is read. Error() reads the first row of the popup, so it depends
 * on the order in which popups lay out their rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/StateController.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/SchoolSceneTest.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

// The sign screen on a device of a school whose accounts hold one teacher.
class SignStateTest : public Testing::SchoolSceneTest {
protected:
    // Creating the account takes several frames, so it is stepped to its end before SignOut. The
    // sign-out leaves CurrentUser empty, which the keyboard sign-up test relies on when it waits
    // for a user to appear.
    SignStateTest()
    {
        auto created = auth->CreateUserWithEmail("Claire.Dupont@ecole.fr", "sunflower");
        EXPECT_TRUE(StepUntil([&] { return created.IsDone(); }));
        auth->SignOut();
        EXPECT_TRUE(app->ShowScreen("SignState"));
        host->Step(2);
    }

    // An empty text leaves the field untouched, neither tapped nor focused, so a table row can say
    // "not filled in" with "".
    void Fill(const std::string& field, const std::string& text)
    {
        if (text.empty())
            return;
        TypeInto(field, text);
    }
    // Steps a single frame after the tap, so on return the answer may still be pending and the
    // caller has to wait for it. An ASSERT that fails in here leaves this helper but not the test
    // that called it.
    void SignIn(const std::string& email, const std::string& password)
    {
        Fill("SignInSubview/Content/Email", email);
        Fill("SignInSubview/Content/Password", password);
        ASSERT_TRUE(host->Tap("SignInSubview/Content/SignInButton"));
        host->Step();
    }
    void ToSignUp()
    {
        ASSERT_TRUE(host->Tap("SignInSubview/Content/SignUpButton"));
        // The extra 0.1 s carries the clock past the end of the slide. Stopping earlier could
        // leave both halves present, and the tests expect the one left behind to be gone.
        host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    }
    std::string FieldText(const std::string& path) const
    {
        Engine::SceneObject* object = host->Find(path);
        // A missing object gives "(none)", so a wrong path fails the comparison with a readable
        // value instead of dereferencing null.
        return object ? object->GetComponent<SproutInputField>()->GetInputFieldText() : "(none)";
    }
    void ChooseLevel(int option)
    {
        // Sets the option by its zero-based index without opening the list; the keyboard test is
        // the one that goes through the list itself.
        host->Find("SignUpSubview/Content/ClassLevel")->GetComponent<SproutDropdown>()->_dropdown->SetValue(option);
    }
    // The text the error popup shows; empty when none shows.
    std::string Error() const
    {
        // The spinner counts as a shown popup too, so without the second check a wait for an error
        // would end while the request is still running.
        if (!Shown() || SpinnerShown())
            return {};
        return TextOf(*Rows().at(0));
    }
};

TEST_F(SignStateTest, TheHalvesSlideAndTheBackButtonsLeadHomeWards)
{
    Picture("onboarding-10-sign-in");
    EXPECT_EQ(host->ReadText("NavigationBar/Title"), Upper("authentication_title"));
    ToSignUp();
    EXPECT_NE(host->Find("SignUpSubview"), nullptr);
    EXPECT_EQ(host->Find("SignInSubview"), nullptr);
    Picture("onboarding-11-sign-up");
    ASSERT_TRUE(host->Tap("SignState/NavigationBar/LeftButton"));
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("SignInSubview"), nullptr) << "back from the sign-up half is the sign-in half";
    ASSERT_TRUE(host->Tap("SignState/NavigationBar/LeftButton"));
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("AuthenticationState"), nullptr);
    // The whole list is compared, so an additional event fails too: coming back to the sign-in
    // half sends the back event but no second "sign_state_display".
    EXPECT_EQ(Testing::SentEventNames(), (Strings{"sign_state_display", "sign_state_sign_up", "sign_state_sign_up_view_back",
                                                  "sign_state_back", "authentication_state_display"}));
}

// The sign-in half is short enough to stand whole, with no scrolling, on a phone, a tablet held
// upright and in a desktop window.
TEST_F(SignStateTest, TheSignInHalfIsWholeInEveryWindowShape)
{
    const auto* column = host->Find("SignInSubview")->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(column, nullptr);
    for (auto [width, height] : {std::pair{540, 960}, {768, 1024}, {800, 500}}) {
        app->Canvas().SetScreenSize(width, height);
        // The new size has to go through a layout pass before the hidden amounts are read,
        // otherwise they would describe the previous window.
        host->Step(2);
        const Engine::ScrollRect::Beyond beyond = column->HiddenBeyond();
        EXPECT_EQ(beyond.top + beyond.bottom, 0) << width << " x " << height;
    }
}

// Only the first failing check is told, in its own popup, and nothing reaches the service.
TEST_F(SignStateTest, EveryFailingCheckShowsItsOwnPopup)
{
    struct Case {
        const char* what;
        bool signUp;
        Strings fields; // sign-in: e-mail, password; sign-up: name, e-mail, password, again, class
        int level;      // -1: none chosen
        const char* error;
    };
    // The sign-up rows pin the order of the checks: name, e-mail, password, confirmation, class
    // name, level. Everything before the failing field is valid and what follows is mostly left
    // empty, so {"C", "", "", "", ""} must report the name although the e-mail is wrong as well. A
    // new check needs a row placed by the same rule.
    const std::vector<Case> cases = {
        {"sign-in, no dot in the domain", false, {"claire@school", "x"}, -1, "invalid_email"},
        {"sign-in, 5-character password", false, {"claire@ecole.fr", "12345"}, -1, "invalid_password"},
        {"sign-up, one-letter name, the rest empty", true, {"C", "", "", "", ""}, -1, "invalid_name"},
        {"sign-up, bad e-mail", true, {"Claire", "claire", "", "", ""}, -1, "invalid_email"},
        {"sign-up, short password", true, {"Claire", "new@ecole.fr", "abc", "", ""}, -1, "invalid_password"},
        {"sign-up, confirmation differs in case", true, {"Claire", "new@ecole.fr", "Sunflower", "sunflower", ""}, -1,
         "invalid_password_confirmation"},
        {"sign-up, one-letter class", true, {"Claire", "new@ecole.fr", "sunflower", "sunflower", "A"}, 0,
         "invalid_class_name"},
        {"sign-up, no level chosen", true, {"Claire", "new@ecole.fr", "sunflower", "sunflower", "CE1 Blue"}, -1,
         "invalid_class_level"},
    };
    const Strings signIn = {"Email", "Password"};
    const Strings signUp = {"TeacherName", "Email", "Password", "ConfirmPassword", "ClassName"};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The old scene is destroyed before the next is built; a plain assignment would construct
        // the new one while the old is still alive. The host and the controller pointer both
        // belong to a particular scene, so they are renewed with it.
        app.reset();
        app = std::make_unique<PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
        controller = app->Scene().FindObjectOfType<PopupController>(true);
        ASSERT_TRUE(app->ShowScreen("SignState"));
        host->Step(2);
        if (test.signUp)
            ToSignUp();
        const std::string half = test.signUp ? "SignUpSubview/Content/" : "SignInSubview/Content/";
        for (std::size_t i = 0; i < test.fields.size(); ++i)
            Fill(half + (test.signUp ? signUp : signIn)[i], test.fields[i]);
        // A separate loop, run once everything is typed, so a text that landed in the wrong field
        // or was overwritten by a later one is caught here and not mistaken for a wrong popup.
        for (std::size_t i = 0; i < test.fields.size(); ++i)
            EXPECT_EQ(FieldText(half + (test.signUp ? signUp : signIn)[i]), test.fields[i]) << "typed";
        if (test.level >= 0)
            ChooseLevel(test.level);
        ASSERT_TRUE(host->Tap(half + (test.signUp ? "SignUpButton" : "SignInButton")));
        host->Step(2);
        // The same string serves as the localization key of the expected message and as the end of
        // the picture's name.
        EXPECT_EQ(Error(), Text(test.error));
        EXPECT_EQ(RowTexts().back(), Upper("back"));
        Picture(std::string("onboarding-12-check-") + test.error);
        for (std::size_t i = 0; i < test.fields.size(); ++i)
            EXPECT_EQ(FieldText(half + (test.signUp ? signUp : signIn)[i]), test.fields[i]) << "left as typed";
    }
    // Matches on part of the name, because the events that announce a request contain "attempt",
    // as in "sign_state_sign_in_attempt". Display and navigation events are allowed.
    for (const std::string& event : Testing::SentEventNames())
        EXPECT_EQ(event.find("attempt"), std::string::npos) << "nothing was sent to the service: " << event;
}

// The whole form from the keyboard: Tab from field to field in reading order, the class level
// chosen from its list, Enter to send, Escape to go back.
TEST_F(SignStateTest, TheSignUpFormIsFilledAndSentFromTheKeyboard)
{
    ToSignUp();
    auto focused = [this] {
        const Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelected();
        return selected ? selected->Name() : std::string("nothing");
    };
    Strings order;
    // The form has eight stops, so the ninth Tab shows that the focus wraps round to the back
    // button.
    for (int i = 0; i < 9; ++i) {
        host->PressKey(Engine::Key::Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (Strings{"LeftButton", "TeacherName", "Email", "Password", "ConfirmPassword", "ClassName",
                              "ClassLevel", "SignUpButton", "LeftButton"}));

    // This Tab leaves the back button for TeacherName. Each text is then followed by a Tab, so
    // five texts end on ClassLevel without a single tap.
    host->PressKey(Engine::Key::Tab);
    for (const char* text : {"Claire", "new@ecole.fr", "sunflower", "sunflower", "CE1 Blue"}) {
        host->Type(text);
        host->PressKey(Engine::Key::Tab);
    }
    EXPECT_EQ(focused(), "ClassLevel");
    Picture("onboarding-16-sign-up-keyboard-focus");
    host->PressKey(Engine::Key::Enter);
    EXPECT_EQ(focused(), "Option 0") << "the level's list is open and has the keyboard";
    // Tab moves from "Option 0" to the next option and Enter picks it, which is why the dropdown's
    // value is expected to be 1 below.
    host->PressKey(Engine::Key::Tab);
    host->PressKey(Engine::Key::Enter);
    const Strings fields = {"TeacherName", "Email", "Password", "ConfirmPassword", "ClassName"};
    const Strings typed = {"Claire", "new@ecole.fr", "sunflower", "sunflower", "CE1 Blue"};
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(FieldText("SignUpSubview/Content/" + fields[i]), typed[i]) << "each text in its own field";
    EXPECT_EQ(host->Find("SignUpSubview/Content/ClassLevel")->GetComponent<SproutDropdown>()->_dropdown->Value(), 1);

    // No key moves the focus after the option is picked, so this Enter is pressed from wherever
    // the closing list left it, and it must send the form.
    host->PressKey(Engine::Key::Enter);
    ASSERT_TRUE(StepUntil([this] { return auth->CurrentUser().has_value(); })) << "Enter sent the form: " << Error();
    EXPECT_EQ(auth->CurrentUser()->Email, "new@ecole.fr");
}

TEST_F(SignStateTest, EnterInThePasswordSignsInAndEscapeGoesBack)
{
    TypeInto("SignInSubview/Content/Email", "claire.dupont@ecole.fr");
    host->PressKey(Engine::Key::Tab);
    // One letter more than the real password "sunflower": long enough to pass the form's own
    // length check, so the refusal has to come from the service.
    host->Type("sunflowers");
    host->PressKey(Engine::Key::Enter);
    // Waiting for the group to block raycasts as well means Escape is pressed once the popup has
    // taken over the input, not while it is still appearing.
    ASSERT_TRUE(StepUntil([this] { return !Error().empty() && Group().BlocksRaycasts(); }));
    EXPECT_EQ(Error(), Text("sign_in_wrong_user_password")) << "Enter sent the form";
    host->PressKey(Engine::Key::Escape);
    EXPECT_FALSE(Shown()) << "Escape dismissed the error";

    ToSignUp();
    host->PressKey(Engine::Key::Escape);
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("SignInSubview"), nullptr) << "back from the sign-up half";
    host->PressKey(Engine::Key::Escape);
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("AuthenticationState"), nullptr);
    host->PressKey(Engine::Key::Escape);
    host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    EXPECT_NE(host->Find("AuthenticationState"), nullptr) << "no back button there: Escape does nothing";
}

TEST_F(SignStateTest, ARefusedSignInSaysWhyAndKeepsWhatWasTyped)
{
    SignIn("claire.dupont@ecole.fr", "sunflowers");
    ASSERT_TRUE(StepUntil([this] { return !Error().empty(); }));
    EXPECT_EQ(Error(), Text("sign_in_wrong_user_password"));
    Picture("onboarding-13-sign-in-refused");
    EXPECT_EQ(FieldText("SignInSubview/Content/Email"), "claire.dupont@ecole.fr");
    EXPECT_EQ(FieldText("SignInSubview/Content/Password"), "sunflowers");
    const Strings events = Testing::SentEventNames();
    // Compares just the last two names, since opening the screen has already sent events of its
    // own.
    EXPECT_EQ(Strings(events.end() - 2, events.end()), (Strings{"sign_state_sign_in_attempt", "sign_state_sign_in_failure"}));
}

TEST_F(SignStateTest, AForgottenPasswordIsMailedWhateverTheAddressAndAMalformedOneIsTold)
{
    ASSERT_TRUE(host->Tap("SignInSubview/Content/ForgetPasswordButton"));
    host->Step();
    EXPECT_EQ(TextOf(*Rows().at(0)), Text("forgot_password"));
    // Rows of the request popup: 0 is the title, 1 the e-mail field, 2 the continue button. The
    // answer popup has other rows, so these indexes hold only until the request is made.
    host->Tap(*Rows().at(1));
    host->Type("CLAIRE.dupont@ecole.fr");
    host->Tap(*Rows().at(2)); // continue
    ASSERT_TRUE(StepUntil([this] { return Shown() && !SpinnerShown(); }));
    EXPECT_EQ(RowTexts(), (Strings{Text("forgot_password"), "", Text("forgot_password_response"), "", Text("done")}));
    Picture("onboarding-14-reset-sent");
    host->Tap(*Rows().back());
    host->Step();
    EXPECT_FALSE(Shown());

    // The message waits in the outbox, to the account's own address, once the mail worker (which
    // the request does not wait for) has written it.
    std::string outbox;
    ASSERT_TRUE(StepUntil([&] {
        // Each try reads the outbox afresh, so the text is emptied first. With the error code, a
        // folder that does not exist yet gives an empty walk instead of an exception, and the wait
        // simply goes on.
        outbox.clear();
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(OutboxPath(), error)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path());
            outbox += std::string(std::istreambuf_iterator<char>(file), {});
        }
        return outbox.find("Your reset code: ") != std::string::npos;
    }));
    EXPECT_NE(outbox.find("Claire.Dupont@ecole.fr"), std::string::npos);

    // Nothing typed: the request cannot be made, and the teacher is told so.
    ASSERT_TRUE(host->Tap("SignInSubview/Content/ForgetPasswordButton"));
    host->Step();
    host->Tap(*Rows().at(2));
    ASSERT_TRUE(StepUntil([this] { return Shown() && !SpinnerShown(); }));
    EXPECT_EQ(TextOf(*Rows().at(0)), Text("forgot_password"));
    // After a success, row 1 has no text and the answer stands in row 2. A non-empty row 1 that
    // differs from the usual answer therefore tells the refusal apart.
    EXPECT_NE(TextOf(*Rows().at(1)), Text("forgot_password_response"));
    EXPECT_FALSE(TextOf(*Rows().at(1)).empty());
    Picture("onboarding-15-reset-refused");
}

} // namespace
