/*
 * Drives the loading screen of a persistent scene by simulated frames and by downloads that fail
 * or have nothing to fetch. A load request goes out through the event channel, and the stored
 * choices decide whether the bar fills at once or a question about downloading comes first. The
 * answers are kept in settings, which outlive a relaunch, so some tests rebuild the scene to see
 * what the next start does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Sprout;

// The persistent scene's loading screen; its downloads go to a loopback server that has nothing.
class LoadingControllerTest : public Testing::AppSceneTest {
protected:
    LoadingControllerTest()
    {
        UseTexts("program_download_failed_title=Not everything came\n", "program_download_failed_title=Tout n'est pas arrivé\n");
        // Both addresses are stored before the scene is built, so the scene cannot start with
        // others.
        Engine::Settings::SetString(RemoteAssetsController::ContentServerKey, server.Url() + "/packages");
        Engine::Settings::SetString(RemoteAssetsController::VideoServerKey, server.Url() + "/");
        Relaunch();
    }
    // A new run of the application on the same device.
    void Relaunch()
    {
        // The host was built on the app's canvas and therefore goes first. The app is then
        // destroyed before its successor is made: a plain assignment would build the new scene
        // while the old one still lived.
        host.reset();
        app.reset();
        app = std::make_unique<PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        // Each step lasts 0.05 s, so one second is 20 steps; the timings in the tests count on it.
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
        loading = app->Scene().FindObjectOfType<LoadingController>(true);
        host->Step();
    }
    void RequestLoad(float duration = 3)
    {
        LoadingManagementEventArgs args;
        args.Title = "SPROUT";
        args.SimulatedProgressDuration = duration;
        app->Channels().LoadingManagementEventChannel.RequestLoad(args);
    }
    bool Question() const { return loading->_programDownloadPopupObj->ActiveInHierarchy(); }
    bool Failure() const { return loading->_downloadFailedPopupObj->ActiveInHierarchy(); }
    float Fill() const { return loading->_loadingFilling->FillAmount(); }
    std::string Text() const { return loading->_loadingText->Text(); }
    // Nothing to fetch: an edition with no packages and no videos.
    void NothingToFetch() { RemoteAssetsController::instance->_appType = static_cast<AppType>(7); }

    Testing::TestHttpServer server;
    // Points into the current app's scene and is looked up again at each relaunch; an older
    // pointer would dangle.
    LoadingController* loading = nullptr;
};

TEST_F(LoadingControllerTest, WithAStoredChoiceTheBarFillsInItsTimeAndTheScreenHidesTheFrameAfter)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    RequestLoad();
    EXPECT_TRUE(loading->IsShown());
    EXPECT_FALSE(Question());
    EXPECT_EQ(loading->_title->Text(), "SPROUT");
    host->StepSeconds(1.5f);
    // 1.5 s of the 3 s is half. One step adds 0.05 / 3, about 0.017, so the tolerance allows for
    // about three steps.
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    // 1.45 s more makes 2.95 s, one step short of full. Of the two steps that follow, the first
    // fills the bar and the second hides the screen.
    host->StepSeconds(1.45f);
    EXPECT_TRUE(loading->IsShown());
    host->Step(2);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_TRUE(loading->programInitialDownload);
}

TEST_F(LoadingControllerTest, OnTheFirstLaunchTheQuestionWaitsAndNoRunsASimulatedProgress)
{
    RequestLoad();
    EXPECT_TRUE(Question());
    // Two seconds would fill two thirds of the bar if the progress did not wait for the answer.
    host->StepSeconds(2);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Text(), "0%");
    ASSERT_TRUE(host->Tap(loading->_programDownloadPopupCancelBtn->Object()));
    EXPECT_FALSE(Question());
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::SkippedInitialDownloadKey), 1);
    EXPECT_TRUE(host->StepUntil([&] { return !loading->IsShown(); }, 70));

    Relaunch();
    RequestLoad();
    EXPECT_FALSE(Question()) << "the answer is kept";
}

TEST_F(LoadingControllerTest, YesDownloadsAndTheChoiceIsKeptOnlyOnceTheDownloadSucceeded)
{
    NothingToFetch();
    RequestLoad();
    ASSERT_TRUE(host->Tap(loading->_programDownloadPopupValidateBtn->Object()));
    EXPECT_FALSE(Question());
    ASSERT_TRUE(host->StepUntil([&] { return !loading->IsShown(); }, 5));
    // A finished download and a refusal are kept under separate keys, and here only the first is
    // set.
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 1);
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::SkippedInitialDownloadKey), 0);
}

TEST_F(LoadingControllerTest, AFailedDownloadSaysSoWithARetryAndTheQuestionComesBackNextTime)
{
    // This edition has something to fetch, and as the server has nothing, the download fails.
    RemoteAssetsController::instance->_appType = AppType::Teen;
    RequestLoad();
    ASSERT_TRUE(host->Tap(loading->_programDownloadPopupValidateBtn->Object()));
    // The requests cross a real socket, so the wait goes by real time rather than by a fixed
    // number of simulated steps.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return Failure(); }));
    EXPECT_TRUE(loading->IsShown());
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 0);
    EXPECT_TRUE(loading->_downloadFailedPopupRetryBtn->Object().ActiveInHierarchy());
    // The panel says what happened at its top, and the bar does not say that everything came.
    EXPECT_TRUE(loading->_downloadFailedPopupTitle->Object().ActiveInHierarchy());
    EXPECT_EQ(loading->_downloadFailedPopupTitle->Text(), "Not everything came");
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Text(), "");
    for (const auto& [size, width, height] : {std::tuple{"phone", 540, 960}, std::tuple{"wide", 1920, 1080}}) {
        app->Canvas().SetScreenSize(width, height);
        host->Step();
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-download-failed-" + std::string(size) + ".png")).string()));
    }
    app->Canvas().SetScreenSize(1080, 1920);

    // A retry that brings everything ends it.
    NothingToFetch();
    ASSERT_TRUE(host->Tap(loading->_downloadFailedPopupRetryBtn->Object()));
    ASSERT_TRUE(host->StepUntil([&] { return !loading->IsShown(); }, 5));
    EXPECT_EQ(Engine::Settings::GetInt(LoadingController::AlreadyDownloadAppDataKey), 1);

    // Failed and put off: the next launch asks again.
    Engine::Settings::DeleteKey(LoadingController::AlreadyDownloadAppDataKey);
    // The key set by the successful retry has just been removed, so it cannot silence the question
    // after the relaunch below.
    RemoteAssetsController::instance->_appType = AppType::Teen;
    loading->OnDynamicLoadRequested(true);
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return Failure(); }));
    ASSERT_TRUE(host->Tap(loading->_downloadFailedPopupLaterBtn->Object()));
    EXPECT_FALSE(loading->IsShown());
    Relaunch();
    RequestLoad();
    EXPECT_TRUE(Question());
}

TEST_F(LoadingControllerTest, SimulatedRunsShareTheBarAndAnAddedRunFillsItFaster)
{
    struct Case {
        const char* name;
        float duration;
        bool dismissHalfway;
        float secondsToFull;
    };
    // After the dismiss, two runs of 3 s feed one bar: 2/3 per second, so it is full after 1.5 s,
    // or 30 steps. Without a duration each step adds its own 0.05, so filling takes 20 steps, or 1
    // s.
    const Case cases[] = {
        {"dismiss at 50%: from about 0, full after 1.5 s", 3, true, 1.5f},
        {"no duration: one frame's time per frame", 0, false, 1.0f},
    };
    for (const Case& c : cases) {
        Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
        RequestLoad(c.duration);
        if (c.dismissHalfway) {
            host->StepSeconds(1.5f);
            app->Channels().LoadingManagementEventChannel.RequestDismiss();
            EXPECT_LT(Fill(), 0.1f) << c.name;
        }
        // Two steps before the expected end the bar must be short of full, and two steps after it
        // at or above 1.
        host->StepSeconds(c.secondsToFull - 0.1f);
        EXPECT_TRUE(loading->IsShown()) << c.name;
        EXPECT_LT(Fill(), 1) << c.name;
        host->StepSeconds(0.2f);
        EXPECT_GE(Fill(), 1) << c.name;
        host->Step();
        EXPECT_FALSE(loading->IsShown()) << c.name;
        EXPECT_GE(std::stoi(Text()), 100) << c.name << ": the last step may read above 100";
    }
}

TEST_F(LoadingControllerTest, ADismissAfterTheScreenHidLeavesItHidden)
{
    Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
    RequestLoad(0.5f);
    // This is twice the 0.5 s the run takes, so the screen is hidden before the dismiss comes.
    host->StepSeconds(1);
    ASSERT_FALSE(loading->IsShown());
    app->Channels().LoadingManagementEventChannel.RequestDismiss();
    host->StepSeconds(1);
    EXPECT_FALSE(loading->IsShown());
}

} // namespace
