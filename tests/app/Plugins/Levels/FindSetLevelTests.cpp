/*
 * Plays a matching game in which a left item and a right item of the same set have to be paired,
 * and checks its colours, locks, titles, drops and clean restart. AddGames fills the level's data,
 * Show builds a module around it and waits for the screen, and Tap and Pair then play by column
 * and set number. AddGames has to come before Show, which hands the data over. After a second tap
 * the game ignores input until the answer time is over, so Pair waits that long. A last test reads
 * the level from JSON and checks which games are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/Plugins/Levels/FindSetLevel/Scripts/Choice.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/ChoicesView.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Core/Random.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::FindSetLevelSpace;

// The start of the text keys of theme 1, module 1, level 1, the place at which Show puts the
// level.
constexpr const char* Prefix = "P01_T01_M01_L01";

// Builds texts for three games of four sets, whatever the test goes on to use. Of the games only
// the second gets a title, so that a test can see what the others show without one.
std::string FindSetTexts(bool ownPoints)
{
    std::string p = Prefix;
    std::string texts = "continue=Continue\npoints_by_finding_solutions=You found them all! You earned {0} drops.\n" + p +
                        "_title=Find the pairs\n" + p + "_choices1_title=Feelings\n" + p + "_choices2_title=Moments\n" + p +
                        "_game2_title=Second round\n";
    // When the level has this key, its text is used in the popup instead of the general
    // points_by_finding_solutions.
    if (ownPoints)
        texts += p + "_points=Well matched! {0} drops.\n";
    // Each text carries its own numbers, so a check can tell where it came from: game 2, set 3
    // gives "Feeling 2.3" on the left and "Moment 2.3" on the right.
    for (int g = 1; g <= 3; ++g) {
        for (int s = 1; s <= 4; ++s) {
            const std::string key = p + "_game" + std::to_string(g) + "_set" + std::to_string(s);
            texts += key + "_pair1=Feeling " + std::to_string(g) + "." + std::to_string(s) + "\n";
            texts += key + "_pair2=Moment " + std::to_string(g) + "." + std::to_string(s) + "\n";
        }
    }
    return texts;
}

class FindSetLevelTest : public Testing::GameLevelTest {
public:
    FindSetLevelTest()
    {
        // The package has to exist before a level is shown, because AddGames points the first set
        // of each game at its picture.
        content.Package("findset_test", {{"a.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7")}});
        RecordPopups();
        // The right column is shuffled, and a fixed seed makes its order the same from run to run.
        Engine::Random::Seed(7);
    }

    // Games of that many sets each; the first half of set 1 has a picture.
    void AddGames(std::vector<int> sets)
    {
        // One game for each number: {3, 3, 3} makes three games of three sets. A count has to be
        // at least 1, since the first set is filled in right after the resize.
        for (int count : sets) {
            GameData& game = data->_games.emplace_back();
            game._sets.resize(static_cast<std::size_t>(count));
            game._sets[0]._hasPair1Srite = true;
            game._sets[0]._pair1Sprite = Engine::AssetReference("findset_test/a.svg");
        }
    }
    FindSetLevelState& Show(bool ownPoints = false)
    {
        BuildModuleWith(data, 1, FindSetTexts(ownPoints));
        Start(*ModuleAt(0, 0));
        // The screen does not open at once, so frames are stepped until the state is on show.
        // Slide then lets the screen change end before anything is tapped.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<FindSetLevelState>() != nullptr;
        }));
        Slide();
        return *OnShowAs<FindSetLevelState>();
    }
    // The state is looked up at each call and not kept, so the helpers also work after the level
    // was closed and opened again.
    GameController& Game() { return *OnShowAs<FindSetLevelState>()->GetGameController(); }
    GameSubview& Subview() { return *OnShowAs<FindSetLevelState>()->_view->_gameSubview; }
    // The item of that column (1 left, 2 right) showing that set.
    Choice& Item(int column, int set)
    {
        // An item is found by its ID, column number then set number, so "23" is the right half of
        // set 3. Its place would not do, because the right column is shuffled.
        ChoicesView* view = column == 1 ? Subview().Choices1() : Subview().Choices2();
        for (Choice* choice : view->Choices()) {
            if (choice->ID == std::to_string(column) + std::to_string(set))
                return *choice;
        }
        // The failure is recorded without stopping, and the first item is returned because a
        // reference has to refer to something.
        ADD_FAILURE() << "no item " << column << set;
        return *view->Choice1();
    }
    void Tap(Choice& choice)
    {
        // A failed ASSERT leaves this helper and not the test that called it. The step after the
        // tap lets the new colours show.
        ASSERT_TRUE(host->Tap(choice.Object()));
        host->Step();
    }
    void Pair(int leftSet, int rightSet)
    {
        Tap(Item(1, leftSet));
        Tap(Item(2, rightSet));
        // The extra 0.1 seconds carries the game past the answer time. Without the wait the next
        // tap would fall into the flash and be ignored.
        host->StepSeconds(GameController::AnswerTime + 0.1f);
    }
    std::string Title() { return OnShowAs<FindSetLevelState>()->_navigationBar->_title->Text(); }

    std::shared_ptr<FindSetLevelData> data = std::make_shared<FindSetLevelData>();
};

TEST_F(FindSetLevelTest, PairsAreFoundOneByOneEachColouredByItsSetAndLockedUntilTheGameEnds)
{
    AddGames({4});
    Show();
    EXPECT_EQ(Subview().Choices1()->_title->Text(), "Feelings");
    EXPECT_EQ(Subview().Choices2()->_title->Text(), "Moments");
    std::vector<std::string> left;
    for (Choice* choice : Subview().Choices1()->Choices())
        left.push_back(choice->_text->Text());
    // The game has four sets but the column shows three of them, and the game ends once those
    // three are paired.
    EXPECT_EQ(left, (std::vector<std::string>{"Feeling 1.1", "Feeling 1.2", "Feeling 1.3"})) << "the left column in set order";
    // The picture's frame is the icon's parent, and it is hidden as a whole where a half has no
    // picture. Here only the left half of set 1 has one.
    EXPECT_TRUE(Subview().Choices1()->Choice1()->_icon->Object().Parent()->ActiveSelf());
    EXPECT_FALSE(Subview().Choices2()->Choice1()->_icon->Object().Parent()->ActiveSelf());
    Picture("findset-1-columns");

    // Two taps in one column only move the selection.
    Tap(Item(1, 1));
    Tap(Item(1, 2));
    EXPECT_EQ(Game().ChoiceSelected(), &Item(1, 2));
    EXPECT_EQ(Item(1, 1).BackgroundColor(), Subview().UnselectedColor());
    EXPECT_EQ(Item(1, 2).BackgroundColor(), Subview().SelectedColor());

    // A wrong pair flashes and is let go; taps while it shows are ignored.
    Tap(Item(2, 3));
    EXPECT_EQ(Item(2, 3).BackgroundColor(), Subview().IncorrectColor());
    Tap(Item(1, 3));
    host->StepSeconds(GameController::AnswerTime + 0.1f);
    EXPECT_EQ(Item(1, 2).BackgroundColor(), Subview().UnselectedColor());
    EXPECT_EQ(Item(2, 3).BackgroundColor(), Subview().UnselectedColor());
    EXPECT_EQ(Game().ChoiceSelected(), nullptr) << "the tap during the flash did not count";

    // The first pair found is set 3: it takes set 3's colour.
    Tap(Item(1, 3));
    Tap(Item(2, 3));
    // A right pair shows the general correct colour first and takes its set's colour once the
    // answer time is over.
    EXPECT_EQ(Item(1, 3).BackgroundColor(), Subview().CorrectColor());
    host->StepSeconds(GameController::AnswerTime + 0.1f);
    EXPECT_EQ(Item(1, 3).BackgroundColor(), Subview().GetSetColor(3));
    EXPECT_EQ(Item(2, 3).BackgroundColor(), Subview().GetSetColor(3));
    EXPECT_TRUE(Item(1, 3).IsDone);
    Tap(Item(1, 3));
    EXPECT_EQ(Game().ChoiceSelected(), nullptr) << "a paired item takes no taps";
    Pair(1, 1);
    EXPECT_EQ(Item(1, 1).BackgroundColor(), Subview().GetSetColor(1));
    Picture("findset-2-two-pairs");
    Pair(2, 2);
    // The third pair ends the game, and as it is the level's only one, the popup comes at once.
    EXPECT_EQ(PopupText(), "You found them all! You earned 5 drops.");
    for (Choice* choice : Subview().Choices2()->Choices())
        EXPECT_TRUE(choice->IsDone) << "locked behind the popup";
    Picture("findset-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
}

TEST_F(FindSetLevelTest, TheRightColumnIsNeverInSetOrder)
{
    // The parentheses matter: they give twelve games of three sets, where braces would give two
    // games, of 12 and of 3 sets.
    AddGames(std::vector<int>(12, 3));
    Show();
    for (int game = 0; game < 12; ++game) {
        std::vector<std::string> right;
        // IDs are compared and not texts, since texts exist for the first three games only. A
        // plain shuffle of three items gives set order one time in six, so twelve games in a row
        // would miss it only about 11% of the time.
        for (Choice* choice : Subview().Choices2()->Choices())
            right.push_back(choice->ID);
        EXPECT_NE(right, (std::vector<std::string>{"21", "22", "23"})) << "game " << game;
        // All three pairs have to be found before the next game, with its own order, comes on
        // show.
        for (int set = 1; set <= 3; ++set)
            Pair(set, set);
    }
}

TEST_F(FindSetLevelTest, GamesFollowWithTheirOwnTitlesAndThreeGamesGiveFiveDropsWithTheLevelsOwnText)
{
    AddGames({3, 3, 3});
    Show(true);
    EXPECT_EQ(Title(), "Find the pairs") << "the first game has no title of its own";
    for (int game = 1; game <= 3; ++game) {
        // The left column keeps set order, so its first item always shows set 1, and its text
        // tells which game is on show.
        EXPECT_EQ(Subview().Choices1()->Choice1()->_text->Text(), "Feeling " + std::to_string(game) + ".1");
        for (int set = 1; set <= 3; ++set)
            Pair(set, set);
        if (game < 3) {
            // The third game has no title of its own and keeps the one on show.
            EXPECT_EQ(Title(), "Second round") << game;
        }
    }
    EXPECT_EQ(PopupText(), "Well matched! 5 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    // Three games earn the same 5 drops as one game does, so the drops belong to the level and not
    // to each game.
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
}

TEST_F(FindSetLevelTest, ACloseWhileAPairIsShownDropsItAndTheNextVisitStartsClean)
{
    AddGames({3});
    Show();
    Pair(1, 1);
    Pair(2, 2);
    // This is the last open pair. The close follows without waiting out the answer time, so the
    // end of the game is still pending when the screen goes.
    Tap(Item(1, 3));
    Tap(Item(2, 3));
    ASSERT_TRUE(host->Tap(OnShowAs<FindSetLevelState>()->_navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_NE(OnShowAs<HomeState>(), nullptr);
    // Cleared after the way home, so that what is recorded from here on could only come from the
    // game left behind.
    journal.clear();
    host->StepSeconds(2);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "no game finished behind the home";
    Start(*ModuleAt(0, 0));
    host->StepSeconds(1);
    ASSERT_NE(OnShowAs<FindSetLevelState>(), nullptr);
    // Two pairs had been found and a third was showing. The new visit keeps none of it: answers
    // are accepted, the count is 0 and no item is locked or coloured.
    EXPECT_TRUE(Game().CanAnswer());
    EXPECT_EQ(Game().AnswersDone(), 0);
    for (ChoicesView* column : {Subview().Choices1(), Subview().Choices2()}) {
        for (Choice* choice : column->Choices()) {
            EXPECT_FALSE(choice->IsDone);
            EXPECT_EQ(choice->BackgroundColor(), Subview().UnselectedColor());
        }
    }
}

TEST(FindSetLevelReaderTest, ReadsTheGamesAndRefusesOnesThatCouldNeverEnd)
{
    using nlohmann::json;
    // The keys are spelled exactly as the reader looks for them, as in "_hasPair1Srite".
    const json set = {{"_hasPair1Srite", true}, {"_pair1Sprite", "P01_T05/Share.svg"}};
    // The second and third sets are empty objects: a set may leave its fields out, and its picture
    // flags then read as false.
    const json game = {{"_sets", {set, json::object(), json::object()}}};
    const json level = {{"Type", "FindSet"}, {"Number", 2}, {"CycleMask", 28}, {"_games", {game, game}}};
    // Each case names an edit of the valid level and the error it must give, with "" for none.
    // Erasing set index 2 leaves two sets, one too few, and the error names the game by its index
    // from zero, so the second game is _games[1].
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"two sets", [](json& l) { l["_games"][1]["_sets"].erase(2); }, "P.json: _games[1]._sets: a game needs at least three sets"},
        {"no games", [](json& l) { l["_games"] = json::array(); }, "P.json: _games: a level needs at least one game"},
    };
    Testing::ReadEachCase<FindSetLevelData>(level, cases, [](const FindSetLevelData& read) {
        ASSERT_EQ(read.Games().size(), 2u);
        ASSERT_EQ(read.Games()[0].Sets().size(), 3u);
        EXPECT_TRUE(read.Games()[0].Sets()[0].HasPair1Srite());
        EXPECT_EQ(read.Games()[0].Sets()[0]._pair1Sprite.Key(), "P01_T05/Share.svg");
        EXPECT_FALSE(read.Games()[0].Sets()[1].HasPair2Srite());
    });
}

} // namespace
