/*
 * Sets up the web variant of the game manager by hand and checks that it starts without a load
 * request, without logged errors and with an empty programme list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Scripts/AppData.h"
#include "app/Web/Scripts/GameManagerWeb.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "tests/support/AppSceneTest.h"

namespace {

class GameManagerWebTest : public Testing::AppSceneTest {};

TEST_F(GameManagerWebTest, TheWebVariantSetsUpWithoutALoadingScreenOrACloudAndHasNoProgrammes)
{
    int loadRequests = 0;
    auto subscription = app->Channels().LoadingManagementEventChannel.OnLoadRequested.Subscribe(
        [&](const Sprout::LoadingManagementEventArgs&) { ++loadRequests; });
    // Set to 30 first, so that the 60 found later can only come from the manager's own setup.
    Engine::Time::SetTargetFrameRate(30);
    Engine::SceneObject* object = app->Scene().CreateObject("GameManager");
    // The object stays inactive while the component gets its channels and data, and activating it
    // afterwards lets the setup find both fields filled.
    object->SetActive(false);
    auto* manager = object->AddComponent<Sprout::GameManagerWeb>();
    manager->_eventChannel = &app->Channels();
    manager->_appData = std::make_shared<Sprout::AppData>();
    object->SetActive(true);
    host->Step(3);
    EXPECT_EQ(loadRequests, 0);
    EXPECT_EQ(manager->GetProgramList(), "");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no cloud connection is tried";
}

} // namespace
