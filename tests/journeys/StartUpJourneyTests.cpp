#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudConnection.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/StateController.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/TestHost.h"
#include "engine/Assets/TextResources.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWait.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Sprout;
using Keys = Constants::StoredSettings;

// The application started as its users start it, on the real embedded database of a fresh data
// folder, with the shipped application data and texts; downloads go to a loopback server that
// has nothing.
class StartUpJourney : public ::testing::Test {
protected:
    StartUpJourney()
    {
        Engine::Device::SetLanguageOverride(Engine::SystemLanguage::English);
        Engine::Settings::SetString(RemoteAssetsController::ContentServerKey, server.Url() + "/packages");
        Engine::Settings::SetString(RemoteAssetsController::VideoServerKey, server.Url() + "/");
        std::string error;
        cloud = CloudConnection::Open("", error);
        EXPECT_NE(cloud, nullptr) << error;
    }
    ~StartUpJourney() override
    {
        host.reset();
        app.reset();
        cloud.reset();
        Engine::Loop::Reset();
        Engine::Device::SetLanguageOverride(std::nullopt);
        AnalyticsPlugin::LogEvent::IsDebugEnabled = false;
    }

    // A start of the application on this device.
    void Launch(bool debug = false)
    {
        host.reset();
        app.reset();
        Engine::Loop::Reset();
        Localization::ResetForTests();
        app = std::make_unique<PersistentScene>(PersistentScene::StartUp{debug});
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
        loading = app->Scene().FindObjectOfType<LoadingController>(true);
        tabBar = app->Scene().FindObjectOfType<TabBar>(true);
    }
    bool WaitFor(const std::function<bool()>& condition) { return Testing::StepUntilReal(*host, condition); }
    State* OnShow() const { return app->Controller().ActiveState(); }
    template <class T>
    bool Shows() const
    {
        return OnShow() && typeid(*OnShow()) == typeid(T);
    }
    static void Write(Cloud::DocumentReference document, Cloud::Map fields)
    {
        auto written = document.Set(std::move(fields));
        ASSERT_TRUE(Testing::DrainMainThreadUntil([&] { return written.IsDone(); }));
        ASSERT_TRUE(written.IsCompleted()) << written.Error();
    }
    static Cloud::DocumentReference Classroom(const std::string& code)
    {
        return CloudClients::Database()->Collection(Constants::Database::CLASSROOMS_REF).Document(code);
    }
    // A classroom with one student, who has made her avatar, stored on the device as its student.
    void StoreStudent()
    {
        Write(Classroom("K7P2Q"), {{"teacher_id", Cloud::Value("teacher-1")}, {"name", Cloud::Value("Blue class")},
                                   {"level", Cloud::Value("CP")}});
        Write(Classroom("K7P2Q").Collection(Constants::Database::STUDENTS_REF).Document("s1"),
              {{"name", Cloud::Value("Lina")}, {"surname", Cloud::Value("Moreau")},
               {"grammatical_gender", Cloud::Value("feminine")}, {"id", Cloud::Value("s1")},
               {"is_avatar_created", Cloud::Value(true)}});
        Engine::Settings::SetString(Keys::CLASSROOM_ID, "K7P2Q");
        Engine::Settings::SetString(Keys::STUDENT_ID, "s1");
    }
    void PublishAppData(int buildNo, int warning, const std::string& storeUrl)
    {
        Write(CloudClients::Database()->Collection(Constants::Database::APP_DATA_REF).Document(Engine::Device::PlatformName()),
              {{"buildNo", Cloud::Value(std::to_string(buildNo))}, {"versionWarningType", Cloud::Value(std::int64_t{warning})},
               {"storeUrl", Cloud::Value(storeUrl)}});
    }
    // A button of the popup on show, by its caption.
    SproutButton* PopupButton(const std::string& caption) const
    {
        for (SproutButton* button : app->Canvas().Object().FindChild("PopupCanvas")->GetComponentsInChildren<SproutButton>()) {
            if (button->Object().ActiveInHierarchy() && button->Text && button->Text->Text() == caption)
                return button;
        }
        return nullptr;
    }

    // The texts of the popup on show, top to bottom.
    std::vector<std::string> PopupTexts() const
    {
        std::vector<std::string> texts;
        const Engine::SceneObject* popup = app->Canvas().Object().FindChild("PopupCanvas");
        if (!popup->ActiveInHierarchy())
            return texts;
        for (Engine::Label* label : popup->GetComponentsInChildren<Engine::Label>())
            if (label->Object().ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }

    static const char* Weekday()
    {
        static constexpr const char* Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return Names[local.tm_wday];
    }

    Testing::TemporaryDataFolder data;
    Testing::LocalizationScope texts;
    Testing::LogCapture log;
    Testing::TestHttpServer server;
    std::unique_ptr<CloudConnection> cloud;
    std::unique_ptr<PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
    LoadingController* loading = nullptr;
    TabBar* tabBar = nullptr;
};

TEST_F(StartUpJourney, AFirstLaunchAsksAboutTheDownloadAndNothingStoredLandsOnTheRoleChoice)
{
    Launch();
    host->Step();
    EXPECT_TRUE(loading->IsShown());
    EXPECT_EQ(loading->_title->Text(), "SPROUT");
    EXPECT_TRUE(loading->_programDownloadPopupObj->ActiveInHierarchy());
    ASSERT_TRUE(WaitFor([&] { return Shows<AuthenticationState>(); }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "InitializeAsNotConnected"), 1);
    EXPECT_FALSE(tabBar->_teacherTabBar->Object().ActiveSelf());
    EXPECT_FALSE(tabBar->_studentTabBar->Object().ActiveSelf());
    EXPECT_TRUE(loading->IsShown()) << "the question waits for its answer";

    ASSERT_TRUE(host->Tap(loading->_programDownloadPopupCancelBtn->Object()));
    host->StepSeconds(3.2f);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::SkippedInitialDownloadKey), 1);

    Launch();
    host->Step();
    EXPECT_FALSE(loading->_programDownloadPopupObj->ActiveInHierarchy()) << "asked once";
}

TEST_F(StartUpJourney, YesDownloadsTheEditionAndAFailedDownloadIsOfferedAgain)
{
    Launch();
    host->Step();
    ASSERT_TRUE(host->Tap(loading->_programDownloadPopupValidateBtn->Object()));
    ASSERT_TRUE(WaitFor([&] { return loading->_downloadFailedPopupObj->ActiveInHierarchy(); }));
    EXPECT_GT(RemoteAssetsController::FailedItems, 0);
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 0);
    ASSERT_TRUE(host->Tap(loading->_downloadFailedPopupLaterBtn->Object()));
    EXPECT_FALSE(loading->IsShown());
    Launch();
    host->Step();
    EXPECT_TRUE(loading->_programDownloadPopupObj->ActiveInHierarchy());
}

TEST_F(StartUpJourney, ASignedInTeacherLandsOnTheDashboardUnderTheTeacherBar)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    Launch();
    ASSERT_TRUE(WaitFor([&] { return Shows<AuthenticationState>(); }));
    bool signedUp = false;
    CloudHelper::SignUpWithEmail("teacher@school.example", "a long password", [&] { signedUp = true; },
                                 [](const std::string& message) { ADD_FAILURE() << message; });
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>(); }));
    EXPECT_TRUE(signedUp);

    // The next start goes straight there: the account stays signed in on the device.
    log.Clear();
    Launch();
    ASSERT_TRUE(WaitFor([&] { return Shows<DashboardState>(); }));
    auto* dashboard = static_cast<DashboardState*>(OnShow());
    ASSERT_NE(dashboard->Teacher, nullptr);
    EXPECT_EQ(dashboard->Teacher, tabBar->_teacherTabBar->Teacher);
    EXPECT_TRUE(tabBar->_teacherTabBar->Object().ActiveSelf());
    EXPECT_FALSE(tabBar->_studentTabBar->Object().ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "LoadingManagementEventChannel.RequestDismiss"), 1);
    ASSERT_TRUE(WaitFor([&] { return !loading->IsShown(); }));
}

TEST_F(StartUpJourney, AStoredStudentLandsOnTheirHomeUnderTheStudentBarAfterBothReads)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    StoreStudent();
    Launch();
    ASSERT_TRUE(WaitFor([&] { return Shows<HomeState>(); }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "InitializeAsNotConnected"), 1) << "the first of the two reads";
    auto* home = static_cast<HomeState*>(OnShow());
    ASSERT_NE(home->Student, nullptr);
    EXPECT_EQ(home->Student->Name, "Lina");
    EXPECT_EQ(home->Object().Rect().AnchoredPosition().x, 0) << "shown without a slide";
    EXPECT_TRUE(tabBar->_studentTabBar->Object().ActiveSelf());
    EXPECT_EQ(tabBar->_studentTabBar->_tab3->Text(), "Lina");
    EXPECT_TRUE(Engine::Settings::HasKey(Keys::STUDENT_ID));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Initialize as student"), 0) << "a debug line";
}

TEST_F(StartUpJourney, TheDebugSettingReachesTheGameManagerAndTheLoggersBeforeTheStart)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    StoreStudent();
    Launch(true);
    EXPECT_TRUE(app->Scene().FindObjectOfType<GameManager>()->IsDebugEnabled);
    EXPECT_TRUE(AnalyticsPlugin::LogEvent::IsDebugEnabled);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Session recored on " + std::string(Weekday())), 1)
        << "the start of the session is recorded with its debug line";
    ASSERT_TRUE(WaitFor([&] { return Shows<HomeState>(); }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Database loaded"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Initialize as student"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Requesting student state"), 1);
}

TEST_F(StartUpJourney, AStoredStudentWhoseDocumentsAreGoneLeadsToTheRoleChoiceAndIsForgotten)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    Engine::Settings::SetString(Keys::CLASSROOM_ID, "GONE1");
    Engine::Settings::SetString(Keys::STUDENT_ID, "nobody");
    Launch();
    ASSERT_TRUE(WaitFor([&] { return log.Count(Engine::LogLevel::Info, "InitializeAsNotConnected") == 2; }));
    EXPECT_TRUE(Shows<AuthenticationState>());
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::CLASSROOM_ID));
    EXPECT_FALSE(Engine::Settings::HasKey(Keys::STUDENT_ID));
}

TEST_F(StartUpJourney, TheUpdatePopupFollowsTheWarningTypeWhenThisBuildIsOlder)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    struct Case {
        const char* name;
        int buildOffset;
        int warning;
        bool popup;
        bool later;
    };
    const Case cases[] = {
        {"same build: no popup", 0, 2, false, false},
        {"older build, warning 0: no popup", 1, 0, false, false},
        {"older build, warning 1: download and later", 1, 1, true, true},
        {"older build, warning 2: no way past", 1, 2, true, false},
    };
    Launch();
    const int local = std::stoi(Engine::TextResources::Load(GameManager::BuildInfoResource)->Text);
    for (const Case& c : cases) {
        PublishAppData(local + c.buildOffset, c.warning, "https://store.example/sprout");
        Launch();
        ASSERT_TRUE(WaitFor([&] { return log.Count(Engine::LogLevel::Info, "remote buildNo : " + std::to_string(local + c.buildOffset)) > 0; }))
            << c.name;
        host->Step(3);
        EXPECT_EQ(PopupButton("Download") != nullptr, c.popup) << c.name;
        EXPECT_EQ(PopupButton("Later") != nullptr, c.later) << c.name;
        EXPECT_EQ(Shows<AuthenticationState>(), !c.popup) << c.name << ": routed at once without a popup";
        if (c.later) {
            // The popup waits under the loading screen until its bar is full.
            ASSERT_TRUE(WaitFor([&] { return !loading->IsShown(); })) << c.name;
            host->Step();
            ASSERT_TRUE(host->Tap(PopupButton("Later")->Object()));
            host->Step(3);
            EXPECT_TRUE(Shows<AuthenticationState>()) << c.name << ": later routes";
            EXPECT_EQ(PopupButton("Later"), nullptr) << c.name << ": and dismisses";
        }
        if (c.popup && !c.later) {
            host->StepSeconds(4);
            EXPECT_NE(PopupButton("Download"), nullptr) << c.name << ": the popup stays";
            EXPECT_FALSE(Shows<AuthenticationState>()) << c.name;
        }
        log.Clear();
    }
}

TEST_F(StartUpJourney, TheStoreLinkIsOpenedOnlyWhenItIsAnHttpsAddress)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    Launch();
    const int local = std::stoi(Engine::TextResources::Load(GameManager::BuildInfoResource)->Text);
    for (const std::string url : {"javascript:alert(1)", "http://store.example/sprout", "https://store.example/sprout"}) {
        PublishAppData(local + 1, 2, url);
        Launch();
        ASSERT_TRUE(WaitFor([&] { return PopupButton("Download") != nullptr && !loading->IsShown(); })) << url;
        host->Step();
        ASSERT_TRUE(host->Tap(PopupButton("Download")->Object()));
        const bool https = url.rfind("https://", 0) == 0;
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Opening " + url + " in the browser"), https ? 1 : 0) << url;
        EXPECT_NE(PopupButton("Download"), nullptr) << "the popup stays";
    }
}

TEST_F(StartUpJourney, MissingOrUnreadableBuildNumbersSkipTheCheckAndRouteAnyway)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    Write(CloudClients::Database()->Collection(Constants::Database::APP_DATA_REF).Document(Engine::Device::PlatformName()),
          {{"buildNo", Cloud::Value("soon")}, {"versionWarningType", Cloud::Value(std::int64_t{2})}});
    Launch();
    ASSERT_TRUE(WaitFor([&] { return Shows<AuthenticationState>(); }));
    EXPECT_EQ(PopupButton("Download"), nullptr);
    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(StartUpJourney, AStoreThatCannotBeOpenedOrReachedSaysWhyOnScreenAndIsTriedAgain)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    const std::string missing = data.Path() + "/no-such-folder";
    struct Case {
        std::string name;
        std::string store;
        std::string reason;
    };
    const Case cases[] = {
        {"missing-folder", "sqlite:" + missing + "/cloud.db", "The folder " + missing + " of the database does not exist"},
        {"unreachable-server", "postgresql://sprout_client:secret@127.0.0.1:1/sprout", "Cannot reach the database server"},
    };
    for (const Case& c : cases) {
        host.reset();
        app.reset();
        cloud.reset();
        std::string error;
        cloud = CloudConnection::Open(c.store, error);
        ASSERT_NE(cloud, nullptr) << error;
        Launch();
        ASSERT_TRUE(WaitFor([&] { return PopupButton("TRY AGAIN") != nullptr && !loading->IsShown(); })) << c.name;
        host->Step();
        const std::vector<std::string> texts = PopupTexts();
        ASSERT_GE(texts.size(), 3u) << c.name;
        EXPECT_EQ(texts[0], "Sprout cannot reach its data") << c.name;
        EXPECT_NE(texts[2].find(c.reason), std::string::npos) << c.name << ": " << texts[2];
        EXPECT_EQ(texts[2].find("secret"), std::string::npos) << "no password on screen";
        EXPECT_EQ(OnShow(), nullptr) << c.name << ": nothing behind it that needs the store";
        for (const auto& [size, width, height] : {std::tuple{"phone", 540, 960}, std::tuple{"wide", 1920, 1080}}) {
            app->Canvas().SetScreenSize(width, height);
            host->Step();
            EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-store-" + c.name + "-" + size + ".png")).string()));
        }
        app->Canvas().SetScreenSize(1080, 1920);
        host->Step();
        EXPECT_FALSE(std::filesystem::exists(missing)) << "nothing is made on a guess";
    }

    // Tried again once the folder is there: the start goes on to the role choice.
    host.reset();
    app.reset();
    cloud.reset();
    std::string error;
    cloud = CloudConnection::Open(cases[0].store, error);
    Launch();
    ASSERT_TRUE(WaitFor([&] { return PopupButton("TRY AGAIN") != nullptr && !loading->IsShown(); }));
    host->Step();
    std::filesystem::create_directory(missing);
    ASSERT_TRUE(host->Tap(PopupButton("TRY AGAIN")->Object()));
    ASSERT_TRUE(WaitFor([&] { return Shows<AuthenticationState>(); }));
    host->Step(3);
    EXPECT_EQ(PopupButton("TRY AGAIN"), nullptr);
    EXPECT_TRUE(PopupTexts().empty()) << ::testing::PrintToString(PopupTexts());
    EXPECT_TRUE(std::filesystem::exists(missing + "/cloud.db"));
}

} // namespace
