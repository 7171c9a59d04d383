/*
 * Asks twice for the game scene through the scene management channel and checks that one load
 * follows, in a later frame, beside the scene that was already there.
 */
#include <gtest/gtest.h>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Scripts/SceneLoader.h"
#include "engine/Core/Scene.h"
#include "tests/support/AppSceneTest.h"

namespace {

class SceneLoaderTest : public Testing::AppSceneTest {};

TEST_F(SceneLoaderTest, TheSecondSceneLoadsBesideThePersistentOneInALaterFrameAndIsAnnounced)
{
    auto* loader = app->Scene().FindObjectOfType<Sprout::SceneLoader>();
    ASSERT_NE(loader, nullptr);
    int loaded = 0;
    auto subscription = app->Channels().SceneManagementEventChannel.OnGameSceneLoaded.Subscribe([&] { ++loaded; });
    app->Channels().SceneManagementEventChannel.RequestGameScene();
    // Both requests are made before a frame passes, so the second finds the first still waiting.
    app->Channels().SceneManagementEventChannel.RequestGameScene();
    EXPECT_EQ(loaded, 0) << "never inside the request";
    host->Step(2);
    EXPECT_EQ(loaded, 1) << "one load for both requests";
    ASSERT_NE(loader->GameScene(), nullptr);
    EXPECT_EQ(loader->GameScene()->Name(), "GameScene");
    EXPECT_EQ(Engine::Scene::All().size(), 2u);
}

} // namespace
