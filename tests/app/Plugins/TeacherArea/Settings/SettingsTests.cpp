/*
 * Exercises the teacher's settings screen in the assembled application: the fixture makes an
 * account, stores its documents, announces the teacher and opens the fourth tab. Tests touch
 * entries by scene path, answer popups by caption, then check the screen, the analytics events,
 * the stored settings and the documents. Database and account calls finish later, so their results
 * are read only after the main thread has been drained or the application stepped. The fault
 * decorator sits under both the database and the accounts, which lets a test refuse one operation
 * while the rest stays real.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewController.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewSubview.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/AppType.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "cloud/Database/FaultInjectingBackend.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "engine/Platform/ShareSheet.h"
#include "engine/UI/Label.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/BrowserRecorder.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SchoolSceneTest.h"
#include "tests/support/TeacherModel.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Sprout;
using Sprout::TeacherArea::Settings::SettingsState;
using Strings = std::vector<std::string>;
using Db = Constants::Database;

// A signed-in teacher of two classrooms on their settings, on the real embedded database behind a
// decorator that can refuse an account's deletion.
class SettingsTest : public Testing::SchoolSceneTest {
protected:
    // The order counts: the clients are built over `faults` and handed to CloudClients, then the
    // account is made, because its id names both the teacher and their document. The screen is
    // opened last, once everything it may read exists.
    SettingsTest()
    {
        database = std::make_unique<Cloud::Database>(faults);
        auth = std::make_unique<Cloud::Auth>(faults, mail, FastAccounts());
        CloudClients::Set(database.get(), auth.get(), nullptr);
        auto created = auth->CreateUserWithEmail("claire@ecole.fr", "sunflower");
        // Creation is asynchronous, so Result is read only after the main thread has been drained
        // until the future is done.
        EXPECT_TRUE(Testing::DrainMainThreadUntil([&] { return created.IsDone(); }));
        account = created.Result();
        teacher = Testing::TeacherModel::Teacher(account.Id, {"K7P2Q", "M3X9D"});
        Write(Db::TEACHERS_REF, account.Id, {{"name", Cloud::Value("Claire")}});
        // Z4Z4Z is left out of the teacher's own codes above. It is the control that shows whether
        // a deletion touches a classroom that is not theirs.
        for (const char* code : {"K7P2Q", "M3X9D", "Z4Z4Z"})
            Write(Db::CLASSROOMS_REF, code, {{"name", Cloud::Value(code)}});
        ShowSettings();
    }

    // The teacher announced, as after a sign-in, and their fourth tab.
    void ShowSettings()
    {
        // The teacher is announced before their bar is requested, and the bar must be there before
        // Tab4 can be tapped. The download test calls this again for the application it rebuilds.
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacher();
        host->Step();
        EXPECT_TRUE(host->Tap("TeacherTabBar/Tab4"));
        Slide();
    }

    // A little longer than the transition, so the slide has ended and the screen stands still when
    // it is touched or read.
    void Slide() { host->StepSeconds(StateController::TRANSITION_TIME + 0.1f); }
    // Waits for the write to end, so whatever follows in the test finds the document stored.
    void Write(const char* collection, const std::string& id, const Cloud::Map& fields)
    {
        auto written = database->Collection(collection).Document(id).Set(fields);
        EXPECT_TRUE(Testing::DrainMainThreadUntil([&] { return written.IsDone(); }));
    }
    // A failed read and a missing document both come back as an empty map, so callers that need a
    // field look it up with that in mind.
    Cloud::Map Read(const char* collection, const std::string& id)
    {
        auto read = database->Collection(collection).Document(id).Get();
        EXPECT_TRUE(Testing::DrainMainThreadUntil([&] { return read.IsDone(); }));
        return read.IsCompleted() && read.Result().Exists() ? read.Result().Fields() : Cloud::Map{};
    }
    // True only for a boolean field that is set. An absent field, a value of another type and a
    // stored false all give false, so a document that was never marked needs no special case.
    static bool Marked(const Cloud::Map& fields, const char* field)
    {
        const auto found = fields.find(field);
        return found != fields.end() && found->second.AsBool() && *found->second.AsBool();
    }

    bool TeacherBarShown() const { return app->Scene().FindObjectOfType<TabBar>(true)->_teacherTabBar->Object().ActiveSelf(); }
    // Null when another state is active, which makes this a check of where the application is as
    // well as an accessor.
    SettingsState* Settings() const { return dynamic_cast<SettingsState*>(app->Controller().ActiveState()); }
    std::string Caption(const char* entry) const { return host->ReadText(std::string("SettingsOverview/ScrollView/Content/") + entry + "/Text"); }
    void Touch(const char* entry) { ASSERT_TRUE(host->Tap(std::string("SettingsOverview/ScrollView/Content/") + entry)) << entry; }
    // Finds a button by its caption among those that are visible and take taps, so a popup still
    // opening or one already closed gives null. Buttons without a label are passed over before
    // their text is read.
    Sprout::SproutButton* PopupButton(const std::string& caption) const
    {
        for (Sprout::SproutButton* button : controller->_popupCanvas->GetComponentsInChildren<Sprout::SproutButton>())
            if (button->Object().ActiveInHierarchy() && button->IsInteractable() && button->Text && button->Text->Text() == caption)
                return button;
        return nullptr;
    }
    // Taps the popup's button once it takes taps.
    void TapPopup(const std::string& caption)
    {
        // The popup may need a few steps before its buttons take taps, so this waits up to 40 of
        // them; on failure the message lists the rows that were on show.
        ASSERT_TRUE(host->StepUntil([&] { return PopupButton(caption) != nullptr; }, 40)) << caption << " not in "
                                                                                           << ::testing::PrintToString(RowTexts());
        ASSERT_TRUE(host->Tap(PopupButton(caption)->Object())) << caption;
        host->Step();
    }
    // Names of the sent events without those ending in "_display", so that the last one left is
    // what a touch caused and not the showing of a screen or popup.
    Strings EventsAfterDisplay() const
    {
        Strings names = Testing::SentEventNames();
        std::erase_if(names, [](const std::string& name) { return name.ends_with("_display"); });
        return names;
    }

    // Wraps the base fixture's backend. Member initialisers run before the constructor's body, so
    // this exists when the database and accounts are built over it, and the shared pointer lets a
    // test arm a fault afterwards.
    std::shared_ptr<Cloud::FaultInjectingBackend> faults = std::make_shared<Cloud::FaultInjectingBackend>(backend);
    Cloud::User account;
    std::shared_ptr<Teacher> teacher;
};

TEST_F(SettingsTest, TheNineEntriesAreCaptionedUnderTheTitleAboveTheTeacherBar)
{
    // The active state is checked first, as the next line dereferences it.
    ASSERT_NE(Settings(), nullptr);
    EXPECT_EQ(Settings()->_navigationBar->_title->Text(), "SETTINGS");
    EXPECT_TRUE(TeacherBarShown());
    // Pairs of an entry's object name in the scene and the key of its text. The caption is
    // compared with the looked-up text, so rewording a text does not break the test.
    const std::pair<const char*, const char*> entries[] = {
        {"ChangeLanguage", "change_language"}, {"DataLoad", "data_load"},       {"Opinion", "opinion_counts"},
        {"Share", "share_adventure"},          {"About", "about"},              {"Terms", "terms_and_conditions"},
        {"Privacy", "privacy_protection"},     {"SignOut", "sign_out"},         {"DeleteAccount", "delete_account"},
    };
    for (const auto& [entry, key] : entries)
        EXPECT_EQ(Caption(entry), Text(key)) << entry;
    Picture("settings");
}

// From either language, a choice (even the language on show) is stored, told to analytics, closes
// the popup and recaptions the screen.
TEST_F(SettingsTest, TheLanguagePopupSetsTheChosenLanguageEvenTheOneOnShow)
{
    // The passes go from English to French, then French to French, then back to English, so the
    // second one is the choice of the language already on show.
    for (const auto& [caption, language, name] : {std::tuple{"FRANÇAIS", Engine::SystemLanguage::French, "French"},
                                                  std::tuple{"FRANÇAIS", Engine::SystemLanguage::French, "French"},
                                                  std::tuple{"ENGLISH", Engine::SystemLanguage::English, "English"}}) {
        Touch("ChangeLanguage");
        // The two language names are literals because they read the same in either language; the
        // title and the back button follow the language on show at that moment.
        EXPECT_EQ(RowTexts(), (Strings{Text("change_language_popup_title"), "", "ENGLISH", "FRANÇAIS", "", Upper("back")}));
        TapPopup(caption);
        EXPECT_FALSE(Shown()) << caption;
        EXPECT_EQ(Engine::Settings::GetInt(Localization::STR_LOCALIZATION_KEY), language);
        EXPECT_EQ(Caption("SignOut"), language == Engine::SystemLanguage::French ? "Se déconnecter" : "Sign out");
        EXPECT_EQ(Settings()->_navigationBar->_title->Text(), language == Engine::SystemLanguage::French ? "RÉGLAGES" : "SETTINGS");
        const std::vector<Testing::SentEvent> events = Testing::SentEvents();
        // Guards the index of the last but one event. The two events must be adjacent at the end
        // of the list: the selection, then the success with the language's name.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2].name, "settings_state_change_language_selection");
        EXPECT_EQ(events.back(), (Testing::SentEvent{"settings_state_change_language_success", {{"value", name}}}));
        if (language == Engine::SystemLanguage::French)
            Picture("settings-french");
    }
    // Back leaves the language and sends nothing more.
    Touch("ChangeLanguage");
    TapPopup(Upper("back"));
    EXPECT_FALSE(Shown());
    // English is what the last pass stored, so going back must leave that value in place.
    EXPECT_EQ(Engine::Settings::GetInt(Localization::STR_LOCALIZATION_KEY), Engine::SystemLanguage::English);
    EXPECT_EQ(EventsAfterDisplay().back(), "settings_state_change_language_selection");
}

TEST_F(SettingsTest, EachPageOpensItsAddressInTheLanguageOnShow)
{
    Testing::BrowserRecorder browser;
    // Entry, key of its address, and the event its touch sends.
    const std::tuple<const char*, const char*, const char*> pages[] = {
        {"Opinion", "url_contact", "settings_state_opinion"},
        {"About", "url_about", "settings_state_about"},
        {"Terms", "url_terms_of_sales", "settings_state_terms"},
        {"Privacy", "url_privacy_policy", "settings_state_privacy"},
    };
    Strings expected;
    for (const int language : {Engine::SystemLanguage::English, Engine::SystemLanguage::French}) {
        Localization::SetCurrentLanguage(language);
        for (const auto& [entry, key, event] : pages) {
            // The whole list of opened addresses is compared after each touch, so a page opened
            // twice, or not at all, shows up at the entry that caused it.
            Touch(entry);
            expected.push_back(Text(key));
            EXPECT_EQ(browser.opened, expected) << entry;
            EXPECT_EQ(EventsAfterDisplay().back(), event);
        }
    }
    // Four pages per language: index 0 is the contact page in English and index 4 the same page in
    // French.
    EXPECT_NE(expected[0], expected[4]) << "each language has its own page";
}

TEST_F(SettingsTest, AnAddressThatIsMissingOrNotAWebPageOpensNothing)
{
    Testing::BrowserRecorder browser;
    // Three different cases: an address with a scheme that is not a web page's, an address that is
    // empty, and url_terms_of_sales, which has no line at all. The privacy address is valid and
    // shows below that pages still open with these texts.
    texts.Use("url_contact=javascript:alert(1)\nurl_about=\nurl_privacy_policy=https://sprout.example/privacy\n", "");
    for (const char* entry : {"Opinion", "About", "Terms"})
        Touch(entry);
    EXPECT_EQ(browser.opened, Strings{});
    // The missing key is also told in the log, once for its one touch.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "No address is set for \"url_terms_of_sales\" in the current language; nothing is opened"),
              1);
    Touch("Privacy");
    EXPECT_EQ(browser.opened, Strings{"https://sprout.example/privacy"});
}

TEST_F(SettingsTest, ShareHandsOnTheTitleTaglineAndStoreLinkAndSaysWhereTheyWent)
{
    Strings shared;
    auto outcome = Engine::ShareSheet::Outcome::Shared;
    // The replacement notes what was handed over and returns `outcome`, captured by reference, so
    // assigning it later changes the next answer. SetSharer gives back the previous sharer, which
    // is kept for the end of the test.
    const Engine::ShareSheet::Sharer system = Engine::ShareSheet::SetSharer([&](const std::string& text, const std::string& link) {
        shared = {text, link};
        return outcome;
    });
    Touch("Share");
    EXPECT_EQ(shared, (Strings{"Sprout - " + Text("share_tagline"), TeacherArea::Settings::SettingsOverviewController::StoreLink()}));
    EXPECT_EQ(EventsAfterDisplay().back(), "settings_state_share");
    EXPECT_FALSE(Shown()) << "a share sheet speaks for itself";
    outcome = Engine::ShareSheet::Outcome::Copied;
    Touch("Share");
    // A copied link leaves no trace of its own on the screen, so this outcome is told in a popup
    // that has to be closed.
    EXPECT_EQ(RowTexts().front(), Text("share_copied"));
    TapPopup(Upper("ok"));
    EXPECT_FALSE(Shown());
    // The replacement refers to local variables of this test, so it must not stay installed once
    // they are gone.
    Engine::ShareSheet::SetSharer(system);
}

TEST_F(SettingsTest, SignOutAsksFirstThenLeavesForTheRoleChoiceWithNoScreenLeftBehind)
{
    Touch("SignOut");
    EXPECT_EQ(RowTexts(), (Strings{Text("sign_out_confirmation"), Upper("yes"), Upper("back")}));
    TapPopup(Upper("back"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(auth->CurrentUser(), account) << "back changes nothing";
    // Still on the settings, so the entry can be touched a second time below.
    ASSERT_NE(Settings(), nullptr);

    // Out first, then the role choice without a slide, and only then the pool cleared.
    int switches = 0;
    // The callback runs while the sign-out is under way, so its checks see the state in between:
    // the account is already out, but the settings screen still exists. Checks made after the tap
    // could not tell that order.
    Engine::Subscription watch = app->Channels().StateEventChannel.OnSetStateRequestedWithType.Subscribe(
        [&](std::type_index type, Animation animation) {
            ++switches;
            EXPECT_EQ(type, std::type_index(typeid(AuthenticationState)));
            EXPECT_EQ(animation, Animation::None);
            EXPECT_FALSE(auth->CurrentUser().has_value()) << "signed out before the switch";
            EXPECT_NE(app->Scene().FindObjectOfType<SettingsState>(true), nullptr) << "the pool is cleared after the switch";
        });
    Touch("SignOut");
    TapPopup(Upper("yes"));
    // Exactly one switch; this also proves that the checks inside the callback ran.
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(auth->CurrentUser().has_value());
    EXPECT_NE(dynamic_cast<AuthenticationState*>(app->Controller().ActiveState()), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(TeacherBarShown());
    // The old screens are looked for after one more step, when their removal has taken effect.
    host->Step();
    EXPECT_EQ(app->Scene().FindObjectOfType<SettingsState>(true), nullptr) << "the pool is cleared";
    // Two selections, since the first touch was answered with back; the success is sent for the
    // confirmed one alone.
    EXPECT_EQ(EventsAfterDisplay(), (Strings{"settings_state_sign_out_selection", "settings_state_sign_out_selection",
                                             "settings_state_sign_out_success"}));
}

TEST_F(SettingsTest, ARefusedDeletionSaysSoAndKeepsTheTeacherAndTheirDocumentsAsTheyWere)
{
    // Armed before the touch and for this account's deletion, so reads and writes of documents go
    // on working. Its message comes back in the error log below.
    faults->Fail(Cloud::DatabaseOperation::DeleteAccount, account.Id, "The server is away", 1);
    Touch("DeleteAccount");
    EXPECT_EQ(RowTexts(), (Strings{Text("delete_account_confirmation"), Upper("yes"), Upper("back")}));
    Picture("settings-delete-confirmation");
    TapPopup(Upper("yes"));
    // The refusal arrives some steps after the tap, and the failure popup is recognised by its OK
    // button, which the confirmation does not have.
    ASSERT_TRUE(StepUntil([&] { return PopupButton(Upper("ok")) != nullptr; }));
    EXPECT_EQ(RowTexts().front(), Text("delete_account_failed"));
    Picture("settings-delete-failed");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "DeleteAsync encountered an error: The server is away"), 1);
    TapPopup(Upper("ok"));
    EXPECT_EQ(auth->CurrentUser(), account);
    EXPECT_NE(Settings(), nullptr);
    // Neither document carries a mark, so marking must not come before the account's deletion has
    // been accepted; otherwise a refused deletion would leave a working teacher marked as deleted.
    EXPECT_FALSE(Marked(Read(Db::TEACHERS_REF, account.Id), Db::ACCOUNT_DELETED));
    EXPECT_FALSE(Marked(Read(Db::CLASSROOMS_REF, "K7P2Q"), Db::TEACHER_DELETED));
    EXPECT_EQ(EventsAfterDisplay(), Strings{}) << "no sign-out is told";
}

TEST_F(SettingsTest, ADeletedAccountMarksItsClassroomsAndDocumentAndCannotSignInAgain)
{
    Touch("DeleteAccount");
    TapPopup(Upper("yes"));
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<AuthenticationState*>(app->Controller().ActiveState()) != nullptr; }));
    EXPECT_FALSE(auth->CurrentUser().has_value());
    // The documents are updated without holding up the switch to the role choice. The log lines
    // tell when the one teacher document and the two classrooms have been written, and reading
    // earlier could miss a mark.
    ASSERT_TRUE(StepUntil([&] { return log.Count(Engine::LogLevel::Info, "User field updated successfully.") == 1; }));
    ASSERT_TRUE(StepUntil([&] { return log.Count(Engine::LogLevel::Info, "Classroom field updated successfully.") == 2; }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "User deleted successfully."), 1);
    EXPECT_TRUE(Marked(Read(Db::TEACHERS_REF, account.Id), Db::ACCOUNT_DELETED));
    for (const char* code : {"K7P2Q", "M3X9D"}) {
        const Cloud::Map classroom = Read(Db::CLASSROOMS_REF, code);
        EXPECT_TRUE(Marked(classroom, Db::TEACHER_DELETED)) << code;
        // The fixture stored each code as the classroom's name, so finding it again shows that the
        // mark was added without replacing the other fields.
        EXPECT_EQ(*classroom.at("name").AsString(), code) << "the classroom stays";
    }
    EXPECT_FALSE(Marked(Read(Db::CLASSROOMS_REF, "Z4Z4Z"), Db::TEACHER_DELETED)) << "another teacher's classroom";
    EXPECT_FALSE(Shown());
    // A deletion ends with the same success event as a sign-out, but without a sign-out selection
    // before it.
    EXPECT_EQ(EventsAfterDisplay(), Strings{"settings_state_sign_out_success"});

    // The same address and password that created the account: the attempt must finish, and finish
    // with a fault.
    auto signIn = auth->SignInWithEmail("claire@ecole.fr", "sunflower");
    ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return signIn.IsDone(); }));
    EXPECT_TRUE(signIn.IsFaulted());
}

TEST_F(SettingsTest, TheDownloadShowsTheLoadingScreenAndIsNotedOnlyOnceEverythingCame)
{
    // The content comes from a loopback server that has nothing, read when the application starts.
    Testing::TestHttpServer server;
    // Both addresses have to be stored before the application below is built, because they are
    // read at its start; the application made by the fixture has already passed that point.
    Engine::Settings::SetString(RemoteAssetsController::ContentServerKey, server.Url() + "/packages");
    Engine::Settings::SetString(RemoteAssetsController::VideoServerKey, server.Url() + "/");
    // The host works on the old application's canvas, so it goes first, before the application is
    // replaced.
    host.reset();
    app = std::make_unique<PersistentScene>();
    app->Canvas().SetScreenSize(1080, 1920);
    host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    // The popup controller belonged to the old scene, so the fixture's pointer is taken again from
    // the new one for its helpers to work.
    controller = app->Scene().FindObjectOfType<PopupController>(true);
    ShowSettings();
    LoadingController* loading = app->Scene().FindObjectOfType<LoadingController>(true);
    ASSERT_NE(loading, nullptr);

    // The server has none of the edition's content: the download fails and is not noted.
    RemoteAssetsController::instance->_appType = AppType::Teen;
    Touch("DataLoad");
    EXPECT_TRUE(loading->IsShown());
    // The requests go over a real socket, so this waits in real time and not just for a number of
    // simulated steps.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return loading->_downloadFailedPopupObj->ActiveInHierarchy(); }));
    // A failed download leaves the note at 0, and putting it off with "later" closes the loading
    // screen without setting it.
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 0);
    ASSERT_TRUE(host->Tap(loading->_downloadFailedPopupLaterBtn->Object()));
    EXPECT_FALSE(loading->IsShown());

    // An edition with nothing to fetch has everything at once.
    RemoteAssetsController::instance->_appType = static_cast<AppType>(7);
    Touch("DataLoad");
    // No request has to be waited for here, so ten simulated steps are enough for the loading
    // screen to close.
    ASSERT_TRUE(host->StepUntil([&] { return !loading->IsShown(); }, 10));
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 1);
    EXPECT_NE(Settings(), nullptr);
}

} // namespace
