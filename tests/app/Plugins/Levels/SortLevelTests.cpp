/*
 * Plays a level in which cards are dragged within a column until they stand in the right order,
 * and checks which authored data is accepted. Game, Level and SortTexts build the content, and the
 * fixture's helpers read the column from top to bottom, drag between rows and go through
 * validation and correction. A game passes from sorting to the "all correct" popup, then to its
 * correction, and on to the next game or the reward. The scale tests repeat one drag at several
 * window sizes, while the reader tests work on JSON without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/SortLevel/Scripts/CardsContainer.h"
#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/HoveredCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/Number.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::SortLevelSpace;
using Strings = std::vector<std::string>;
using nlohmann::json;

// Prefix of the text keys for the module and level that these tests play; SortTexts and the key
// checks both build on it.
constexpr const char* P = "P01_T01_M01_L01";

// A game of cards in their right order, starting in the authored orders; each card may have a picture.
GameData Game(std::vector<int> orders, bool ladder = false, std::shared_ptr<Engine::Sprite> sprite = nullptr)
{
    GameData game;
    game._isUsingLadder = ladder;
    // The cards are listed in their right order, while _order tells which card starts in the row
    // of the same position. With {2, 0, 1} row 0 starts with card 2, row 1 with card 0 and row 2
    // with card 1, so the column reads Flower, Seed, Sprout. It is not the starting row of the
    // card that carries it.
    for (int order : orders) {
        CardData card;
        card._order = order;
        // The cards share one sprite; a test that needs a different picture, or none, changes the
        // single card afterwards.
        card._sprite = sprite;
        game._cards.push_back(card);
    }
    return game;
}

std::shared_ptr<SortLevelData> Level(std::vector<GameData> games)
{
    auto data = std::make_shared<SortLevelData>();
    data->_games = std::move(games);
    return data;
}

// The stages of a seed growing, for one game; three games of rows for the multi-game level.
std::string SortTexts()
{
    const std::string p = P;
    std::string texts = "validate=OK\ncontinue=Continue\nanswers_all_correct=That's right!\n";
    // Keys without a game number serve a level with one game. The correction title has no numbered
    // form, because games of a longer level share it too.
    texts += p + "_gain_points=You earned {0} drops.\n" + p + "_title=Grow a plant\n" + p + "_correction_title=How a plant grows\n" +
             p + "_element1=Seed\n" + p + "_element2=Sprout\n" + p + "_element3=Flower\n";
    for (int g = 1; g <= 3; ++g) {
        const std::string game = p + "_game" + std::to_string(g);
        texts += game + "_title=Game " + std::to_string(g) + "\n";
        // A text such as G2C3 names its game and its right place, so a card left over from another
        // game would show at once.
        for (int c = 1; c <= 3; ++c)
            texts += game + "_element" + std::to_string(c) + "=G" + std::to_string(g) + "C" + std::to_string(c) + "\n";
    }
    return texts;
}

class SortLevelTest : public Testing::GameLevelTest {
protected:
    // Popups must be recorded before the level starts, since Validate and the reward checks read
    // their text.
    SortLevelTest() { RecordPopups(); }

    SortLevelState& Shown()
    {
        // The slide has to end first, so that the sorting state is the one on show and its cards
        // stand at rest when their positions are read.
        Slide();
        auto* state = OnShowAs<SortLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static GameSubview& GameView(SortLevelState& state) { return *state._view->_gameSubview; }
    static CorrectionSubview& CorrectionView(SortLevelState& state) { return *state._view->_correctionSubview; }
    // The cards' texts from the top row down.
    static Strings Column(SortLevelState& state)
    {
        std::vector<DraggableCard*> cards = state.GetGameController()->Cards();
        // The list of the controller need not follow the screen, so a copy is sorted by sibling
        // index, where the lowest index is the top row.
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->Object().SiblingIndex() < b->Object().SiblingIndex(); });
        Strings texts;
        for (DraggableCard* card : cards)
            texts.push_back(card->Text());
        return texts;
    }
    static std::vector<bool> Checks(SortLevelState& state)
    {
        std::vector<bool> checks;
        // The flags keep the order of Cards() and are not sorted as in Column, so an expected list
        // has to be written in that order.
        for (DraggableCard* card : state.GetGameController()->Cards())
            checks.push_back(card->_checkImage->Object().ActiveSelf());
        return checks;
    }
    static DraggableCard* Card(SortLevelState& state, const std::string& text)
    {
        // Finds a card by the text it shows, which works because the texts within a game differ.
        // The cards of the correction are not searched.
        for (DraggableCard* card : state.GetGameController()->Cards())
            if (card->Text() == text)
                return card;
        return nullptr;
    }
    static bool CanValidate(SortLevelState& state) { return GameView(state)._validateButton->Interactable(); }
    static std::string Title(SortLevelState& state) { return state._navigationBar->_title->Text(); }
    // The centre of the row that a card of the column stands on.
    static Engine::Vector2 RowCentre(SortLevelState& state, std::size_t row)
    {
        // Goes through the present column, so the answer changes once cards have moved; rows count
        // from 0 at the top.
        return Card(state, Column(state)[row])->Rect().WorldPosition();
    }
    // Drags the card on that row to another row, slowly enough to pass over every card between.
    void DragRow(SortLevelState& state, std::size_t from, std::size_t to)
    {
        // Both centres are taken before the drag starts, because the column reflows under the
        // moving card and a later reading would give another card's place.
        const Engine::Vector2 start = RowCentre(state, from);
        const Engine::Vector2 end = RowCentre(state, to);
        host->Drag(start, end, 12);
        host->Step();
    }
    // Validates the game on show and opens its correction.
    void Validate(SortLevelState& state)
    {
        // The button has to be usable first, which makes this helper fit for a solved column only.
        ASSERT_TRUE(CanValidate(state));
        ASSERT_TRUE(host->Tap(GameView(state)._validateButton->Object()));
        // The popup needs time to appear before its text can be read and its button tapped.
        host->StepSeconds(0.5f);
        ASSERT_EQ(PopupText(), "That's right!");
        ASSERT_TRUE(TapCaption("CONTINUE"));
        host->Step();
    }
    void ContinueCorrection(SortLevelState& state)
    {
        // Leads to the next game, or after the last one to the popup with the reward.
        ASSERT_TRUE(host->Tap(CorrectionView(state)._continueButton->Object()));
        host->StepSeconds(0.5f);
    }
    static Strings CorrectionTexts(SortLevelState& state)
    {
        Strings texts;
        // Texts are taken in the order of the hierarchy without sorting, so this also checks that
        // the correction lists its cards in the right order.
        for (DraggableCard* card : CorrectionView(state)._cardsContainer->GetComponentsInChildren<DraggableCard>())
            texts.push_back(card->Text());
        return texts;
    }
};

TEST_F(SortLevelTest, TheChildDragsTheCardsIntoOrderSeesWhereTheCardWouldLandValidatesAndReadsTheCorrection)
{
    Play(Level({Game({2, 0, 1})}), SortTexts());
    SortLevelState& state = Shown();
    EXPECT_EQ(Title(state), "Grow a plant");
    EXPECT_EQ(Column(state), (Strings{"Flower", "Seed", "Sprout"})) << "row k starts with the card whose right row is the k-th order";
    EXPECT_EQ(Checks(state), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(CanValidate(state));
    EXPECT_FALSE(CorrectionView(state).Object().ActiveSelf());
    Picture("sort-1-cards");

    // The flower goes down to the last row: while dragged its row is an empty slot that moves with it.
    DraggableCard* flower = Card(state, "Flower");
    const Engine::Vector2 start = RowCentre(state, 0);
    const Engine::Vector2 end = RowCentre(state, 2);
    // The drag is done by hand, not with DragRow, because the column has to be examined while the
    // finger is still down.
    host->PressAt(start);
    for (int i = 1; i <= 12; ++i)
        host->MoveTo(Engine::Vector2::Lerp(start, end, static_cast<float>(i) / 12));
    host->Step();
    // The order already changes during the drag; the release only settles it and runs the check.
    EXPECT_EQ(Column(state), (Strings{"Seed", "Sprout", "Flower"})) << "the column reflows as the card passes the others";
    EXPECT_TRUE(flower->_slot->Enabled()) << "the place it would land is shown";
    // The card itself turns invisible but remains in the column to hold its row open, while a
    // separate copy is what the child sees moving. The release must swap the two back.
    EXPECT_FLOAT_EQ(flower->_canvasGroup->Alpha(), 0);
    HoveredCard* copy = GameView(state)._cardsContainer->GetHoveredCard();
    EXPECT_FLOAT_EQ(copy->_canvasGroup->Alpha(), 1);
    EXPECT_EQ(copy->_text->Text(), "Flower");
    Picture("sort-2-dragging");
    host->ReleaseAt(end);
    host->Step();
    EXPECT_FALSE(flower->_slot->Enabled());
    EXPECT_FLOAT_EQ(flower->_canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(copy->_canvasGroup->Alpha(), 0);
    // The marks appear after the release, and with three of them the validate button becomes
    // usable.
    EXPECT_EQ(Checks(state), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(CanValidate(state));
    Picture("sort-3-all-right");

    Validate(state);
    EXPECT_TRUE(CorrectionView(state).Object().ActiveSelf());
    EXPECT_FALSE(GameView(state).Object().ActiveSelf());
    EXPECT_EQ(Title(state), "How a plant grows");
    // The correction puts the place, counted from 1, in front of each text, so these differ from
    // the texts of the game.
    EXPECT_EQ(CorrectionTexts(state), (Strings{"1 - Seed", "2 - Sprout", "3 - Flower"}));
    Picture("sort-4-correction");
    ContinueCorrection(state);
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
    EXPECT_EQ(student->Points, 5);
}

TEST_F(SortLevelTest, AWrongReleaseMarksOnlyTheRightCardsAndKeepsValidateUnusable)
{
    Play(Level({Game({1, 2, 0})}), SortTexts());
    SortLevelState& state = Shown();
    ASSERT_EQ(Column(state), (Strings{"Sprout", "Flower", "Seed"}));
    // The sprout moves down one row and the flower moves up. Row 1 is right for the sprout, but
    // the flower and the seed are still wrong.
    DragRow(state, 0, 1);
    EXPECT_EQ(Column(state), (Strings{"Flower", "Sprout", "Seed"}));
    EXPECT_EQ(Checks(state), (std::vector<bool>{false, true, false})) << "the sprout stands on its row";
    EXPECT_FALSE(CanValidate(state));
    // Released away from the column, the card stays in the row it reached.
    host->Drag(RowCentre(state, 2), RowCentre(state, 0) + Engine::Vector2{300, 200}, 12);
    host->Step();
    EXPECT_EQ(Column(state), (Strings{"Seed", "Flower", "Sprout"}));
    EXPECT_EQ(Checks(state), (std::vector<bool>{true, false, false}));
}

// Three games with their own keys and titles, each authored in order: nothing is marked until a
// first release, and a tap alone runs the check; the level is worth 15 drops.
TEST_F(SortLevelTest, ThreeGamesCountTheirKeysAndTapsCheckACorrectStartingColumn)
{
    auto data = Level({Game({0, 1, 2}), Game({0, 1, 2}), Game({0, 1, 2})});
    Play(data, SortTexts());
    SortLevelState& state = Shown();
    // Game leaves these keys alone, so they are read after Play. Titles are numbered from 1, hence
    // index 2 has game3 in its key.
    EXPECT_EQ(data->Games()[2].NavigationTitleKey, std::string(P) + "_game3_title");
    EXPECT_EQ(data->Games()[2].CorrectionNavigationTitleKey, std::string(P) + "_correction_title");
    EXPECT_EQ(data->Games()[1].Order, (std::vector<int>{0, 1, 2}));
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(Title(state), "Game " + std::to_string(g));
        const std::string first = "G" + std::to_string(g) + "C1";
        EXPECT_EQ(Column(state), (Strings{first, "G" + std::to_string(g) + "C2", "G" + std::to_string(g) + "C3"}));
        // Even a column that starts in the right order shows no marks, and the second and third
        // rounds prove that those of the game before are gone.
        EXPECT_EQ(Checks(state), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(CanValidate(state));
        // A tap is a press and release without a move, yet it counts as a release and therefore
        // starts the check.
        ASSERT_TRUE(host->Tap(Card(state, first)->Object()));
        EXPECT_EQ(Checks(state), (std::vector<bool>{true, true, true}));
        ASSERT_NO_FATAL_FAILURE(Validate(state));
        ContinueCorrection(state);
    }
    // Three games at five drops each make 15, paid once after the last correction.
    EXPECT_EQ(PopupText(), "You earned 15 drops.");
}

TEST_F(SortLevelTest, TheLadderShowsThePicturesOnItsRungsTheCardsTextAndTheCorrectionBoth)
{
    auto picture = Engine::Sprite::Load(content.Picture("stage.svg", "#81C784"));
    auto data = Level({Game({1, 2, 0}, true, picture)});
    // A picture of its own for the flower makes the check on the third rung meaningful; with one
    // shared sprite a wrong order would go unseen.
    data->_games[0]._cards[2]._sprite = Engine::Sprite::Load(content.Picture("flower.svg", "#F06292"));
    Play(data, SortTexts());
    SortLevelState& state = Shown();
    EXPECT_TRUE(GameView(state)._ladderImage->ActiveSelf());
    const auto numbers = GameView(state)._numbersContainer->GetComponentsInChildren<Number>();
    ASSERT_EQ(numbers.size(), 3u);
    // The rungs follow the right order from the start, although the column begins as Sprout,
    // Flower, Seed.
    EXPECT_EQ(numbers[2]->_icon->GetSprite(), data->Games()[0].Cards()[2].Sprite()) << "the pictures in the right order";
    EXPECT_FALSE(numbers[0]->_text->Object().ActiveSelf());
    // With a ladder the pictures belong to the rungs, so the cards carry text alone until the
    // correction shows both together.
    for (DraggableCard* card : state.GetGameController()->Cards())
        EXPECT_FALSE(card->ShowsPicture()) << card->Text();
    Picture("sort-5-ladder");
    // Moving the seed from the last row to the first pushes the other two down, which solves the
    // game in one drag.
    DragRow(state, 2, 0);
    ASSERT_EQ(Column(state), (Strings{"Seed", "Sprout", "Flower"}));
    Validate(state);
    for (DraggableCard* card : CorrectionView(state)._cardsContainer->GetComponentsInChildren<DraggableCard>())
        EXPECT_TRUE(card->ShowsPicture()) << card->Text();
    Picture("sort-6-ladder-correction");
}

TEST_F(SortLevelTest, ACardWithoutAPictureLeavesNoRoomForOne)
{
    auto data = Level({Game({1, 0}, false, Engine::Sprite::Load(content.Picture("seed.svg")))});
    // Index 1 is the second card in the right order, the sprout, although it starts in the top
    // row.
    data->_games[0]._cards[1]._sprite = nullptr;
    Play(data, SortTexts());
    SortLevelState& state = Shown();
    EXPECT_FALSE(GameView(state)._ladderImage->ActiveSelf());
    // The margin is reserved only where a picture is shown; otherwise the text of a card without
    // one would be narrowed for nothing.
    EXPECT_FLOAT_EQ(Card(state, "Seed")->_layoutGroup->GetPadding().right, DraggableCard::PictureMargin);
    EXPECT_FLOAT_EQ(Card(state, "Sprout")->_layoutGroup->GetPadding().right, 0);
    EXPECT_FALSE(Card(state, "Sprout")->_image->Object().ActiveSelf());
    // Without a ladder the rungs show plain numbers, counted from 1, so index 1 reads "2".
    EXPECT_EQ(GameView(state)._numbersContainer->GetComponentsInChildren<Number>()[1]->_text->Text(), "2");
}

TEST_F(SortLevelTest, LeavingDuringACorrectionLeavesNothingOfItForTheNextVisit)
{
    // The second game starts in another order than the first, so coming back to the wrong game
    // would show in the column as well as in the title.
    Play(Level({Game({0, 1, 2}), Game({2, 1, 0})}), SortTexts());
    SortLevelState& state = Shown();
    // The first game is already in order, so a tap is enough to reach its correction.
    ASSERT_TRUE(host->Tap(Card(state, "G1C1")->Object()));
    Validate(state);
    ASSERT_TRUE(CorrectionView(state).Object().ActiveSelf());
    ASSERT_TRUE(host->Tap(state._navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);

    Start(*ModuleAt(0, 0));
    SortLevelState& again = Shown();
    // The same state object serves both visits, so whatever it does not reset itself would still
    // be there.
    EXPECT_EQ(&again, &state);
    EXPECT_TRUE(GameView(again).Object().ActiveSelf());
    EXPECT_FALSE(CorrectionView(again).Object().ActiveSelf());
    // Play starts over from the first game, even though that one had been solved before leaving.
    EXPECT_EQ(again.GetGameController()->GameIndex(), 0);
    EXPECT_EQ(Title(again), "Game 1");
    EXPECT_EQ(Column(again), (Strings{"G1C1", "G1C2", "G1C3"}));
    EXPECT_FALSE(CanValidate(again));
}

// The floating copy stays under the finger on the column's axis, whatever the window's size.
class SortScaleTest : public SortLevelTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SortScaleTest, TheCopyFollowsTheFingerUpAndDown)
{
    // The size is set before the level is played, so the screen is laid out for it from the start.
    app->Canvas().SetScreenSize(GetParam().first, GetParam().second);
    Play(Level({Game({2, 0, 1})}), SortTexts());
    SortLevelState& state = Shown();
    DraggableCard* card = Card(state, "Sprout");
    const Engine::Vector2 at = card->Rect().WorldPosition();
    // The card is gripped away from its centre, 100 to the side and 20 lower in y. The copy has to
    // keep that offset and must not jump to the finger.
    const Engine::Vector2 grip = at + Engine::Vector2{100, -20};
    host->PressAt(grip);
    HoveredCard* copy = GameView(state)._cardsContainer->GetHoveredCard();
    for (int i = 1; i <= 5; ++i) {
        const Engine::Vector2 finger = grip + Engine::Vector2{static_cast<float>(40 * i), static_cast<float>(45 * i)};
        host->MoveTo(finger);
        // The first move is left unchecked; from the second on the copy has to follow the finger.
        if (i < 2)
            continue;
        // At step 2 the finger is 80 further aside and 90 further in y than the grip. The copy
        // keeps the x of the card, and its y is that of the finger plus 20, which is 90 from where
        // the card stood.
        EXPECT_NEAR(copy->Rect().WorldPosition().x, at.x, 0.01f) << "only up and down";
        EXPECT_NEAR(copy->Rect().WorldPosition().y, finger.y + 20, 0.01f);
    }
    host->ReleaseAt(grip);
}

// The sizes are a tall window, the same shape at half the size, and a wide one. The generated
// names, such as 540x960, must stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(Scales, SortScaleTest, ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1600, 1000}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

TEST(SortLevelReaderTest, ReadsGamesOfCardsWithTheirPicturesAndOrders)
{
    // The second card has no _sprite, which is allowed and reads as a null picture. The orders are
    // authored as 1 and 0 to show that the reader keeps the cards as listed and does not sort
    // them.
    const json level = {{"Type", "Sort"},
                        {"Number", 1},
                        {"CycleMask", 28},
                        {"_games",
                         {{{"_isUsingLadder", true},
                           {"_cards", {{{"_order", 1}, {"_sprite", "Pictures/Catalogue/Games.svg"}}, {{"_order", 0}, {"_isLocalized", true}}}}}}}};
    ContentFields fields(level, "P.json");
    auto read = std::dynamic_pointer_cast<SortLevelData>(LevelDataReader::Read(fields));
    ASSERT_NE(read, nullptr);
    // Compared as a whole list, so a failure prints the refusals themselves.
    EXPECT_EQ(fields.Refusals(), Strings{});
    ASSERT_EQ(read->Games().size(), 1u);
    EXPECT_TRUE(read->Games()[0].IsUsingLadder());
    ASSERT_EQ(read->Games()[0].Cards().size(), 2u);
    EXPECT_NE(read->Games()[0].Cards()[0].Sprite(), nullptr);
    EXPECT_EQ(read->Games()[0].Cards()[1].Sprite(), nullptr);
    EXPECT_EQ(read->Games()[0].Cards()[0].Order(), 1);
}

// One piece of bad data with the message it must cause. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    json games;
    std::string refusal;
};

class SortLevelRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SortLevelRefusalTest, DataThatCouldNotBePlayedIsRefusedWithAMessage)
{
    json level = {{"Type", "Sort"}, {"Number", 1}, {"CycleMask", 28}};
    // A null value stands for a level without a _games key, which is a different case from an
    // empty list though both get the same message.
    if (!GetParam().games.is_null())
        level["_games"] = GetParam().games;
    ContentFields fields(level, "P.json");
    LevelDataReader::Read(fields);
    // Exactly one refusal is expected, so a second message about the same mistake would fail the
    // test too.
    EXPECT_EQ(fields.Refusals(), Strings{GetParam().refusal});
}

// Builds the value of _games for a single game whose cards have nothing but an order.
json Cards(std::vector<int> orders)
{
    json cards = json::array();
    for (int order : orders)
        cards.push_back({{"_order", order}});
    // The extra braces make a list with one game in it, which is why the messages speak of
    // _games[0].
    return {{{"_cards", cards}}};
}

// The range in the text depends on the number of cards, so this message fits games of three cards
// only.
const std::string NotAPermutation = "P.json: _games[0]._cards: the cards' _order values must be 0 to 2, each once";

// The last three cases break the same rule in different ways: {0, 1, 1} repeats a value and leaves
// out 2, {0, 1, 3} goes past the last row, and {-1, 0, 1} begins before the first.
INSTANTIATE_TEST_SUITE_P(Cases, SortLevelRefusalTest,
                         ::testing::Values(RefusalCase{"NoGameList", json(), "P.json: _games: needs at least one game"},
                                           RefusalCase{"NoGame", json::array(), "P.json: _games: needs at least one game"},
                                           RefusalCase{"AnEmptyGame", {{{"_cards", json::array()}}}, "P.json: _games[0]._cards: needs at least one card"},
                                           RefusalCase{"AnOrderTwice", Cards({0, 1, 1}), NotAPermutation},
                                           RefusalCase{"AnOrderBeyondTheCards", Cards({0, 1, 3}), NotAPermutation},
                                           RefusalCase{"ANegativeOrder", Cards({-1, 0, 1}), NotAPermutation}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
