/*
 * Opens a child's profile from the tab bar and works through its three entries: changing the
 * avatar, changing the language and signing out. The fixture's constructor does the whole arrival,
 * so every test begins with the profile on show. From there Touch taps an entry of the page and
 * TapPopup answers the popup it raises. Results are read from the screen, from the settings stored
 * on the device and from the queue of analytics events, where the order of the events matters too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/View.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;
using Keys = Constants::StoredSettings;

// A child of the class on the real embedded database, stored on the device as after the code
// login, with the shipped texts and avatar definitions, on their profile opened from the tab bar.
class ProfileTest : public Testing::LevelSceneTest {
protected:
    // The order matters: the avatar definitions and the student come first, then the ids stored on
    // the device, then the event that announces the child, and only then the tab bar, which is
    // asked for by the child's name. The avatar flag is set before the bar opens because the home
    // sends a child without an avatar away with a popup.
    ProfileTest()
    {
        Avatar::AvatarChoicesFactory::BoyAvatar = Avatar::ChildAvatarReader::Load("Avatar/BoyAvatar.json");
        Avatar::AvatarChoicesFactory::GirldAvatar = Avatar::ChildAvatarReader::Load("Avatar/GirlAvatar.json");
        BuildStudent({Theme(1, {Module(1, {28})})});
        localization.UseShipped();
        student->IsAvatarCreated = true;
        Engine::Settings::SetString(Keys::CLASSROOM_ID, "ABCDE");
        Engine::Settings::SetString(Keys::STUDENT_ID, "s1");
        app->Channels().StudentEventChannel.StudentChanged(student);
        app->Channels().TabBarEventChannel.RequestStudent(student->Name);
        host->Step();
        OpenFromTabBar();
    }

    // Kept apart from the constructor because the ASSERT macros return from the function they
    // stand in, which C++ does not allow them to do with a value-less failure inside a
    // constructor. Slide lets the transition end before the profile is looked up.
    void OpenFromTabBar()
    {
        ASSERT_TRUE(host->Tap("StudentTabBar/Tab3"));
        Slide();
        ASSERT_NE(Profile(), nullptr);
    }
    // Null when another state is on show, so tests also use it to check where they are.
    ProfileState* Profile() { return OnShowAs<ProfileState>(); }
    // Follows Profile() without a check, so call it only while the profile is on show.
    ProfileOverviewSubview& Page() { return *Profile()->_view->_profileOverviewSubview; }
    std::string Caption(const char* entry) { return host->ReadText(std::string("ProfileOverview/ScrollView/Content/") + entry + "/Text"); }
    // Taps without stepping the host afterwards. The popups can be read straight away, but a
    // change of screen needs a step from the caller.
    void Touch(const char* entry) { ASSERT_TRUE(host->Tap(std::string("ProfileOverview/ScrollView/Content/") + entry)) << entry; }
    StudentTabBar& Bar() { return *app->Scene().FindObjectOfType<TabBar>(true)->_studentTabBar; }
    bool BarShown() { return Bar().Object().ActiveSelf(); }
    // The labels are filtered by ActiveInHierarchy, so a text under a hidden parent is left out
    // even when its own object is active.
    Strings PopupTexts()
    {
        Strings texts;
        for (auto* label : app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas->GetComponentsInChildren<Engine::Label>())
            if (label->Object().ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }
    // The popup's button of that caption, once it takes taps.
    SproutButton* PopupButton(const std::string& caption)
    {
        for (SproutButton* button : app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas->GetComponentsInChildren<SproutButton>())
            if (button->Object().ActiveInHierarchy() && button->IsInteractable() && button->Text && button->Text->Text() == caption)
                return button;
        return nullptr;
    }
    // Waits, for a bounded time, until the button is active and takes taps, since a popup just
    // raised may show its caption before it can be pressed. On failure the message prints the
    // texts that were there instead.
    void TapPopup(const std::string& caption)
    {
        ASSERT_TRUE(host->StepUntil([&] { return PopupButton(caption) != nullptr; }, 40)) << caption << " not in "
                                                                                           << ::testing::PrintToString(PopupTexts());
        ASSERT_TRUE(host->Tap(PopupButton(caption)->Object())) << caption;
        host->Step();
    }
    // Drops the events whose names end in _display, so tests compare only what the child's own
    // actions sent.
    static Strings EventsAfterDisplay()
    {
        Strings names = Testing::SentEventNames();
        std::erase_if(names, [](const std::string& name) { return name.ends_with("_display"); });
        return names;
    }
    // The pictures pass when the returned list is empty; comparing with an empty list, and not
    // just testing for it, makes a failure print the entries.
    void ProfilePicture(const std::string& name) { EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), name), Strings{}) << name; }

    // Member initialisers run before the constructor's body, so these two take hold of the shared
    // definitions before the body replaces them.
    Testing::ScopedRestore<std::shared_ptr<const Avatar::ChildAvatar>> boy{Avatar::AvatarChoicesFactory::BoyAvatar};
    Testing::ScopedRestore<std::shared_ptr<const Avatar::ChildAvatar>> girl{Avatar::AvatarChoicesFactory::GirldAvatar};
};

TEST_F(ProfileTest, TheChildSeesTheirAvatarAndThreeEntriesUnderTheirTabBar)
{
    EXPECT_EQ(Profile()->Student, student);
    EXPECT_EQ(Profile()->_navigationBar->_title->Text(), Localization::GetStringToUpper("profile_title"));
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(host->ReadText("StudentTabBar/Tab3/Caption"), student->Name);
    EXPECT_EQ(Page()._avatarView->BoundChoices(), student->AvatarChoices);
    EXPECT_EQ(Profile()->_view->_backgroundImage->GetColor(), View::DefaultBackgroundColor());
    for (const auto& [entry, key] : {std::pair{"ChangeAvatar", "change_avatar"}, std::pair{"ChangeLanguage", "change_language"},
                                     std::pair{"SignOut", "sign_out"}})
        EXPECT_EQ(Caption(entry), Localization::GetString(key)) << entry;
    ProfilePicture("profile");
}

TEST_F(ProfileTest, ChangingTheAvatarOpensTheDesignerForThisChildAndComesBackToTheirNewAvatar)
{
    Touch("ChangeAvatar");
    // One single step is allowed, so a designer that slid in would not be on show yet at the check
    // below.
    host->Step();
    auto* designer = OnShowAs<Avatar::AvatarDesignerState>();
    ASSERT_NE(designer, nullptr) << "the designer comes without a slide";
    EXPECT_EQ(designer->Student, student);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(EventsAfterDisplay(), Strings{"profile_state_modify_avatar"});

    // A new avatar object (as a reload of the child gives) is drawn when the profile comes back.
    auto choices = std::make_shared<Avatar::AvatarChoices>(Avatar::AvatarChoicesFactory::BoyAvatar);
    // Replaced while the designer is open. The final check compares with this very object, so a
    // page that kept drawing the earlier choices would fail.
    student->AvatarChoices = choices;
    ASSERT_TRUE(host->Tap(designer->_navigationBar->_rightButton->Object()));
    host->Step();
    ASSERT_NE(Profile(), nullptr);
    EXPECT_EQ(Page()._avatarView->BoundChoices(), choices);
    EXPECT_TRUE(BarShown());
}

// From either language, a choice (even the language on show) is stored, told to analytics, closes
// the popup and recaptions the screen.
TEST_F(ProfileTest, TheLanguagePopupSetsTheChosenLanguageEvenTheOneOnShow)
{
    // French appears twice on purpose: the second round picks the language already on show and
    // must still store it and send both events. The third round then goes from French back to
    // English.
    for (const auto& [caption, language, name] : {std::tuple{"FRANÇAIS", Engine::SystemLanguage::French, "French"},
                                                  std::tuple{"FRANÇAIS", Engine::SystemLanguage::French, "French"},
                                                  std::tuple{"ENGLISH", Engine::SystemLanguage::English, "English"}}) {
        Touch("ChangeLanguage");
        // The two language names read the same in either language, while the title and the back
        // button are looked up in the language of the moment.
        EXPECT_EQ(PopupTexts(), (Strings{Localization::GetString("change_language_popup_title"), "ENGLISH", "FRANÇAIS",
                                         Localization::GetStringToUpper("back")}));
        TapPopup(caption);
        EXPECT_FALSE(PopupShown()) << caption;
        EXPECT_EQ(Engine::Settings::GetInt(Localization::STR_LOCALIZATION_KEY), language);
        EXPECT_EQ(Caption("SignOut"), language == Engine::SystemLanguage::French ? "Se déconnecter" : "Sign out");
        EXPECT_EQ(Profile()->_navigationBar->_title->Text(), language == Engine::SystemLanguage::French ? "MON PROFIL" : "MY PROFILE");
        const std::vector<Testing::SentEvent> events = Testing::SentEvents();
        // Guards the line below: size() is unsigned, so with fewer than two events the subtraction
        // would wrap round to a huge index.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2].name, "profile_state_change_language_selection");
        EXPECT_EQ(events.back(), (Testing::SentEvent{"profile_state_change_language_success", {{"value", name}}}));
    }
    Touch("ChangeLanguage");
    TapPopup(Localization::GetStringToUpper("back"));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Engine::Settings::GetInt(Localization::STR_LOCALIZATION_KEY), Engine::SystemLanguage::English);
    // Backing out leaves the selection event as the last one, with no success event after it.
    EXPECT_EQ(EventsAfterDisplay().back(), "profile_state_change_language_selection");
}

TEST_F(ProfileTest, SigningOutForgetsTheChildOnTheDeviceAndLeavesNoScreenOfTheirsBehind)
{
    Touch("SignOut");
    EXPECT_EQ(PopupTexts(), (Strings{Localization::GetString("sign_out_confirmation"), Localization::GetStringToUpper("yes"),
                                     Localization::GetStringToUpper("back")}));
    ProfilePicture("profile-sign-out");
    TapPopup(Localization::GetStringToUpper("back"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Engine::Settings::HasKey(Keys::STUDENT_ID)) << "back changes nothing";
    ASSERT_NE(Profile(), nullptr);

    // The child forgotten first, then the role choice without a slide, and only then the pool cleared.
    int switches = 0;
    // The expectations inside the callback run at the very moment of the switch, which is the only
    // way to check what is already done and what is still to come. They would go unnoticed if the
    // callback never ran, so the count of 1 further down is what gives them weight.
    Engine::Subscription watch = Channel().OnSetStateRequestedWithType.Subscribe([&](std::type_index type, Animation animation) {
        ++switches;
        EXPECT_EQ(type, std::type_index(typeid(AuthenticationState)));
        EXPECT_EQ(animation, Animation::None);
        EXPECT_FALSE(Engine::Settings::HasKey(Keys::STUDENT_ID)) << "forgotten before the switch";
        EXPECT_EQ(Bar().CurrentStudent(), nullptr);
        EXPECT_NE(app->Scene().FindObjectOfType<ProfileState>(true), nullptr) << "the pool is cleared after the switch";
    });
    Touch("SignOut");
    TapPopup(Localization::GetStringToUpper("yes"));
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::CLASSROOM_ID));
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::STUDENT_ID));
    EXPECT_NE(OnShowAs<AuthenticationState>(), nullptr);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Bar().CurrentStudent(), nullptr) << "the tab bar forgets the child";
    // The profile's state is looked for only after one more step, once the clearing of the pool
    // has had a frame to take effect.
    host->Step();
    EXPECT_EQ(app->Scene().FindObjectOfType<ProfileState>(true), nullptr) << "the pool is cleared";
    // Two selections and one success: the entry was touched twice, once answered with back and
    // once with yes.
    EXPECT_EQ(EventsAfterDisplay(), (Strings{"profile_state_sign_out_selection", "profile_state_sign_out_selection",
                                             "profile_state_sign_out_success"}));
}

// The texts' feminine forms were the child's: the next person on the device reads the plain ones.
TEST_F(ProfileTest, AGirlsSignOutTakesHerFeminineTextsAway)
{
    // Replaces the shipped texts, which is why the popup's button is looked up below as the
    // literal YES.
    localization.Use("hello=Hello\nhello_fem=Hello, girl\nyes=Yes\nback=Back\n", "");
    auto lina = std::make_shared<Student>();
    lina->Name = "Lina";
    lina->Gender = Gender::Feminine;
    // Announcing a girl makes the lookup of hello pick the hello_fem text. The ASSERT that follows
    // confirms this before signing out, as the last check would otherwise pass without the
    // feminine form ever having been in use.
    app->Channels().StudentEventChannel.StudentChanged(lina);
    ASSERT_EQ(Localization::GetString("hello"), "Hello, girl");
    Touch("SignOut");
    TapPopup("YES");
    EXPECT_EQ(Localization::GetString("hello"), "Hello");
}

} // namespace
