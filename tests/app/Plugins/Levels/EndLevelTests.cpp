/*
 * Plays short modules through to their End level and checks the tree, the statistics, the closing
 * popup and what is kept of the module afterwards. A scene test builds a student, lets
 * PlayToTheEnd finish the points level, then works on the End state it returns: Continue on the
 * tree shows the statistics, Continue there brings a popup, and the popup's own Continue completes
 * the module and leads home. The checks follow that order because the completion is not counted
 * before the last tap. The growth of the tree is also checked as a plain table, without a scene.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatWrapper.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Levels::EndLevelSpace::EndLevelState;
using Levels::EndLevelSpace::TreeController;

// The navigation bar shows these titles in capitals, so "Feelings" is expected there as
// "FEELINGS", while the statistics show them as written. A {0} is filled in at run time, with a
// number or a title.
constexpr const char* EndTexts = "P01_title=Feelings\nP01_T01_title=Naming feelings\nP01_T01_M01_title=Happy and sad\n"
                              "P01_T01_M02_title=Angry and calm\ncontinue=Continue\ntree_growing_title=Your tree grows\n"
                              "stats_title=Well done\nstats_navigation_title=Statistics\nprogramme=Programme\ntheme=Theme\n"
                              "drops=Drops\nnext_module_access=You can now play {0}\ntheme_completed_title={0} is complete\n"
                              "theme_completed_description=Every module is done\npoints_by_answering=You earned {0} drops\n";

// A module of a points level and the End level.
std::shared_ptr<Sprout::ModuleData> EndingModule(int number, bool showPoints = false)
{
    // With showPoints left false no points popup comes up before the tree, so the tree's Continue
    // button can be tapped at once.
    auto module = std::make_shared<Sprout::ModuleData>();
    module->Number = number;
    module->ShowPointEndOfLevel = showPoints;
    // The points level has to come before the End level in the list, since finishing it is what
    // brings the End level on show.
    module->LevelsData.push_back(std::make_shared<Testing::PointsLevelData>(1));
    auto end = std::make_shared<Levels::EndLevelSpace::EndLevelData>();
    end->Number = 2;
    end->CycleMask = 28;
    module->LevelsData.push_back(end);
    return module;
}

class EndLevelTest : public Testing::LevelSceneTest {
protected:
    // Plays the module's first level with these points, which brings the End level.
    EndLevelState* PlayToTheEnd(Sprout::Module& module, int points)
    {
        // The short step after Finish gives the End level time to come on show. The result is null
        // if another state is there, so callers check it before they use it.
        Start(module);
        Finish(points);
        host->StepSeconds(0.1f);
        return OnShowAs<EndLevelState>();
    }
    static std::string Title(const LevelState& state) { return state._navigationBar->_title->Text(); }
};

TEST_F(EndLevelTest, TheFirstOfTwoModulesGrowsTheTreeHalfwayCountsThePointsAndOpensTheNext)
{
    // ModuleAt counts from zero while the data and ModulePath count from one: ModuleAt(0, 1) here
    // is the module stored at ModulePath(1, 2).
    BuildStudent({Theme(1, {EndingModule(1), EndingModule(2)})}, EndTexts);
    auto module = ModuleAt(0, 0);
    auto next = ModuleAt(0, 1);
    ASSERT_FALSE(next->IsUnlocked);
    EndLevelState* end = PlayToTheEnd(*module, 35);
    ASSERT_NE(end, nullptr);
    auto& tree = *end->_view->_treeSubview;
    auto& stats = *end->_view->_statsSubview;
    EXPECT_EQ(Title(*end), "FEELINGS");
    EXPECT_TRUE(tree.Object().ActiveSelf());
    EXPECT_FALSE(stats.Object().ActiveSelf());
    // The first of two modules starts at sprite 0 and grows to sprite 5, which is where the second
    // one goes on from. The statistics already hold the grown tree while they are still hidden.
    EXPECT_EQ(tree._treeImage->GetSprite(), tree._treesSprites[0]);
    EXPECT_EQ(tree.GrownTree(), tree._treesSprites[5]);
    EXPECT_EQ(stats._treeImage->GetSprite(), tree._treesSprites[5]);
    EXPECT_EQ(stats._programmeStat->Title(), "Feelings");
    EXPECT_EQ(stats._themeStat->Title(), "Naming feelings");

    ASSERT_TRUE(host->Tap(tree._continueButton->Object()));
    EXPECT_EQ(Title(*end), "STATISTICS");
    EXPECT_FALSE(tree.Object().ActiveSelf());
    EXPECT_TRUE(stats.Object().ActiveSelf());
    host->StepSeconds(1.5f);
    // The number is read while it is still counting up. A steady count would be near 17.5 of 35 at
    // this moment, so a value above 17 goes with the easing, and one below 35 shows that the count
    // has not ended.
    const int halfway = std::stoi(stats._pointsStat->Title());
    EXPECT_GT(halfway, 17); // eased out: past the middle at half time
    EXPECT_LT(halfway, 35);
    host->StepSeconds(2);
    EXPECT_EQ(stats._pointsStat->Title(), "35");
    // Module 1 of 2 fills half. The module being ended is already counted here, although its
    // CompletionCount is still 0.
    EXPECT_FLOAT_EQ(stats._progressionFiller->FillAmount(), 0.5f);

    ASSERT_TRUE(host->Tap(stats._continueButton->Object()));
    host->Step(2);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(module->CompletionCount, 0); // not before the child has read what comes next
    const std::vector<std::string> texts = host->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "You can now play Angry and calm"), texts.end());
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // The stored documents are read further down, so Settle runs before them. A test that checks
    // only the objects in memory does without it.
    Slide();
    Settle();

    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(next->IsUnlocked);
    EXPECT_EQ(module->CompletionCount, 1);
    EXPECT_FALSE(module->IsInProgress);
    EXPECT_EQ(module->Progression, 1);
    // The same facts are checked again in the store: the completion in this module's document and
    // the unlocking in the next module's own document.
    const Cloud::Map stored = Read(ModulePath(1, 1));
    EXPECT_EQ(stored.at("completion_count"), Cloud::Value(1));
    EXPECT_EQ(stored.at("is_in_progress"), Cloud::Value(false));
    EXPECT_EQ(Read(ModulePath(1, 2)).at("is_unlocked"), Cloud::Value(true));
}

TEST_F(EndLevelTest, TheLastModuleOfAThemeCompletesTheThemeAndUnlocksNothing)
{
    BuildStudent({Theme(1, {EndingModule(1), EndingModule(2)})}, EndTexts);
    auto first = ModuleAt(0, 0);
    auto last = ModuleAt(0, 1);
    // The last module is started directly, with the first one never played, and with 0 points, so
    // the statistics have nothing to count up.
    EndLevelState* end = PlayToTheEnd(*last, 0);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->_view->_treeSubview->GrownTree(), end->_view->_treeSubview->_treesSprites[11]);
    ASSERT_TRUE(host->Tap(end->_view->_treeSubview->_continueButton->Object()));
    host->StepSeconds(3.5f);
    // The fill follows the module's place in the theme and not the number of completed modules: 2
    // of 2 gives 1, although the first module's CompletionCount is 0.
    EXPECT_FLOAT_EQ(end->_view->_statsSubview->_progressionFiller->FillAmount(), 1);
    ASSERT_TRUE(host->Tap(end->_view->_statsSubview->_continueButton->Object()));
    host->Step(2);
    const std::vector<std::string> texts = host->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Naming feelings is complete"), texts.end());
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();

    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(last->CompletionCount, 1);
    EXPECT_EQ(first->CompletionCount, 0);
}

TEST_F(EndLevelTest, ClosingTheEndLevelLeavesTheModuleInProgressOnIt)
{
    BuildStudent({Theme(1, {EndingModule(1), EndingModule(2)})}, EndTexts);
    auto module = ModuleAt(0, 0);
    EndLevelState* end = PlayToTheEnd(*module, 5);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->OnClosed);
    // Closing runs no popup and completes nothing, so the module keeps its place and the next
    // module stays locked.
    end->OnClosed();
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_TRUE(module->IsInProgress);
    EXPECT_EQ(module->CompletionCount, 0);
    EXPECT_FALSE(ModuleAt(0, 1)->IsUnlocked);
    Start(*module);
    // The second visit brings back the same state object, compared by address, and it opens on the
    // tree.
    EXPECT_EQ(OnShow(), end);
    EXPECT_TRUE(end->_view->_treeSubview->Object().ActiveSelf());
}

TEST_F(EndLevelTest, APointsPopupOnlyWhenTheModuleAsksAndHasPoints)
{
    // The module asks for the popup in both rounds, so the points alone decide: 0 gives none, and
    // 4 gives the text with {0} replaced by 4.
    for (int points : {0, 4}) {
        BuildStudent({Theme(1, {EndingModule(1, true)})}, EndTexts);
        auto module = ModuleAt(0, 0);
        module->Reset();
        ASSERT_NE(PlayToTheEnd(*module, points), nullptr);
        host->Step(2);
        EXPECT_EQ(PopupShown(), points > 0) << points;
        const std::vector<std::string> texts = host->Texts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "You earned 4 drops") != texts.end(), points > 0);
        // Dismissed in both rounds, so that a popup of one round cannot be taken for one of the
        // next.
        A::Popup()->Dismiss();
    }
}

TEST(TreeStages, EachModuleGrowsTheTreeFromWhereThePreviousLeftIt)
{
    struct Case {
        int modules;
        int position;
        // The first and last sprite index of the growth, or nothing when the tree has no stages
        // for that count or position.
        std::optional<std::pair<int, int>> stages;
    };
    // Stages join up: with four modules the third grows from 5 to 7 and the fourth from 7 to 11.
    // The last module ends on 11 whatever the count. Seven modules, or a position of 0, give no
    // stages.
    const std::vector<Case> cases{
        {1, 1, std::pair{0, 11}}, {2, 2, std::pair{5, 11}}, {4, 3, std::pair{5, 7}}, {4, 4, std::pair{7, 11}},
        {5, 4, std::pair{7, 9}},  {6, 1, std::pair{0, 1}},  {6, 6, std::pair{9, 11}},
        // A position past the count counts as the theme's last module.
        {2, 3, std::pair{5, 11}}, {7, 1, std::nullopt},     {3, 0, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TreeController::TreeStages(test.modules, test.position), test.stages) << test.modules << " " << test.position;
}

} // namespace
