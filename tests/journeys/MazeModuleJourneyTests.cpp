#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "tests/support/MazeWalk.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Levels::MazeLevelSpace::MazeLevelState;

// The kindness maze of the games' programme: a child joins her class with its code, makes her
// avatar, walks it through the maze to the four kind gestures and out by the exit, and the drops
// are kept in her module document for her teacher.
class MazeModuleJourney : public Testing::SchoolJourney {
protected:
    ~MazeModuleJourney() override { Close(); }

    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    Levels::MazeLevelSpace::GameController* Game()
    {
        auto* maze = Shown<MazeLevelState>();
        return maze ? maze->GetGameController() : nullptr;
    }
    // The gesture's popup, once it has faded in: its title noted, then continue.
    void Collect()
    {
        ASSERT_TRUE(PopupOnShow());
        host->StepSeconds(0.3f);
        const std::vector<std::string> texts = PopupTexts();
        ASSERT_GE(texts.size(), 2u);
        found.push_back(texts.front());
        if (found.size() == 1) {
            Picture("maze-3-first-gesture");
            // The question mark tells more, then leads back to the same gesture.
            ASSERT_TRUE(host->Tap("QuestionMarkButton"));
            host->StepSeconds(0.3f);
            ASSERT_TRUE(PopupSays(Text("definition")));
            TapPopup(Upper("continue"));
            host->StepSeconds(0.3f);
            ASSERT_TRUE(PopupSays(texts.front()));
        }
        TapPopup(Upper("continue"));
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
    Testing::MazeWalk walk{host, [this] { return Game(); }, [this] { return PopupOnShow(); }};
    std::vector<std::string> found;
};

TEST_F(MazeModuleJourney, AChildWalksHerAvatarToEveryKindGestureAndOutByTheExit)
{
    const std::string code = "M4ZED";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    // The school has the games' programme too.
    Write(Doc(Constants::Database::APP_DATA_REF, Engine::Device::PlatformName()), {{"programs", Cloud::Value("P01,P02")}});
    Engine::DataFolder::SetPath(childDevice.Path());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    // The games' themes come after the feelings': she scrolls down to them.
    auto* calm = LiveWith<ThemeWrapperBis>([](ThemeWrapperBis& tile) { return tile._moduleTitle->Text() == "Feeling calm"; });
    ASSERT_NE(calm, nullptr);
    const Engine::Vector2 from = host->CenterOf(calm->Object());
    host->Drag(from, from + Engine::Vector2{0, 700}, 10);
    host->StepSeconds(1);
    Picture("maze-0-home");
    ASSERT_NO_FATAL_FAILURE(OpenModule("Kindness paths", "The kindness maze"));
    TapPopup(Text("continue")); // the module's information popup
    Slide();

    ASSERT_TRUE(WaitFor([&] { return Game() && Game()->Player(); }));
    host->Step();
    ASSERT_TRUE(PopupSays("The maze"));
    Picture("maze-1-introduction");
    TapPopup(Upper("continue"));
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    EXPECT_EQ(Game()->CollectiblesPlaced(), 4);
    Picture("maze-2-start");

    walk.FindEverything([&] { Collect(); });
    EXPECT_EQ(found, (std::vector<std::string>{"A smile", "Kind words", "Sharing", "Taking care"}));
    Picture("maze-4-all-found");
    walk.To(walk.ExitSquare());
    ASSERT_TRUE(WaitFor([&] { return PopupSays("Well played! You earned 10 drops."); }));
    Picture("maze-5-points");
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("maze-6-end"));

    const Cloud::Map module = Read(ModuleDocument(code, "s1", "theme02", "module01", "programme02"));
    EXPECT_EQ(module.at("points"), Cloud::Value(10));
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(1));
    EXPECT_EQ(module.at("progression"), Cloud::Value(1));
}

} // namespace
