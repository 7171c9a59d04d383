#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Plugins/Levels/TrainLevel/Scripts/Category.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CloudNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::TrainLevelSpace;

// The feelings train: a child joins her class, picks two things in each group of the sample
// module, routes each along the track by its two switches to the house of its group, and plays
// it a second time in the same run at the same pace; her teacher's device reads the drops.
class TrainModuleJourney : public Testing::SchoolJourney {
protected:
    ~TrainModuleJourney() override { Close(); }

    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    void Pick(TrainLevelState& state, std::size_t category, std::size_t item)
    {
        ASSERT_TRUE(host->Tap(state._view->_selectionSubview->Categories().at(category)->Items().at(item)->Object()));
        host->Step();
    }
    // Sets the switch (in the order of the track: the first, then the second) to that branch.
    void SetSwitch(TrainLevelState& state, std::size_t index, int branch)
    {
        CloudNode* node = state.GetGameController()->Game()->Object().GetComponentsInChildren<CloudNode>().at(index);
        for (int taps = 0; taps < 3 && node->SelectedBranch() != branch; ++taps)
            ASSERT_TRUE(host->Tap(node->Object()));
        EXPECT_EQ(node->SelectedBranch(), branch);
    }
    // Plays until the game is over, sending each picture that leaves the start home; returns the
    // seconds of each departure from the start of the game.
    std::vector<double> RouteEveryPictureHome(TrainLevelState& state)
    {
        const double start = Engine::Time::Now();
        std::vector<double> departures;
        std::map<MovingItem*, bool> shown;
        GameController& game = *state.GetGameController();
        while (!game.IsFinished() && Engine::Time::Now() - start < 100) {
            host->Step();
            for (MovingItem* item : game.Pool()) {
                if (!item->IsHiden() && !shown[item]) {
                    departures.push_back(Engine::Time::Now() - start);
                    // Calms me: left at the first switch; makes me laugh: down, down; to share: down, right.
                    const int category = item->Category();
                    SetSwitch(state, 0, category == 0 ? 0 : 1);
                    if (category > 0)
                        SetSwitch(state, 1, category - 1);
                    if (departures.size() == 2)
                        Picture("train-3-travelling");
                }
                shown[item] = !item->IsHiden();
            }
        }
        return departures;
    }
    // From the module's popup to the track game under way, two things picked in each group.
    TrainLevelState& PickAndStart(bool first)
    {
        TapPopup(Text("continue")); // the module's information popup
        Slide();
        TrainLevelState& state = Reach<TrainLevelState>();
        Slide();
        EXPECT_EQ(Title(state), "Pick two things in each group");
        if (first)
            Picture("train-1-selection");
        for (std::size_t category = 0; category < 3; ++category) {
            Pick(state, category, 0);
            Pick(state, category, 2);
        }
        if (first) {
            Pick(state, 1, 1);
            EXPECT_TRUE(PopupSays("You have picked 2 in this group. Tap a picked picture to change your mind."));
            Picture("train-2-cap");
            TapPopup(Upper("back"));
        }
        EXPECT_TRUE(host->Tap(state._view->_selectionSubview->_continueButton->Object()));
        host->Step();
        EXPECT_TRUE(PopupSays("Tap a switch to change its way, and send each picture to the house of its group."));
        TapPopup(Upper("continue"));
        return state;
    }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(TrainModuleJourney, AChildRoutesEveryPictureHomeTwiceAtTheSamePaceAndEarnsADropForEach)
{
    const std::string code = "T4RNQ";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    // The school offers the games too.
    Write(Sprout::CloudClients::Database()->Collection(Constants::Database::APP_DATA_REF).Document(Engine::Device::PlatformName()),
          {{"programs", Cloud::Value("P01,P02")}});
    Engine::DataFolder::SetPath(childDevice.Path());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));

    std::vector<double> firstGame;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        if (game == 0) {
            ASSERT_NO_FATAL_FAILURE(OpenModule("The feelings train", "All aboard!"));
        } else {
            // Back from the End level, the home lists the theme's modules: the child plays it again.
            auto* entry = LiveWith<StudentArea::ModuleWrapper>([](StudentArea::ModuleWrapper& e) { return e._title->Text() == "All aboard!"; });
            ASSERT_NE(entry, nullptr);
            ASSERT_TRUE(host->Tap(entry->Object()));
            host->Step();
            TapPopup(Upper("yes"));
        }
        TrainLevelState& state = PickAndStart(game == 0);
        EXPECT_EQ(Title(state), "Right stations: 0");
        const std::vector<double> departures = RouteEveryPictureHome(state);
        ASSERT_TRUE(state.GetGameController()->IsFinished());
        EXPECT_EQ(Title(state), "Right stations: 6");
        ASSERT_TRUE(PopupSays("Well played! You earned 6 drops."));
        if (game == 0)
            Picture("train-4-points");
        ASSERT_EQ(departures.size(), 6u) << "each picture left once, and each reached its own house";
        for (std::size_t i = 1; i < departures.size(); ++i)
            EXPECT_NEAR(departures[i] - departures[i - 1], GameController::RESPAWN_TIME, 0.1) << i;
        if (game == 1) {
            EXPECT_NEAR(departures[0], firstGame[0], 0.1) << "the second game starts as the first did";
        }
        firstGame = departures;
        TapPopup(Upper("continue"));
        Slide();
        ASSERT_NO_FATAL_FAILURE(PlayEndLevel(game == 0 ? "train-5-end" : "train-6-end-again"));
    }

    using Db = Constants::Database;
    const Cloud::Map module = Read(Doc(Db::CLASSROOMS_REF, code)
                                       .Collection(Db::STUDENTS_REF).Document("s1")
                                       .Collection(Db::PROGRAMMES_REF).Document("programme02")
                                       .Collection(Db::THEMES_REF).Document("theme01")
                                       .Collection(Db::MODULES_REF).Document("module01"));
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(2));
    EXPECT_EQ(module.at("points"), Cloud::Value(6));
}

} // namespace
