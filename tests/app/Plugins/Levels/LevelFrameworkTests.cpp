/*
 * Runs modules of small test levels on real screens and checks what the level framework does
 * around them: which level loads next, what is stored, which screen is shown and what ends with a
 * visit. Most tests build a student from modules, start one module and finish levels with a given
 * number of points, then compare the module in memory, the stored documents and the load counts.
 * Levels of one type share a screen, so several tests check that nothing of an earlier visit or
 * module leaks into the next. The last part covers where a level's navigation title comes from.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/LevelWithNavigationTitle.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "engine/UI/CanvasGroup.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Testing::PointsLevel;
using Testing::PointsLevelData;

// A module of that many levels that finish with points.
std::shared_ptr<Sprout::ModuleData> PointsModule(int number, int levels)
{
    // Levels are numbered from 1 while Module::Levels is indexed from 0, so level number 3 is
    // LevelOf(module, 2).
    auto module = std::make_shared<ModuleData>();
    module->Number = number;
    for (int i = 1; i <= levels; ++i)
        module->LevelsData.push_back(std::make_shared<PointsLevelData>(i));
    return module;
}

class LevelFrameworkTest : public Testing::LevelSceneTest {
protected:
    // The cast is unchecked and holds only for modules made by PointsModule; at() throws for an
    // index past the end.
    PointsLevel& LevelOf(Sprout::Module& module, std::size_t index) { return static_cast<PointsLevel&>(*module.Levels.at(index)); }
};

// What a level's screen runs during a visit, as its view and controllers would start it: a delayed
// call, a fade of its background and a routine that counts frames.
struct VisitWork {
    bool called = false;
    int frames = 0;
    Engine::Image* background = nullptr;

    explicit VisitWork(Sprout::State& screen, float delay = 1.0f)
    {
        Sprout::View& view = *screen.View();
        background = view._backgroundImage;
        view.Invoke([this] { called = true; }, delay);
        Engine::Tweens::Fade(*background, 0, 2.0f);
        // The lambda captures nothing and takes the counter as a parameter, because a coroutine
        // copies its parameters into its frame, while captures would die with the temporary
        // lambda. The loop has no end of its own, so a counter that stands still shows that the
        // routine was stopped from outside.
        view.StartRoutine([](int* count) -> Engine::Routine {
            for (;;) {
                co_await Engine::NextFrame{};
                ++*count;
            }
        }(&frames));
    }
    float Alpha() const { return background->GetColor().a; }
};

TEST_F(LevelFrameworkTest, AModulePlayedToItsEndSavesProgressionAndPointsBeforeEachNextLevel)
{
    BuildStudent({Theme(1, {PointsModule(1, 3)})});
    auto module = ModuleAt(0, 0);
    // What the module holds when each level shows: the earlier level's progress is already there.
    std::vector<std::pair<int, int>> seen;
    // Subscribed before Start so that the first level's request is recorded as well.
    auto subscription = Channel().OnSetStateRequested.Subscribe(
        [&](State*, Animation) { seen.emplace_back(module->Progression, module->Point); });

    Start(*module);
    Finish(5);
    Finish(0);
    Finish(10);
    Settle();

    // Each pair is progression and points at the moment a level is requested. Finishing with 5, 0
    // and 10 gives totals of 5, 5 and 15. The fourth pair is there because a screen is requested
    // even after the third and last level.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 5}, {2, 5}, {3, 15}}));
    const Cloud::Map stored = Read(ModulePath(1, 1));
    EXPECT_EQ(stored.at("progression"), Cloud::Value(3));
    EXPECT_EQ(stored.at("points"), Cloud::Value(15));
    EXPECT_EQ(Read(StudentPath).at("points"), Cloud::Value(15));
    EXPECT_EQ(student->Points, 15);
}

TEST_F(LevelFrameworkTest, AModuleWithoutAnEndLevelShowsItsLastLevelAgainAndWarnsOnce)
{
    BuildStudent({Theme(1, {PointsModule(1, 3)})});
    auto module = ModuleAt(0, 0);
    Start(*module);
    for (int i = 0; i < 5; ++i)
        Finish(1);

    EXPECT_EQ(module->Progression, 5);
    // The last level loads at progressions 2, 3, 4 and 5, which makes four. Three of those are
    // past the end, yet only one warning is expected.
    EXPECT_EQ(LevelOf(*module, 2).Loads, 4);
    EXPECT_NE(OnShowAs<Levels::YNLevelSpace::YNLevelState>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(LevelFrameworkTest, AStoredProgressionOutOfRangeShowsTheLastLevel)
{
    BuildStudent({Theme(1, {PointsModule(1, 2)})});
    auto module = ModuleAt(0, 0);
    // With two levels the valid indexes are 0 and 1, so 7 has to fall back to index 1.
    module->Progression = 7;
    Start(*module);
    EXPECT_EQ(LevelOf(*module, 1).Loads, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(LevelFrameworkTest, ClosingALevelReturnsHomeAndKeepsTheProgression)
{
    BuildStudent({Theme(1, {PointsModule(1, 4)})});
    auto module = ModuleAt(0, 0);
    Start(*module);
    Finish(2);
    Finish(2);
    auto* level = OnShowAs<Levels::YNLevelSpace::YNLevelState>();
    ASSERT_NE(level, nullptr);
    // The right button of the navigation bar is the one that closes the level.
    ASSERT_TRUE(host->Tap(level->_navigationBar->_rightButton->Object()));
    host->Step();
    Settle();

    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(module->Progression, 2);
    EXPECT_TRUE(module->IsInProgress);
    const Cloud::Map stored = Read(ModulePath(1, 1));
    EXPECT_EQ(stored.at("progression"), Cloud::Value(2));
    EXPECT_EQ(stored.at("is_in_progress"), Cloud::Value(true));

    Start(*module);
    // Once before closing and once now: the module resumes at the level that was left, not at its
    // first one.
    EXPECT_EQ(LevelOf(*module, 2).Loads, 2);
}

TEST_F(LevelFrameworkTest, AVisitsDelayedCallTweenAndRoutineEndWhenItsScreenLeaves)
{
    BuildStudent({Theme(1, {PointsModule(1, 3)})});
    auto module = ModuleAt(0, 0);
    Start(*module);
    auto* level = OnShowAs<Levels::YNLevelSpace::YNLevelState>();
    ASSERT_NE(level, nullptr);
    VisitWork work(*level);
    // Half a second is inside both the 1 second delay and the 2 second fade, so all three pieces
    // of work are still under way when the level is closed.
    host->StepSeconds(0.5f);
    ASSERT_TRUE(host->Tap(level->_navigationBar->_rightButton->Object()));
    ASSERT_NE(OnShowAs<HomeState>(), nullptr);
    const float alpha = work.Alpha();
    const int frames = work.frames;
    // Makes sure the fade had really begun; otherwise an unchanged alpha later on would prove
    // nothing.
    ASSERT_LT(alpha, 1.0f);

    // Three seconds is longer than what was left of the delay and the fade, so either would have
    // finished by now had it kept running.
    host->StepSeconds(3.0f);
    EXPECT_FALSE(work.called);
    EXPECT_EQ(work.Alpha(), alpha);
    EXPECT_EQ(work.frames, frames);
}

TEST_F(LevelFrameworkTest, TheNextLevelOnTheSameScreenRunsNothingOfTheLastVisit)
{
    BuildStudent({Theme(1, {PointsModule(1, 3)})});
    auto module = ModuleAt(0, 0);
    Start(*module);
    State* screen = OnShow();
    VisitWork first(*screen);
    Finish(1);
    // Both visits must use the same screen object, since a different one would make the rest of
    // the test pass without showing anything.
    ASSERT_EQ(OnShow(), screen);
    const float alpha = first.Alpha();
    VisitWork second(*screen, 0.5f);

    // Past both delays, 1 second and 0.5 seconds, so the first call is missing because it was
    // dropped and not because it is late. Both objects watch the same background, so an alpha
    // below the value taken earlier can only come from the second fade.
    host->StepSeconds(1.5f);
    EXPECT_FALSE(first.called);
    EXPECT_TRUE(second.called);
    EXPECT_GT(second.frames, 0);
    EXPECT_LT(second.Alpha(), alpha) << "the new visit's fade runs";
}

TEST_F(LevelFrameworkTest, ALevelFinishedWhileItsScreenSlidesInLeavesTheSlideToTheStateMachine)
{
    BuildStudent({Theme(1, {PointsModule(1, 3)})});
    auto module = ModuleAt(0, 0);
    module->SetIsInProgress(true);
    // Loads with the Classic animation and takes a single step, so the level is finished while its
    // screen is still off its resting place.
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    host->Step();
    ASSERT_NE(OnShow()->RectTransform().AnchoredPosition().x, 0);
    Finish(1);
    EXPECT_EQ(OnShow()->RectTransform().AnchoredPosition().x, 0);
    EXPECT_EQ(module->Progression, 1);
}

TEST_F(LevelFrameworkTest, ALevelWithoutPointsWritesTheModulesPointsButNotTheStudents)
{
    BuildStudent({Theme(1, {PointsModule(1, 2)})});
    auto module = ModuleAt(0, 0);
    Start(*module);
    Finish(0);
    Settle();
    EXPECT_EQ(Read(ModulePath(1, 1)).at("points"), Cloud::Value(0));
    // Looks for the key rather than a value of 0, to show that the student's points were not
    // written at all.
    EXPECT_FALSE(Read(StudentPath).contains("points"));
}

TEST_F(LevelFrameworkTest, TwoLevelsOfOneTypeShareTheirScreenAndTheLatestLoadOwnsItsCallbacks)
{
    BuildStudent({Theme(1, {PointsModule(1, 2), PointsModule(2, 2)})});
    auto first = ModuleAt(0, 0);
    auto second = ModuleAt(0, 1);
    Start(*first);
    State* screen = OnShow();
    // The first module is left unfinished on purpose: the points that follow must go to the second
    // module alone, although the first level once set up the same screen.
    Start(*second);
    EXPECT_EQ(OnShow(), screen);

    Finish(3);
    EXPECT_EQ(first->Progression, 0);
    EXPECT_EQ(second->Progression, 1);
    EXPECT_EQ(second->Point, 3);
}

TEST_F(LevelFrameworkTest, ALevelScreenHidesTheTabBarAndItsCloseButtonIsShown)
{
    BuildStudent({Theme(1, {PointsModule(1, 1)})});
    // Asks for the student tab bar first, so that there is a bar for the level screen to hide.
    app->Channels().TabBarEventChannel.RequestStudent("Lina");
    Start(*ModuleAt(0, 0));
    auto* screen = OnShowAs<LevelState>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_navigationBar->_rightButton->_canvasGroup->Alpha(), 1);
    EXPECT_EQ(screen->_navigationBar->_leftButton->_canvasGroup->Alpha(), 0);
    for (const char* bar : {"TeacherTabBar", "StudentTabBar"}) {
        Engine::SceneObject* object = host->Find(bar);
        // A bar that does not exist counts as hidden, just like one that is inactive itself or
        // through a parent.
        EXPECT_TRUE(!object || !object->ActiveInHierarchy()) << bar;
    }
}

TEST_F(LevelFrameworkTest, LoadingATakePictureLevelChangesNothing)
{
    auto module = std::make_shared<ModuleData>();
    module->Number = 1;
    module->LevelsData.push_back(std::make_shared<Levels::TakePictureLevelSpace::TakePictureLevelData>());
    module->LevelsData.back()->CycleMask = 28;
    module->LevelsData.back()->Number = 1;
    BuildStudent({Theme(1, {module})});
    auto built = ModuleAt(0, 0);
    const Cloud::Map before = Read(ModulePath(1, 1));
    State* shown = OnShow();
    // Calls Load on the level directly, so that only the level's own effect is seen. The waits
    // after it give a late transition or write time to show up before the comparison with the
    // earlier document.
    built->Levels.at(0)->Load(Channel(), Animation::Classic);
    Slide();
    Settle();
    EXPECT_EQ(OnShow(), shown);
    EXPECT_EQ(built->Progression, 0);
    EXPECT_EQ(Read(ModulePath(1, 1)), before);
}

// A level titled by its data, on a real level screen.
class TitledLevel : public LevelWithNavigationTitle {
public:
    // Points to the same data object the test holds, so a title source changed there is picked up
    // at the next Load.
    std::shared_ptr<LevelDataWithNavigationTitle> Data;
    void Load(StateEventChannel& channel, Animation animation) override
    {
        ShowState<Levels::YNLevelSpace::YNLevelState>(channel, animation,
                                                     [this](LevelState& state) { SetNavitationTitle(*Data, state); });
    }
};

class TitledLevelData : public LevelDataWithNavigationTitle {
public:
    std::shared_ptr<Level> GetLevel() override
    {
        auto level = std::make_shared<TitledLevel>();
        // shared_from_this needs the data to be owned by a shared_ptr already and throws
        // std::bad_weak_ptr otherwise, hence make_shared in the test.
        level->Data = std::static_pointer_cast<LevelDataWithNavigationTitle>(shared_from_this());
        return level;
    }
};

TEST_F(LevelFrameworkTest, TheNavigationTitleFollowsItsSource)
{
    auto data = std::make_shared<TitledLevelData>();
    // Number 2 makes the level's text keys begin with P01_T01_M01_L02, although it is the only
    // level of its module.
    data->Number = 2;
    data->CycleMask = 28;
    auto module = std::make_shared<ModuleData>();
    module->Number = 1;
    module->LevelsData.push_back(data);
    BuildStudent({Theme(1, {module})}, "P01_title=Feelings\nP01_T01_title=Naming\nP01_T01_M01_title=Happy\n"
                                       "P01_T01_M01_L02_title=Level two\nP01_T01_M01_L02_K=Prefixed\nK=Plain\n");

    struct Case {
        BaseDataType source;
        std::string key;
        std::string shown;
    };
    // K exists both plain and with the level's prefix, so the two custom sources cannot be mixed
    // up. Default ignores the key and takes the level's own title, and the value 9 gives an empty
    // title although K has a text.
    const std::vector<Case> cases{
        {BaseDataType::Programme, "", "FEELINGS"},
        {BaseDataType::Theme, "", "NAMING"},
        {BaseDataType::Module, "", "HAPPY"},
        {BaseDataType::CustomWithPrefix, "K", "Prefixed"},
        {BaseDataType::Custom, "K", "Plain"},
        {BaseDataType::Custom, "", ""},
        {BaseDataType::Default, "K", "Level two"},
        {static_cast<BaseDataType>(9), "K", ""},
    };
    auto built = ModuleAt(0, 0);
    // No level is finished here, so every case loads the same level on the same module. The empty
    // titles follow "Plain" and "Level two", which shows that an old title is cleared and not just
    // left standing.
    for (const Case& test : cases) {
        data->NavigationTitle = test.source;
        data->NavigationTitleKey = test.key;
        Start(*built);
        auto* screen = OnShowAs<LevelState>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->_navigationBar->_title->Text(), test.shown) << static_cast<int>(test.source) << " " << test.key;
    }
}

} // namespace
