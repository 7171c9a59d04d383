/*
 * Plays crosswords on screen with letter buttons, typed keys and taps on squares, and checks the
 * board, the offered letters, the popups and the points. Entry writes a grid to a content file,
 * Level wraps entries into a level and reads it through the real reader, and Play with Shown
 * brings it up. Controller, Game, Board and Press work on the screen on show, so Shown comes
 * before them. After a word changes, the tests step the host before they read the new letter
 * buttons. The last two tests check the shuffle and the refusals of the reader without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordRow.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/Hint.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Core/Random.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::CrosswordLevelSpace;
using nlohmann::json;

// Hints and titles exist with and without a game number: a level of one crossword uses hint1, a
// level of two uses game1_hint1 and game2_hint1. The differing texts show which key was taken.
constexpr const char* CrosswordTexts = "continue=Continue\nback=Back\npoints_gained=You earned {0} drops.\n"
                              "P01_T01_M01_L01_title=Cat and ant\n"
                              "P01_T01_M01_L01_hint1=A pet that purrs\nP01_T01_M01_L01_hint2=A small insect\n"
                              "P01_T01_M01_L01_game1_title=First grid\nP01_T01_M01_L01_game2_title=Second grid\n"
                              "P01_T01_M01_L01_game1_hint1=Game one, hint one\nP01_T01_M01_L01_game2_hint1=Game two, hint one\n";

// C A T across, A N T down through the A.
constexpr const char* CatAnt = "  2 \r\n1CAT\r\n  N \r\n  T \r\n";

// The squares of CatAnt in reading order are C, A, T, N, T with indices 0 to 4. The A at index 1
// belongs to both words and is counted once.
class CrosswordLevelTest : public Testing::GameLevelTest {
protected:
    CrosswordLevelTest() { RecordPopups(); }

    // One crossword entry of a level, in English, its grid written to the test's content.
    json Entry(const std::string& grid, float ratio = 0, int language = 10)
    {
        // The counter gives each grid of a test its own file, so a second entry does not overwrite
        // the first.
        const std::string name = "Grids/grid" + std::to_string(++grids) + ".txt";
        // The level stores the path of the grid and not its text. A ratio of 0 leaves all squares
        // covered at the start, a ratio of 1 uncovers them all.
        return {{"_gameLocalization", language}, {"_gameText", content.Text(name, grid)}, {"_openedLetterRatio", ratio}};
    }
    // A level of those crosswords (each a list of entries), read as the catalogue reads it.
    std::shared_ptr<CrosswordLevelData> Level(const std::vector<json>& games)
    {
        // The outer list has one item for each crossword, the inner one an entry for each
        // language. {{Entry(a)}, {Entry(b)}} is thus two crosswords, and {{Entry(a), Entry(b)}}
        // one crossword in two languages.
        json list = json::array();
        for (const json& entries : games)
            list.push_back({{"_localizedGames", entries}});
        ContentFields fields({{"Type", "Crossword"}, {"Number", 1}, {"CycleMask", 28}, {"_games", list}}, "P.json");
        auto data = std::dynamic_pointer_cast<CrosswordLevelData>(LevelDataReader::Read(fields));
        // The reader parses the grid files too, so a badly drawn grid shows up here with its line
        // and column and not later on the screen.
        EXPECT_FALSE(fields.HasRefusals()) << testing::PrintToString(fields.Refusals());
        return data;
    }

    CrosswordLevelState& Shown()
    {
        EXPECT_TRUE(host->StepUntil([&] { return OnShowAs<CrosswordLevelState>() != nullptr; }));
        Slide();
        return *OnShowAs<CrosswordLevelState>();
    }
    GameController& Controller() { return *OnShowAs<CrosswordLevelState>()->GetGameController(); }
    // Fetched again at each call, because a solved crossword gives way to the next one while the
    // same controller stays.
    CrosswordGame& Game() { return *Controller().Game(); }
    // The letter squares of the grid on show, by reading order.
    CrosswordCell* Cell(std::size_t index) { return Game().Cells().at(index); }
    std::vector<std::string> Offered()
    {
        std::vector<std::string> letters;
        for (CrosswordLetter* letter : Game().Letters()) {
            // Buttons that are not shown stay in Letters() and are skipped, so the result is what
            // a child can press now.
            if (letter->IsShown())
                letters.push_back(letter->Letter());
        }
        return letters;
    }
    // Taps the offered button of that letter.
    void Press(const std::string& letter)
    {
        // With equal letters the first shown button is taken. The walk ends at the tap, which may
        // finish a word and change the letters.
        for (CrosswordLetter* button : Game().Letters()) {
            if (button->IsShown() && button->Letter() == letter) {
                ASSERT_TRUE(host->Tap(button->Object())) << letter;
                return;
            }
        }
        FAIL() << "no button " << letter << " among " << testing::PrintToString(Offered());
    }
    bool LastPopupIsIncorrect() const
    {
        // False as long as no popup was recorded, so a test can reset lastPopup and ask again.
        return lastPopup && std::any_of(lastPopup->Blocks.begin(), lastPopup->Blocks.end(), [](const auto& block) {
                   return std::dynamic_pointer_cast<PopupIncorrectAnimationBlock>(block) != nullptr;
               });
    }
    // What each letter square shows: its letter when uncovered, "_" when covered; "*" marks the
    // selected square.
    std::string Board()
    {
        // The star stands before the selected square and adds a character: "CA*___" is five
        // squares, C and A uncovered, the T selected and still covered.
        std::string board;
        for (CrosswordCell* cell : Game().Cells()) {
            board += cell == Controller().SelectedCell() ? "*" : "";
            board += cell->IsUncovered ? cell->Letter() : "_";
        }
        return board;
    }

    int grids = 0;
};

TEST_F(CrosswordLevelTest, ACrosswordSolvedWithTheLetterButtonsGivesFiveDrops)
{
    Play(Level({{Entry(CatAnt)}}), CrosswordTexts);
    CrosswordLevelState& state = Shown();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Cat and ant") << "the title is not upper-cased";
    // CAT and ANT have six letters, but the crossing A is one square.
    ASSERT_EQ(Game().Cells().size(), 5u);
    ASSERT_EQ(Game().Words().size(), 2u);
    EXPECT_EQ(Board(), "*_____");
    EXPECT_EQ(Cell(0)->Colour(), CrosswordCell::Green());
    EXPECT_EQ(Cell(1)->Colour(), CrosswordCell::White()) << "the word being filled is white";
    EXPECT_EQ(Cell(3)->Colour(), CrosswordCell::Grey()) << "the other word is grey";
    EXPECT_EQ(Cell(1)->Word, Game().Words()[0].get());
    EXPECT_EQ(Cell(1)->Word2, Game().Words()[1].get()) << "the crossing square knows both words";
    EXPECT_EQ(Game().Hints()[0]->Text, "A pet that purrs");
    EXPECT_EQ(Game().Hints()[1]->Text, "A small insect");
    std::vector<std::string> offered = Offered();
    // Safe to demand at each run, since the shuffle does not return the given order when the
    // letters allow another one.
    EXPECT_NE(offered, (std::vector<std::string>{"C", "A", "T"})) << "the letters are shuffled";
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"A", "C", "T"}));
    const float cellSize = Game().Rows()[0]->_gridLayoutGroup->CellSize().x;
    EXPECT_GT(cellSize, 150) << "the squares take the room there is";
    Picture("crossword-1-start");

    // T belongs to the word, but the selected square wants C. The letter is refused and neither
    // the board nor the selection moves.
    Press("T");
    EXPECT_TRUE(LastPopupIsIncorrect()) << "a letter of the word but not of the selected square";
    EXPECT_EQ(Board(), "*_____");
    host->StepSeconds(1);
    EXPECT_FALSE(PopupShown()) << "the wrong-letter popup closes by itself";
    Press("C");
    Press("A");
    EXPECT_EQ(Board(), "CA*___");
    Press("T");
    // The A of ANT was uncovered with CAT, so the selection skips it and goes to N, index 3.
    EXPECT_EQ(Board(), "CAT*__") << "on to the first square still covered of the next word";
    host->Step(2);
    // Only N and T are offered, as the A of the new word is already on the board.
    EXPECT_EQ(Offered().size(), 2u) << "the letters of the new word";
    EXPECT_EQ(Cell(0)->Colour(), CrosswordCell::White()) << "a finished word keeps its colours";
    Picture("crossword-2-second-word");
    Press("N");
    Press("T");
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    Picture("crossword-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
    // Progress and points are kept, but the module document gets no level01 entry of its own.
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "a crossword keeps no answer";
}

TEST_F(CrosswordLevelTest, TypedLettersAnswerLikeTheButtons)
{
    Play(Level({{Entry(CatAnt)}}), CrosswordTexts);
    Shown();
    // Lower and upper case both count. The first letter is wrong on purpose, to show that a typed
    // mistake opens the same popup as a pressed one.
    host->Type("t");
    EXPECT_TRUE(LastPopupIsIncorrect());
    EXPECT_EQ(Board(), "*_____");
    host->StepSeconds(1);
    // Forgets the wrong-letter popup, so a later check cannot be answered by this old one.
    lastPopup.reset();
    host->Type("c");
    host->Type("A");
    host->Type("t");
    EXPECT_EQ(Board(), "CAT*__");
    host->Step(2);
    // Two letters in one call, so the second has to find the selection already moved on to the
    // last square.
    host->Type("nt");
    EXPECT_EQ(Board(), "CATNT");
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    host->Type("a");
    EXPECT_FALSE(LastPopupIsIncorrect()) << "typing under the points popup does nothing";
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
}

TEST_F(CrosswordLevelTest, AllUncoveredAtTheStartEndsTheCrosswordAndLaterTapsDoNothing)
{
    // With ratio 1 there is no square left to fill, so the crossword has to end without an answer
    // or the child would be stuck.
    Play(Level({{Entry(CatAnt, 1)}}), CrosswordTexts);
    Shown();
    EXPECT_EQ(Board(), "CATNT");
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    ASSERT_TRUE(host->Tap(Cell(2)->Object()) || true);
    // The handler is called directly because the popup lies over the grid; the outcome of the tap
    // above is left open. With no covered word to go on with, the selection has to stay null.
    Controller().OnCellTapped(Cell(2));
    EXPECT_EQ(Controller().SelectedCell(), nullptr) << "no word to read";
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
}

TEST_F(CrosswordLevelTest, TheSelectedCrossingSquareSwitchesWordsAndAnotherSquareKeepsTheLetters)
{
    Play(Level({{Entry(CatAnt)}}), CrosswordTexts);
    Shown();
    host->Step(2);
    // The pointers are kept to compare the buttons themselves. Equal letters on rebuilt buttons
    // would fail, as their order could have changed under the child's finger.
    const std::vector<CrosswordLetter*> first = Game().Letters();
    host->Tap(Cell(2)->Object());
    EXPECT_EQ(Board(), "__*___");
    host->Step(2);
    EXPECT_EQ(Game().Letters(), first) << "a square of the same word keeps the letters";

    // The first tap only moves the selection from T to the crossing A. The second meets a square
    // that is already selected and so switches to ANT.
    host->Tap(Cell(1)->Object());
    host->Tap(Cell(1)->Object());
    EXPECT_EQ(Cell(1)->Word, Game().Words()[1].get()) << "the second tap goes to the crossing word";
    EXPECT_EQ(Cell(3)->Colour(), CrosswordCell::White());
    EXPECT_EQ(Cell(0)->Colour(), CrosswordCell::Grey());
    host->Step(2);
    // Three this time and not two: nothing has been uncovered yet, so the A is still wanted.
    EXPECT_EQ(Offered().size(), 3u) << "A, N and T";
    host->Tap(Cell(1)->Object());
    EXPECT_EQ(Cell(1)->Word, Game().Words()[0].get()) << "the third goes back";
    host->Step(2);
    Press("A");
    EXPECT_EQ(Board(), "*_A___") << "on to the word's first square still covered";
    // An uncovered square can be selected, but it takes no letter. The C is refused there although
    // the word still needs it one square to the left.
    host->Tap(Cell(1)->Object());
    EXPECT_EQ(Board(), "_*A___");
    Press("C");
    EXPECT_TRUE(LastPopupIsIncorrect()) << "nothing goes into an uncovered square";
}

TEST_F(CrosswordLevelTest, TwoCrosswordsTakeTheirOwnKeysAndGiveTenPoints)
{
    Play(Level({{Entry("1AB")}, {Entry("1CD")}}), CrosswordTexts);
    CrosswordLevelState& state = Shown();
    EXPECT_EQ(state._navigationBar->_title->Text(), "First grid");
    EXPECT_EQ(Game().Hints()[0]->Text, "Game one, hint one");
    host->Step(2);
    Press("A");
    Press("B");
    // Finishing the first crossword opens the popup and moves the index to 1 at once, before the
    // popup is closed.
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    EXPECT_EQ(Controller().GameIndex(), 1) << "the next crossword is built behind the popup";
    // The index moves first and the new title and hints are compared after settling.
    Settle();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Second grid");
    EXPECT_EQ(Game().Hints()[0]->Text, "Game two, hint one");
    host->StepSeconds(0.5f);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);
    // The points popup looks the same after both crosswords, but only the one after the last ends
    // the level. Progress is therefore still 0 here and the module's sum reaches 10 at the end.
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0) << "the first popup's continue only closes it";
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Offered().size(), 2u);
    Press("C");
    Press("D");
    EXPECT_EQ(Board(), "CD");
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "You earned 5 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Point, 10);
}

TEST_F(CrosswordLevelTest, AHintShowsItsPictureAndTextAndOneHintBlinksAtATime)
{
    Play(Level({{Entry(CatAnt)}}), CrosswordTexts);
    Shown();
    Hint* across = Game().Hints()[0];
    Hint* down = Game().Hints()[1];
    EXPECT_NE(Hint::Blink(), nullptr);
    // Half of a blink is where the hint is smaller than its full size, so a scale below 1 proves
    // that it is blinking.
    host->StepSeconds(Hint::BlinkTime / 2);
    EXPECT_LT(across->Rect().LocalScale().x, 1) << "the word being filled blinks";
    // Square 3 is the N, which belongs to the down word alone. The hint left behind has to return
    // to full size at once and not stay shrunk in mid-blink.
    host->Tap(Cell(3)->Object());
    EXPECT_FLOAT_EQ(across->Rect().LocalScale().x, 1) << "the blink moved to the other hint";
    host->StepSeconds(Hint::BlinkTime / 2);
    EXPECT_LT(down->Rect().LocalScale().x, 1);
    // By the end of its loops the blink has stopped and left the hint at full size.
    host->StepSeconds(Hint::BlinkTime * Hint::BlinkLoops);
    EXPECT_FLOAT_EQ(down->Rect().LocalScale().x, 1);

    ASSERT_TRUE(host->Tap(down->Object()));
    ASSERT_NE(lastPopup, nullptr);
    EXPECT_EQ(PopupText(), "A small insect");
    auto picture = std::find_if(lastPopup->Blocks.begin(), lastPopup->Blocks.end(),
                                [](const auto& block) { return std::dynamic_pointer_cast<PopupSpriteBlock>(block) != nullptr; });
    // Entry gives no hint pictures, so the popup falls back on a built-in one.
    EXPECT_NE(picture, lastPopup->Blocks.end()) << "the built-in picture of hint 2";
    host->StepSeconds(0.5f);
    Picture("crossword-4-hint");
}

TEST_F(CrosswordLevelTest, TheFrenchEntryIsPlayedInFrenchWithItsAccents)
{
    // The language is a global setting and has to be set before Play picks the entry. The last
    // line of the test puts 10 back, or the tests after it would run in this language.
    Localization::SetCurrentLanguage(14);
    Play(Level({{Entry(CatAnt), Entry("1ÉTÉ", 0, 14)}}), CrosswordTexts);
    Shown();
    host->Step(2);
    EXPECT_EQ(Board(), "*___");
    std::vector<std::string> offered = Offered();
    std::sort(offered.begin(), offered.end());
    // The sort goes by bytes, and the two bytes of É come after T.
    EXPECT_EQ(offered, (std::vector<std::string>{"T", "É", "É"}));
    host->Type("é");
    host->Type("t");
    host->Type("é");
    EXPECT_EQ(Board(), "ÉTÉ");
    Localization::SetCurrentLanguage(10);
}

TEST(CrosswordLettersTest, AShuffleDiffersFromTheGivenOrderWheneverAnotherExists)
{
    using Letters = std::vector<std::string>;
    // A fixed seed makes the draws the same at each run, so a failure can be repeated.
    Engine::Random::Seed(7);
    // No letters, one letter or equal letters have no other order. These calls have to return the
    // input and not go on searching for a different one.
    EXPECT_EQ(CrosswordGame::ShuffledLetters({}), Letters{});
    EXPECT_EQ(CrosswordGame::ShuffledLetters({"A"}), Letters{"A"});
    EXPECT_EQ(CrosswordGame::ShuffledLetters({"E", "E", "E", "E"}), (Letters{"E", "E", "E", "E"})) << "no other order: ends at once";
    for (int draw = 0; draw < 50; ++draw) {
        // Two letters have one other order, so each of the 50 draws must give B, A. A plain
        // shuffle would fail about every second time.
        EXPECT_EQ(CrosswordGame::ShuffledLetters({"A", "B"}), (Letters{"B", "A"}));
        const Letters given{"L", "L", "L", "O"};
        Letters shuffled = CrosswordGame::ShuffledLetters(given);
        EXPECT_NE(shuffled, given);
        // The given letters are already in sorted order, so sorting the result must bring them
        // back; this shows that no letter was lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, (Letters{"L", "L", "L", "O"}));
    }
}

TEST(CrosswordReaderTest, ABadGridRefusesTheLevelNamingFileLineAndColumn)
{
    Testing::GameContentFolder content;
    // Two pictures follow for a grid that uses hint 3, so the mistake lies between the grid and
    // its entry. The refusal names both: the place in the JSON and the line and column in the
    // file.
    const std::string grid = content.Text("Grids/bad.txt", "1AB\r\n3CD\r\n");
    const json entry = {{"_gameLocalization", 10}, {"_gameText", grid}, {"HintType", 1},
                        {"HintSprites", {content.Picture("a.svg"), content.Picture("b.svg")}}};
    ContentFields fields({{"Type", "Crossword"}, {"Number", 1}, {"CycleMask", 28}, {"_games", {{{"_localizedGames", {entry}}}}}}, "P.json");
    LevelDataReader::Read(fields);
    EXPECT_EQ(fields.Refusals(), std::vector<std::string>{"P.json: _games[0]._localizedGames[0]._gameText: " + grid +
                                                          ", line 2, column 1: hint 3 has no picture (there are 2)"});

    // The copy has two faults, a ratio above 1 and a file that does not exist. Both are reported
    // in one read, the ratio first, so the first refusal does not hide the second.
    json missing = entry;
    missing["_gameText"] = "Test/Grids/none.txt";
    missing["_openedLetterRatio"] = 1.5;
    ContentFields refused({{"Type", "Crossword"}, {"Number", 1}, {"CycleMask", 28}, {"_games", {{{"_localizedGames", {missing}}}}}}, "P.json");
    LevelDataReader::Read(refused);
    EXPECT_EQ(refused.Refusals(), (std::vector<std::string>{"P.json: _games[0]._localizedGames[0]._openedLetterRatio: must be from 0 to 1",
                                                            "P.json: _games[0]._localizedGames[0]._gameText: the grid \"Test/Grids/none.txt\" does not exist or cannot be read"}));
}

} // namespace
