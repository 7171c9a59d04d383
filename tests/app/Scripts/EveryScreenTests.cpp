#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Levels/LevelState.h"
#include "app/Scripts/Development/ModulePlayer.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/StateTemplates.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/UI/Canvas.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using Problems = std::vector<std::string>;

// The application's screens with the shipped texts, in every screen shape: to be looked at, with
// nothing cut or covered. The screens with what a teacher or a child fills them with are pictured
// by their own tests and the journeys too.
class EveryScreenTest : public Testing::AppSceneTest {
protected:
    EveryScreenTest()
    {
        texts.UseShipped();
        CloudClients::Set(&database, nullptr, nullptr);
    }
    ~EveryScreenTest() override { CloudClients::Clear(); }

    void Slide() { host->StepSeconds(StateController::TRANSITION_TIME + 0.1f); }

    Cloud::Database database{std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"})};
};

// Every screen of the table as it first shows, with nobody signed in; a level's screen shows only
// with its level (below).
TEST_F(EveryScreenTest, EachScreenAloneHoldsInEveryShape)
{
    for (const StateTemplates::Entry& entry : app->Templates().Entries()) {
        // A popup the last screen opened (the dashboard's, for a class without children) goes first.
        app->Channels().PopupEventChannel.Dismiss();
        ASSERT_TRUE(app->ShowScreen(entry.typeName)) << entry.typeName;
        Slide();
        if (dynamic_cast<LevelState*>(app->Controller().ActiveState()))
            continue;
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), "screen-" + entry.typeName), Problems{}) << entry.typeName;
    }
}

TEST_F(EveryScreenTest, TheWidgetGalleryHoldsInEveryShape)
{
    ASSERT_TRUE(app->ShowScreen("WidgetGallery"));
    host->Step(2);
    EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), "screen-WidgetGallery"), Problems{});
}

// The first level of each sample module, as a child starts it.
TEST_F(EveryScreenTest, TheSampleModulesLevelsHoldInEveryShape)
{
    for (const char* prefix : {"P01_T01_M01", "P01_T01_M02", "P01_T02_M01", "P01_T02_M02"}) {
        std::string error;
        ASSERT_NE(Development::ModulePlayer::Build(app->Scene(), app->Channels(), prefix, error), nullptr) << error;
        Slide();
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), std::string("screen-") + prefix), Problems{}) << prefix;
        // The next module plays in an application of its own.
        host.reset();
        app = std::make_unique<PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
}

} // namespace
