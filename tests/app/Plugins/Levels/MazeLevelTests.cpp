/*
 * Plays the maze level through a hosted application, with presses, drags and keys, and checks its
 * reader and helpers directly. PlayMaze reads a level from JSON, starts it and waits until the
 * avatar exists, which leaves the introduction popup on show; a test must close that popup before
 * the avatar can move. The walk member then steers the avatar through the maze's text while
 * Collect answers the popups met on the way. Squares are pairs of line and column in that text,
 * where 'X' is a wall and 'E' is open. The later tests need no played level: they cover refused
 * styles, path pictures and the placing of collectibles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CollectibleCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PathCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/WallCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeHelper.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelDataReader.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelView.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazePathStyle.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Random.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MazeWalk.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::MazeLevelSpace;
using Square = Testing::MazeWalk::Square;

constexpr const char* Prefix = "P01_T01_M01_L01";

std::string MazeTexts(int collectibles)
{
    // One key and text per line. Each collectible adds three texts numbered from 1, so the second
    // has the title "Found 2"; with none, just the shared texts remain. The tests recognise popups
    // by these words.
    std::string texts = "continue=Continue\ndefinition=Good to know\nmaze=The maze\nmaze_description=Find everything\n"
                        "points_by_playing=You earned {0} drops\n";
    for (int n = 1; n <= collectibles; ++n) {
        const std::string number = std::to_string(n);
        texts += std::string(Prefix) + "_title" + number + "=Found " + number + "\n" + Prefix + "_description" + number +
                 "=About " + number + "\n" + Prefix + "_definition" + number + "=Meaning " + number + "\n";
    }
    return texts;
}

class MazeLevelTest : public Testing::GameLevelTest {
protected:
    MazeLevelTest()
    {
        // The tests name these pictures as maze_test/a.svg and so on; any other name in the
        // package, such as missing.svg, has no picture behind it.
        content.Package("maze_test", {{"a.svg", Testing::GameContentFolder::PictureBytes("#FF8A65")},
                                      {"b.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7")},
                                      {"c.svg", Testing::GameContentFolder::PictureBytes("#81C784")}});
        // The shipped avatars, as the application sets them up at its start.
        Avatar::AvatarChoicesFactory::BoyAvatar = Avatar::ChildAvatarReader::Load("Avatar/BoyAvatar.json");
        Avatar::AvatarChoicesFactory::GirldAvatar = Avatar::ChildAvatarReader::Load("Avatar/GirlAvatar.json");
    }

    // A maze level as the catalogue gives it, with the shipped garden style.
    static std::shared_ptr<MazeLevelData> ReadLevel(nlohmann::json level, std::vector<std::string>* refusals = nullptr)
    {
        // The name given here opens the refusal messages, which the reader tests compare word for
        // word.
        ContentFields fields(std::move(level), "Test/Maze.json");
        auto data = std::dynamic_pointer_cast<MazeLevelData>(MazeLevelDataReader::Read(fields));
        if (refusals)
            *refusals = fields.Refusals();
        // A single refusal is enough for null, even if the reader did return some data. Data that
        // is not of the maze type is null as well, through the cast.
        return fields.HasRefusals() ? nullptr : data;
    }
    static nlohmann::json Level(std::vector<std::string> pictures, bool definitions = false)
    {
        // Made an array explicitly, so that a level without pictures carries an empty list and not
        // a JSON null.
        nlohmann::json collectibles = nlohmann::json::array();
        for (const std::string& picture : pictures)
            collectibles.push_back({{"_spriteReference", picture}});
        return {{"MazeStyle", "Catalogue/Styles/MazeGarden.json"}, {"Collectibles", collectibles}, {"_havePopupsDefinitions", definitions}};
    }

    // Plays the level and lets the maze be built; the introduction popup is on show.
    void PlayMaze(std::vector<std::string> pictures, bool definitions = false)
    {
        auto data = ReadLevel(Level(pictures, definitions));
        // A failed assertion in this helper ends the helper alone; the test that called it goes
        // on.
        ASSERT_NE(data, nullptr);
        module = Play(data, MazeTexts(static_cast<int>(pictures.size())));
        // The maze is built some frames after the level starts, so both the controller and its
        // avatar are waited for before a test may use them.
        ASSERT_TRUE(host->StepUntil([&] { return Controller() && Controller()->Player(); }));
        host->Step();
    }

    // Null while no maze level is on show, which is what lets the callers poll it as a condition.
    GameController* Controller() { return OnShowAs<MazeLevelState>() ? OnShowAs<MazeLevelState>()->GetGameController() : nullptr; }
    // Unlike Controller, this has no null check: call it only while the maze level is on show.
    GameSubview* Board() { return OnShowAs<MazeLevelState>()->_view->_gameSubview; }
    PlayerCell& Player() { return walk.Player(); }
    Engine::Vector2 AvatarPoint() { return walk.AvatarPoint(); }
    float Side() { return walk.Side(); }
    Square SquareOf(const Engine::SceneObject& object) { return walk.SquareOf(object); }
    Engine::Vector2 PointOf(Square square) { return walk.PointOf(square); }
    char At(Square square) { return walk.At(square); }
    bool WalkTo(Square target) { return walk.To(target); }

    // The collectible's popup on show: its title is noted, then its continue button pressed.
    void Collect()
    {
        // The title has to be noted before the tap, since closing the popup takes it away. The
        // avatar must be held while the popup is up and free again once it is closed.
        ASSERT_TRUE(PopupShown());
        EXPECT_TRUE(Player().IsMovementDisabled);
        for (int n = 1; n <= 3; ++n)
            if (Shows("Found " + std::to_string(n)))
                found.push_back("Found " + std::to_string(n));
        ASSERT_TRUE(TapCaption("CONTINUE"));
        EXPECT_FALSE(Player().IsMovementDisabled);
    }

    std::vector<CollectibleCell*> Cells(bool exit) { return walk.Cells(exit); }
    bool Shows(const std::string& text)
    {
        // The texts are kept in one vector so that both ends of the search belong to it. The
        // comparison is exact, so a longer text that contains the words does not count.
        const std::vector<std::string> texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Members are initialised before the constructor's body runs, so these two see the static
    // avatars as they were before the fixture loads its own.
    Testing::ScopedRestore<decltype(Avatar::AvatarChoicesFactory::BoyAvatar)> boy{Avatar::AvatarChoicesFactory::BoyAvatar};
    Testing::ScopedRestore<decltype(Avatar::AvatarChoicesFactory::GirldAvatar)> girl{Avatar::AvatarChoicesFactory::GirldAvatar};
    // The walk gets functions and not the controller itself, because there is no controller yet
    // when the fixture is built.
    Testing::MazeWalk walk{host, [this] { return Controller(); }, [this] { return PopupShown(); }};
    std::shared_ptr<Sprout::Module> module;
    std::vector<std::string> found;
};

TEST_F(MazeLevelTest, TheAvatarCollectsEverythingInTheListsOrderAndLeavesByTheExitOnceItOpens)
{
    PlayMaze({"maze_test/a.svg", "maze_test/b.svg", "maze_test/c.svg"});
    EXPECT_TRUE(Shows("The maze"));
    EXPECT_TRUE(Shows("Find everything"));
    Picture("maze-introduction");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    GameController& game = *Controller();
    const std::vector<std::string>& rows = game.MazeRows();
    // The avatar starts in the bottom-left cell, the exit waits in the top-right one.
    EXPECT_EQ(SquareOf(Player().Object()), Square(static_cast<int>(rows.size()) - 3, 1));
    ASSERT_NE(game.ExitCell(), nullptr);
    const Square exit = SquareOf(game.ExitCell()->Object());
    EXPECT_EQ(exit, Square(1, static_cast<int>(rows[1].size()) - 2));
    EXPECT_EQ(game.CollectiblesPlaced(), 3);
    Picture("maze-start");

    // Locked: the exit does nothing but show its lock.
    auto locked = game.ExitCell()->Sprite();
    // Seldom, every collectible lies on the way to the exit, which then opens before it.
    walk.Reach(exit, [&] { Collect(); }, [&] { return game.CollectiblesCollected() == 3; });
    // The checks on the locked exit hold only while something is left to find; otherwise the exit
    // may already have opened.
    if (game.CollectiblesCollected() < 3) {
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(game.ExitCell()->Sprite(), locked);
    }
    walk.FindEverything([&] { Collect(); });
    // Whichever cell is found first shows the first collectible, and so on.
    EXPECT_EQ(found, (std::vector<std::string>{"Found 1", "Found 2", "Found 3"}));
    // The changed sprite is the visible sign that the exit has opened.
    EXPECT_NE(game.ExitCell()->Sprite(), locked);
    Picture("maze-all-found");

    // The open exit ends the level as soon as the avatar steps into it.
    WalkTo(exit);
    // Walking to the exit must not add a fourth title: it has no collectible popup of its own.
    EXPECT_EQ(found.size(), 3u);
    // The text is the template "You earned {0} drops" with the points filled in, so it shows both
    // that the level ended and what it paid.
    ASSERT_TRUE(host->StepUntil([&] { return Shows("You earned 10 drops"); }));
    Picture("maze-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // The level has to slide away and pending work settle before the stored values are read.
    Slide();
    Settle();
    // On the real embedded database, as the next start reads it.
    const Cloud::Map stored = Read(ModulePath(1, 1));
    // The module's entry holds progression and points, and the student's total has the same 10
    // points because this is the only module played.
    EXPECT_EQ(stored.at("progression"), Cloud::Value(1));
    EXPECT_EQ(stored.at("points"), Cloud::Value(10));
    EXPECT_EQ(Read(StudentPath).at("points"), Cloud::Value(10));
    // Each logged error becomes a failure of its own, so the report shows the messages and not
    // just a count.
    for (const auto& line : log.Lines(Engine::LogLevel::Error))
        ADD_FAILURE() << line.text;
}

// The text of the maze stands inside its board at every screen shape, the avatar's cell included,
// whether built there or scaled to it afterwards.
TEST_F(MazeLevelTest, TheWholeMazeLiesInsideItsBoardAtEveryScreenShape)
{
    auto inside = [&](const char* shape) {
        const Engine::Rect area = Board()->_mazeArea->WorldRect();
        const Engine::Rect maze = Board()->_mazeContent->WorldRect();
        // Half a unit of tolerance keeps rounding in the layout from failing the test.
        const float slack = 0.5f;
        EXPECT_GE(maze.x, area.x - slack) << shape;
        EXPECT_GE(maze.y, area.y - slack) << shape;
        EXPECT_LE(maze.Max().x, area.Max().x + slack) << shape;
        EXPECT_LE(maze.Max().y, area.Max().y + slack) << shape;
        EXPECT_TRUE(area.Contains(AvatarPoint())) << shape;
        const auto rows = Controller()->MazeRows();
        // Squares must stay square: the width to height ratio equals columns to lines. The rows
        // have one entry beyond the lines, hence the - 1; 7 columns and 8 entries give 7 / 7.
        EXPECT_NEAR(maze.width / maze.height, static_cast<float>(rows[0].size()) / static_cast<float>(rows.size() - 1), 1e-3f);
    };
    // The size is set before the level is played, so this maze is built at the tablet's shape.
    app->Canvas().SetScreenSize(1536, 2048);
    PlayMaze({"maze_test/a.svg"});
    inside("built on a tablet");
    // These shapes are set with the maze already standing, so they test the scaling. The two steps
    // give the layout time to follow the new size.
    for (auto [width, height, shape] : {std::tuple{1080, 1920, "phone"}, {1600, 1000, "desktop"}, {1080, 2400, "tall phone"}}) {
        app->Canvas().SetScreenSize(width, height);
        host->Step(2);
        inside(shape);
    }
    app->Canvas().SetScreenSize(1080, 2400);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // Leaving and starting the module again makes the maze be built at the tall shape, where the
    // loop had only scaled it.
    ASSERT_TRUE(host->Tap("NavigationBar/RightButton"));
    Slide();
    Start(*module);
    host->Step(2);
    inside("built on a tall phone");
}

TEST_F(MazeLevelTest, WallsStopTheAvatarWhichWalksAtABoundedSpeed)
{
    // With no collectibles, no collectible popup can interrupt the walk.
    PlayMaze({});
    ASSERT_TRUE(TapCaption("CONTINUE"));
    const Square start = SquareOf(Player().Object());
    const Engine::Vector2 from = AvatarPoint();
    const float side = Side();
    // The outer wall is on the left of the bottom-left cell: the finger goes far beyond it.
    host->PressAt(from, 1);
    host->MoveTo(from + Engine::Vector2{-4 * side, 0}, 1);
    // Twenty frames give the avatar time to pass the wall if nothing held it; a tenth of a square
    // is allowed for movement inside its own cell.
    host->Step(20);
    EXPECT_GT(AvatarPoint().x, from.x - 0.1f * side);
    host->ReleaseAt(AvatarPoint(), 1);

    // Towards an open neighbour, a long way off: a frame moves it a fraction of a square.
    const Square open = At({start.first - 1, start.second}) == 'E' ? Square{start.first - 1, start.second} : Square{start.first, start.second + 1};
    // Measured again, because the first drag may have shifted the avatar within its cell. The
    // bottom-left cell can open only upwards or to the right, so if the square above is closed the
    // one on the right must be open.
    const Engine::Vector2 still = AvatarPoint();
    const Engine::Vector2 way = PointOf(open) - still;
    host->PressAt(still, 1);
    // Six times the way puts the finger far ahead, so the avatar's speed limits the step and not
    // the distance to the finger.
    host->MoveTo(still + way * 6, 1);
    const float frame = host->FrameSeconds();
    // The finger's move lasts one frame, so the distance is at most one frame of walking, with 1%
    // for rounding. The check after it keeps an avatar that never moved from passing.
    EXPECT_LE((AvatarPoint() - still).Length(), PlayerCell::SquaresPerSecond * side * frame * 1.01f);
    EXPECT_GT((AvatarPoint() - still).Length(), 0.0f);
    host->ReleaseAt(AvatarPoint(), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(MazeLevelTest, PressesOnAPopupOrTheNavigationBarDoNotMoveTheAvatar)
{
    PlayMaze({});
    const Engine::Vector2 from = AvatarPoint();
    // The introduction popup is over the maze.
    host->PressAt(from, 1);
    host->MoveTo(from + Engine::Vector2{Side(), Side()}, 1);
    host->Step(10);
    host->ReleaseAt(from, 1);
    // An exact comparison is right here: a press that the popup takes must not move the avatar
    // even slightly.
    EXPECT_EQ(AvatarPoint(), from);
    EXPECT_FALSE(Player().IsTouched());
    ASSERT_TRUE(TapCaption("CONTINUE"));
    const Engine::Vector2 bar = host->CenterOf(*host->Find("NavigationBar"));
    // The press begins on the bar and the finger then slides onto the maze: where the press began
    // decides who gets it.
    host->PressAt(bar, 1);
    host->MoveTo(from + Engine::Vector2{0, Side()}, 1);
    host->Step(10);
    host->ReleaseAt(from, 1);
    EXPECT_EQ(AvatarPoint(), from);
}

TEST_F(MazeLevelTest, TheArrowKeysWalkTheAvatarAlongItsCorridorButNotUnderAPopup)
{
    PlayMaze({});
    const Engine::Vector2 from = AvatarPoint();
    // The key is held for ten frames, long enough to see movement if the popup let it through.
    host->HoldKey(Engine::Key::Up);
    host->Step(10);
    host->ReleaseKey(Engine::Key::Up);
    EXPECT_EQ(AvatarPoint(), from) << "the introduction popup holds the keys";
    ASSERT_TRUE(TapCaption("CONTINUE"));

    // Off the middle of its cell, it is drawn back to it as it walks along its way out.
    const Square start = SquareOf(Player().Object());
    // Left and below are outer walls, so a cell that is closed above must open to the right.
    const bool up = At({start.first - 1, start.second}) == 'E';
    const Engine::Key key = up ? Engine::Key::Up : Engine::Key::Right;
    // Neighbouring cells are two squares apart in the text, with the opening between them: from
    // (5, 1), up leads to (3, 1).
    const Square next = up ? Square{start.first - 2, start.second} : Square{start.first, start.second + 2};
    host->HoldKey(key);
    ASSERT_TRUE(host->StepUntil([&] { return SquareOf(Player().Object()) == next; }, 200));
    host->ReleaseKey(key);
    // One step lets the release take effect; only then is the resting point noted and compared
    // five frames later.
    host->Step();
    const Engine::Vector2 stopped = AvatarPoint();
    host->Step(5);
    EXPECT_EQ(AvatarPoint(), stopped) << "released, the key no longer walks it";
    // Only the axis across the way is checked, x after going up and y after going right. Along the
    // way the avatar may stop anywhere in the square.
    const Engine::Vector2 middle = PointOf(next);
    EXPECT_NEAR(up ? stopped.x : stopped.y, up ? middle.x : middle.y, 0.01f * Side());

    // The bottom wall holds whatever the key says.
    host->HoldKey(Engine::Key::Down);
    // If the avatar went up, the key first walks it back down. The bottom wall is line rows.size()
    // - 2, with one entry beyond the lines, so the avatar's line must stay below that number.
    host->Step(40);
    host->ReleaseKey(Engine::Key::Down);
    EXPECT_LT(SquareOf(Player().Object()).first, static_cast<int>(Controller()->MazeRows().size()) - 2);
}

TEST_F(MazeLevelTest, AMazeBuiltAgainStartsAfreshWithItsControlsOn)
{
    PlayMaze({"maze_test/a.svg"});
    // Copied, because this maze is left and another built before the comparison.
    const std::vector<std::string> first = Controller()->MazeRows();
    ASSERT_TRUE(TapCaption("CONTINUE"));
    ASSERT_TRUE(host->Tap("NavigationBar/RightButton"));
    Slide();
    // Leaving before the exit is reached must not count as progress.
    EXPECT_EQ(module->Progression, 0);
    Start(*module);
    ASSERT_TRUE(host->StepUntil([&] { return Controller() && Controller()->Player(); }));
    host->Step();
    EXPECT_NE(Controller()->MazeRows(), first);
    EXPECT_EQ(Controller()->CollectiblesCollected(), 0);
    // The board must hold one avatar; a second would mean that the earlier maze's objects are
    // still there.
    EXPECT_EQ(Board()->_mazeContent->Object().GetComponentsInChildren<PlayerCell>().size(), 1u);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    const Engine::Vector2 from = AvatarPoint();
    const Square start = SquareOf(Player().Object());
    // The test cannot know the new maze's shape, so it looks up which side is open before
    // dragging.
    const Square open = At({start.first - 1, start.second}) == 'E' ? Square{start.first - 1, start.second} : Square{start.first, start.second + 1};
    host->PressAt(from, 1);
    host->MoveTo(PointOf(open), 1);
    host->Step(10);
    host->ReleaseAt(PointOf(open), 1);
    EXPECT_NE(AvatarPoint(), from) << "the new avatar hears the finger";
}

TEST_F(MazeLevelTest, ADefinitionOpensFromTheQuestionMarkAndLeadsBackToItsCollectible)
{
    PlayMaze({"maze_test/a.svg", "maze_test/b.svg"}, true);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // It does not matter which collectible cell the walk meets first: the popups follow the list's
    // order, so the first one shown is "Found 1".
    WalkTo(SquareOf(Cells(false).front()->Object()));
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(Shows("Found 1"));
    Picture("maze-collectible");
    ASSERT_TRUE(host->Tap("QuestionMarkButton"));
    EXPECT_TRUE(Shows("Meaning 1"));
    EXPECT_TRUE(Shows("Good to know"));
    // The avatar must stay held through the whole exchange of popups, and is freed only when the
    // collectible's own popup closes.
    EXPECT_TRUE(Player().IsMovementDisabled);
    // Each popup takes taps once it has faded in.
    host->StepSeconds(0.5f);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Found 1"));
    EXPECT_TRUE(Player().IsMovementDisabled);
    // The second press closes the collectible's popup. The first one closed only the definition
    // and led back here.
    ASSERT_TRUE(TapCaption("CONTINUE"));
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Player().IsMovementDisabled);
}

// Without a picture the popup has no picture and the cell shows nothing; a level without
// collectibles opens at once and its exit is open from the start.
TEST_F(MazeLevelTest, AMissingPictureLeavesItsPopupWithoutOneAndNoCollectibleLeavesTheExitOpen)
{
    PlayMaze({"maze_test/missing.svg"});
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // The cell exists and can be visited even though its picture was not found.
    CollectibleCell* cell = Cells(false).front();
    WalkTo(SquareOf(cell->Object()));
    ASSERT_TRUE(PopupShown());
    // The whole scene is searched, so a picture block with nothing in it would fail the test too.
    EXPECT_EQ(app->Scene().FindObjectOfType<Sprout::PopupSpriteBlock>(), nullptr);
    EXPECT_EQ(cell->Sprite(), nullptr);
    ASSERT_TRUE(TapCaption("CONTINUE"));
}

TEST_F(MazeLevelTest, WithoutCollectiblesTheExitCompletesAtTheFirstVisit)
{
    PlayMaze({});
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // Nothing is left to find, so the exit need not be unlocked and one walk to it completes the
    // level.
    EXPECT_EQ(Cells(false).size(), 0u);
    WalkTo(SquareOf(Controller()->ExitCell()->Object()));
    EXPECT_TRUE(host->StepUntil([&] { return Shows("You earned 10 drops"); }));
}

TEST_F(MazeLevelTest, EveryPathSquareHasItsPictureAndTheWallsAreSolid)
{
    PlayMaze({});
    const std::vector<std::string>& rows = Controller()->MazeRows();
    int paths = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] != 'E')
                continue;
            ++paths;
            // Asserted first, because the next check reads the sprite through this pointer.
            ASSERT_NE(Controller()->PathAt(r, c), nullptr);
            EXPECT_NE(Controller()->PathAt(r, c)->Sprite(), nullptr) << "line " << r << ", column " << c;
        }
    }
    // The number of path squares is 2 x w x h - 1: cells plus the openings of a tree. Halving 7
    // columns gives 3 cells across and halving 5 lines gives 2 down, so 11 squares.
    EXPECT_EQ(paths, 2 * (static_cast<int>(rows[0].size()) / 2) * (static_cast<int>(rows.size() - 1) / 2) - 1);
    const auto walls = Board()->_mazeContent->Object().GetComponentsInChildren<WallCell>();
    int expectedWalls = 0;
    for (const std::string& row : rows)
        expectedWalls += static_cast<int>(std::count(row.begin(), row.end(), 'X'));
    EXPECT_EQ(static_cast<int>(walls.size()), expectedWalls);
}

// One case of the reader test: change edits a valid level in place, and refusal is the exact
// message expected from that edit.
struct Refusal {
    const char* name;
    std::function<void(nlohmann::json& level)> change;
    std::string refusal;
};

// The parameter comes through WithParamInterface because MazeLevelTest already brings in the test
// base class, which TestWithParam would add a second time.
class MazeLevelReaderTest : public MazeLevelTest, public testing::WithParamInterface<Refusal> {};

// The style in place of its file name, as the shipped garden gives it.
nlohmann::json GardenStyle() { return nlohmann::json::parse(Engine::TextResources::Load("Catalogue/Styles/MazeGarden.json")->Text); }

TEST_P(MazeLevelReaderTest, AStyleThatCannotDrawTheMazeIsRefused)
{
    nlohmann::json level = Level({"maze_test/a.svg"});
    // The style is placed in the level as an object instead of a file name, so that a case can
    // erase or replace single entries of it.
    level["MazeStyle"] = GardenStyle();
    // The untouched garden must be accepted first; otherwise a refusal below might not come from
    // the case's change.
    ASSERT_NE(ReadLevel(level), nullptr) << "the garden in place";
    GetParam().change(level);
    std::vector<std::string> refusals;
    EXPECT_EQ(ReadLevel(level, &refusals), nullptr);
    // The whole list is compared, so a change that caused a second refusal would fail as well.
    EXPECT_EQ(refusals, std::vector<std::string>{GetParam().refusal});
}

// The messages give the path to the entry from the level's root, such as
// MazeStyle.MazePathStyle.CrossroadsSprite. The last function names each test after its case, so
// the names must differ and hold only characters allowed in test names.
INSTANTIATE_TEST_SUITE_P(
    Styles, MazeLevelReaderTest,
    testing::Values(Refusal{"NoStyle", [](nlohmann::json& level) { level.erase("MazeStyle"); },
                            "Test/Maze.json: MazeStyle: is required: it gives the maze its pictures"},
                    Refusal{"NoStyleFile", [](nlohmann::json& level) { level["MazeStyle"] = "Catalogue/Styles/Missing.json"; },
                            "Test/Maze.json: MazeStyle: Catalogue/Styles/Missing.json: the file does not exist"},
                    Refusal{"NoCrossroads", [](nlohmann::json& level) { level["MazeStyle"]["MazePathStyle"].erase("CrossroadsSprite"); },
                            "Test/Maze.json: MazeStyle.MazePathStyle.CrossroadsSprite: is required: the maze draws it"},
                    Refusal{"NoLockedExit", [](nlohmann::json& level) { level["MazeStyle"].erase("LockedEndingSprite"); },
                            "Test/Maze.json: MazeStyle.LockedEndingSprite: is required: the maze draws it"},
                    Refusal{"NoColour", [](nlohmann::json& level) { level["MazeStyle"]["BoardColor"] = "green"; },
                            "Test/Maze.json: MazeStyle.BoardColor: \"green\" is not a colour (#RRGGBB)"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Each way a square opens onto its neighbours (right, left, up, down) has its own picture; a
// square closed on every side (never one of a maze) has none.
TEST(MazePathPictureTest, EachPatternOfOpenSidesHasItsPicture)
{
    MazePathStyle style;
    using Field = std::shared_ptr<Engine::Sprite> MazePathStyle::*;
    // The letters stand for right, left, up and down, with 'E' for open. "EXXX" opens only to the
    // right, so it is the left end of a horizontal stretch. Four sides give 16 patterns; these are
    // the 15 with at least one opening.
    const std::vector<std::pair<const char*, Field>> table{
        {"EEXX", &MazePathStyle::HorizontalSprite},     {"EXXX", &MazePathStyle::HorizontalLeftEndSprite},
        {"XEXX", &MazePathStyle::HorizontalRightEndSprite}, {"XXEE", &MazePathStyle::VerticalSprite},
        {"XXXE", &MazePathStyle::VerticalTopEndSprite}, {"XXEX", &MazePathStyle::VerticalBottomEndSprite},
        {"XEXE", &MazePathStyle::Corner1Sprite},        {"XEEX", &MazePathStyle::Corner2Sprite},
        {"EXEX", &MazePathStyle::Corner3Sprite},        {"EXXE", &MazePathStyle::Corner4Sprite},
        {"EEXE", &MazePathStyle::Intersection1Sprite},  {"XEEE", &MazePathStyle::Intersection2Sprite},
        {"EEEX", &MazePathStyle::Intersection3Sprite},  {"EXEE", &MazePathStyle::Intersection4Sprite},
        {"EEEE", &MazePathStyle::CrossroadsSprite}};
    // Each field gets a sprite object of its own. The sprites are alike in content, but the
    // comparison below is by pointer, so a mixed-up pair is still noticed.
    for (const auto& [sides, field] : table)
        style.*field = std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{});
    for (const auto& [sides, field] : table)
        EXPECT_EQ(MazeHelper::GetPathSprite(style, sides[0], sides[1], sides[2], sides[3]), style.*field) << sides;
    EXPECT_EQ(MazeHelper::GetPathSprite(style, 'X', 'X', 'X', 'X'), nullptr);
}

// Path squares are numbered from 0 to paths - 1, and exit and player are such numbers. The field
// placed is how many collectibles are expected to find a square.
struct Placement {
    int collectibles, paths, exit, player;
    int placed;
};

class MazePlacementTest : public testing::TestWithParam<Placement> {};

// The collectibles take distinct squares apart from the entrance, the exit and the last square;
// with more collectibles than such squares the others are left out with a warning, at once.
TEST_P(MazePlacementTest, CollectiblesTakeFreeSquaresAndTheSurplusIsLeftOutWithAWarning)
{
    const Placement& p = GetParam();
    // One capture spans all the seeds, so its count at the end is the sum over 20 calls.
    Testing::LogCapture log;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make the placements repeatable, while 20 of them try different arrangements.
        Engine::Random::Seed(seed);
        const std::map<int, CellType> objects = MazeHelper::GenerateObjectsIndexes(p.collectibles, p.paths, p.exit, p.player);
        EXPECT_EQ(objects.at(p.player), CellType::Entrance);
        EXPECT_EQ(objects.at(p.exit), CellType::Exit);
        // The map has one entry per square, so two collectibles on one square would count once.
        // Reaching the expected number therefore shows that they are all apart.
        EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o.second == CellType::Collectible; }), p.placed);
        for (const auto& [square, type] : objects) {
            if (type == CellType::Collectible) {
                EXPECT_LT(square, p.paths - 1) << "the bottom-right square never holds one";
            }
        }
    }
    // One warning per call, however many collectibles are left out: with 8 asked for and 3 placed,
    // the five others share one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), p.placed < p.collectibles ? 20 : 0);
}

// Three squares are barred: entrance, exit and the last. Of 155 squares 152 remain, one too few
// for 153 collectibles. Of the squares 0 to 5, with 1, 4 and 5 barred, just 0, 2 and 3 remain,
// which 3 collectibles fill exactly and 8 overrun.
INSTANTIATE_TEST_SUITE_P(Squares, MazePlacementTest,
                         testing::Values(Placement{4, 155, 10, 140, 4}, Placement{153, 155, 10, 140, 152},
                                         Placement{3, 6, 1, 4, 3}, Placement{8, 6, 1, 4, 3}));

} // namespace
