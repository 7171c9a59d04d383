/*
 * Plays the drag-and-drop level through a real screen host and checks what its reader accepts.
 * Small builders make the level data and its texts, and the fixture finds the state on show, drags
 * answer cards onto the box and reads back the question, cards, popups and correction. The screen
 * tests follow the order a player meets: load, questions, points popup, correction, next game,
 * then the module's points. Others cover the window size, leaving midway, text keys, and pictures
 * that arrive or stay silent. The last part needs no screen: it feeds JSON to the reader and
 * compares either the parsed data or the exact refusal message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevel.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DropContainer.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Solution.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/LevelPictureWait.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupCorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Platform/Device.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::DragAndDropLevelSpace;
using Strings = std::vector<std::string>;
using nlohmann::json;

// Key prefix of the level under test. The expected keys are built from it, and it must match what
// the level derives for itself: module prefix P01_T01_M01 with Number 1 gives P01_T01_M01_L01.
constexpr const char* P = "P01_T01_M01_L01";

// A set of the one-answer-per-set mode (a question and its answer) or of the unique-answer mode.
SetData Set(bool hasQuestion = true)
{
    // Fields not set here keep their defaults, so a set from this builder carries no picture flag.
    // Tests that want pictures change the set afterwards through the level data.
    SetData set;
    set._hasQuestion = hasQuestion;
    return set;
}

// Each set asks a question. With unique false, the answers of the sets are the cards of one shared
// pool; with unique true, each set brings its own right answer and wrong others. So Game(2, true,
// 2) offers three cards for each of its two questions.
GameData Game(std::size_t sets, bool unique = false, int wrong = 0, bool customTitle = false)
{
    GameData game;
    game._isCorrectAnswerUnique = unique;
    game._numberOfIncorrectAnswers = wrong;
    game._hasCustomTitle = customTitle;
    for (std::size_t s = 0; s < sets; ++s)
        game._sets.push_back(Set());
    return game;
}

// Number and key prefix are left unset here. Most tests hand the data to Play or BuildModuleWith;
// the one that loads a level directly has to set both by hand first.
std::shared_ptr<DragAndDropLevelData> Level(std::vector<GameData> games)
{
    auto data = std::make_shared<DragAndDropLevelData>();
    data->_games = std::move(games);
    return data;
}

// Texts of a level of two games: animals and their homes (one answer per set), then one question
// with a unique answer among three.
std::string HomesTexts()
{
    // One key=value pair per line, so a text must not contain a line break of its own. The {0} in
    // the points text is a slot, filled with the drops won by the time the popup shows.
    std::string texts = "continue=Continue\nsolutions=Answers\ndrag_and_drop_correction=The right answers\n"
                        "points_by_finding_solutions=You found them all: {0} drops.\nback=Back\n"
                        "pictures_not_loaded=The pictures could not come.\n";
    // A std::string copy, because P is a plain character pointer and P + "_title" would not
    // compile.
    const std::string p = P;
    texts += p + "_title=Homes\n" + p + "_options_title=Drag the answer\n" + p + "_game1_title=Who lives where?\n" + p +
             "_game2_title=Pick the feeling\n";
    const Strings questions{"Bird", "Fish", "Bee"};
    const Strings answers{"Nest", "Sea", "Hive"};
    for (std::size_t s = 0; s < questions.size(); ++s) {
        // Keys count from 1 while the loop counts from 0: s = 0 writes _game1_question1=Bird and
        // _game1_answer1=Nest. The shared number is what ties an answer to its question.
        texts += p + "_game1_question" + std::to_string(s + 1) + "=" + questions[s] + "\n";
        texts += p + "_game1_answer" + std::to_string(s + 1) + "=" + answers[s] + "\n";
    }
    texts += p + "_game2_question1=A friend shares a toy\n" + p + "_game2_answer1_correct=Glad\n" + p +
             "_game2_answer1_bad1=Angry\n" + p + "_game2_answer1_bad2=Scared\n";
    // Scared is wrong for the first question and right for the second. A card judged against a
    // stale question would therefore show up in the playthrough.
    texts += p + "_game2_question2=It thunders\n" + p + "_game2_answer2_correct=Scared\n" + p + "_game2_answer2_bad1=Bored\n" +
             p + "_game2_answer2_bad2=Proud\n";
    return texts;
}

class DragAndDropLevelTest : public Testing::GameLevelTest {
protected:
    // Starts the popup recording that fills lastPopup, which the popup checks below read.
    DragAndDropLevelTest() { RecordPopups(); }

    // Homes (3 sets, one answer per set, custom titles) then feelings (2 sets, unique answer of 3).
    std::shared_ptr<DragAndDropLevelData> TwoGames()
    {
        return Level({Game(3, false, 0, true), Game(2, true, 2, true)});
    }

    // Steps the host until the level's state is the one on show, then lets the screen change
    // finish, so that positions read afterwards belong to a screen at rest. Call it once the level
    // has been started, and before any of the helpers that take a state.
    DragAndDropLevelState& Shown()
    {
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<DragAndDropLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<DragAndDropLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static GameSubview& GameView(DragAndDropLevelState& state) { return *state._view->_gameSubview; }
    static CorrectionSubview& CorrectionView(DragAndDropLevelState& state) { return *state._view->_correctionSubview; }
    static std::vector<Option*> Cards(DragAndDropLevelState& state) { return state.GetGameController()->Options(); }
    // Keeps the controller's own order and includes cards that are hidden, which the check on the
    // shuffled order relies on. Sort the result before comparing it with a fixed list.
    static Strings CardTexts(DragAndDropLevelState& state)
    {
        Strings texts;
        for (Option* option : Cards(state))
            texts.push_back(option->Text());
        return texts;
    }
    // A card already used stays among the options with an alpha of 0, so visibility is read from
    // the alpha and not from the list. The texts are sorted because the order of the cards is
    // shuffled.
    static Strings ShownCardTexts(DragAndDropLevelState& state)
    {
        Strings texts;
        for (Option* option : Cards(state))
            if (option->_canvasGroup->Alpha() > 0)
                texts.push_back(option->Text());
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Looks among hidden cards too, and returns null when no card has that text. Texts must differ
    // within a question, as the first match wins.
    static Option* Card(DragAndDropLevelState& state, const std::string& text)
    {
        for (Option* option : Cards(state))
            if (option->Text() == text)
                return option;
        return nullptr;
    }
    static std::string Question(DragAndDropLevelState& state) { return GameView(state)._dropContainer->_text->Text(); }
    static std::string Title(DragAndDropLevelState& state) { return state._navigationBar->_title->Text(); }
    Engine::Vector2 BoxCentre(DragAndDropLevelState& state) { return GameView(state)._dropContainer->Rect().WorldPosition(); }
    // Drags the card of that text onto the box and lets the judging popup show.
    void DropOnBox(DragAndDropLevelState& state, const std::string& text)
    {
        // A fatal assertion leaves this helper only, not the test that called it. That is also why
        // the helper returns void, which ASSERT macros require.
        Option* card = Card(state, text);
        ASSERT_NE(card, nullptr) << text;
        host->Drag(card->Rect().WorldPosition(), BoxCentre(state), 8);
        // One more step after the release, so that the judgement and its popup exist when the
        // caller looks.
        host->Step();
    }
    // Lets the right or wrong mark fade away.
    void LetPopupGo() { host->StepSeconds(3); }
    // Tells the right mark from the wrong one by the type of a block inside the last recorded
    // popup. That popup stays recorded after it has faded, so a test that expects no new one must
    // reset lastPopup first.
    template <class Block>
    bool LastPopupHas() const
    {
        if (!lastPopup)
            return false;
        return std::any_of(lastPopup->Blocks.begin(), lastPopup->Blocks.end(),
                           [](const auto& block) { return std::dynamic_pointer_cast<Block>(block) != nullptr; });
    }
    // One line per set. In the one-answer-per-set mode a line holds question, empty line and
    // answer, as in "Bird\n\nNest"; with a unique answer it holds the answer alone.
    static Strings Solutions(DragAndDropLevelState& state)
    {
        Strings lines;
        for (Solution* solution : CorrectionView(state)._solutionsContainer->GetComponentsInChildren<Solution>())
            lines.push_back(solution->_text->Text());
        return lines;
    }
    // Plays the first game (homes) with one wrong drop, through its points popup.
    void PlayHomes(DragAndDropLevelState& state)
    {
        // The three drops made here are right ones, in the order of the questions. The question is
        // checked before each drop, so a level that failed to move on stops here and not at a
        // later, less clear failure.
        for (const auto& [question, answer] : std::vector<std::pair<std::string, std::string>>{{"Bird", "Nest"}, {"Fish", "Sea"}, {"Bee", "Hive"}}) {
            ASSERT_EQ(Question(state), question);
            DropOnBox(state, answer);
            // After the last answer the points popup is left standing: the caller has to tap
            // CONTINUE to reach the correction.
            if (question != "Bee")
                LetPopupGo();
        }
    }
};

TEST_F(DragAndDropLevelTest, BothModesArePlayedToTheEndWithRightAndWrongDropsCorrectedAndWorthFiveDropsAGame)
{
    auto data = TwoGames();
    Play(data, HomesTexts());
    DragAndDropLevelState& state = Shown();
    // The game's title is shown in capitals, although the text is written "Who lives where?". The
    // title of the correction keeps its case.
    EXPECT_EQ(Title(state), "WHO LIVES WHERE?");
    EXPECT_EQ(Question(state), "Bird");
    EXPECT_EQ(GameView(state)._optionsTitle->Text(), "Drag the answer");
    EXPECT_FALSE(CorrectionView(state).Object().ActiveSelf());
    ASSERT_EQ(CardTexts(state).size(), 3u);
    EXPECT_NE(CardTexts(state), (Strings{"Nest", "Sea", "Hive"})) << "never in the authored order";
    Picture("drag-and-drop-1-homes");

    // A wrong card springs back to where it was pressed; the question stays.
    Option* sea = Card(state, "Sea");
    // Taken before the drag, as it is the place the card must come back to. It also serves as the
    // starting point of the next drag.
    const Engine::Vector2 seaAt = sea->Rect().WorldPosition();
    DropOnBox(state, "Sea");
    EXPECT_TRUE(LastPopupHas<PopupIncorrectAnimationBlock>());
    EXPECT_EQ(Question(state), "Bird");
    EXPECT_NEAR(sea->Rect().WorldPosition().x, seaAt.x, 0.01f);
    EXPECT_NEAR(sea->Rect().WorldPosition().y, seaAt.y, 0.01f);
    EXPECT_FLOAT_EQ(sea->_canvasGroup->Alpha(), 1);
    LetPopupGo();

    // Released away from the box, a card goes back as well, without a judgement.
    lastPopup.reset();
    // Starts from the remembered place, which the checks above have just shown the card to be back
    // in, and ends 200 units along y from there, clear of the box.
    host->Drag(seaAt, seaAt + Engine::Vector2{0, 200}, 6);
    host->Step();
    EXPECT_EQ(lastPopup, nullptr);
    EXPECT_NEAR(sea->Rect().WorldPosition().y, seaAt.y, 0.01f);

    // Each right answer disappears; the others stay for the next questions.
    DropOnBox(state, "Nest");
    EXPECT_TRUE(LastPopupHas<PopupCorrectAnimationBlock>());
    EXPECT_EQ(Question(state), "Fish");
    EXPECT_EQ(ShownCardTexts(state), (Strings{"Hive", "Sea"}));
    LetPopupGo();
    DropOnBox(state, "Sea");
    EXPECT_EQ(ShownCardTexts(state), Strings{"Hive"});
    LetPopupGo();
    DropOnBox(state, "Hive");
    // No wait for the mark to fade here: the last right answer leads to the points popup, where
    // {0} has become the 5 drops of one game.
    EXPECT_EQ(PopupText(), "You found them all: 5 drops.");
    Picture("drag-and-drop-2-game-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->Step();

    // The correction: question, an empty line, answer; never beside the game.
    EXPECT_TRUE(CorrectionView(state).Object().ActiveSelf());
    EXPECT_FALSE(GameView(state).Object().ActiveSelf());
    EXPECT_EQ(Title(state), "The right answers");
    EXPECT_EQ(Solutions(state), (Strings{"Bird\n\nNest", "Fish\n\nSea", "Bee\n\nHive"}));
    Picture("drag-and-drop-3-correction");
    ASSERT_TRUE(host->Tap(CorrectionView(state)._continueButton->Object()));
    host->Step();

    // The second game: each question brings its own three answers; the right one is entry 0.
    EXPECT_TRUE(GameView(state).Object().ActiveSelf());
    EXPECT_FALSE(CorrectionView(state).Object().ActiveSelf());
    EXPECT_EQ(Title(state), "PICK THE FEELING");
    EXPECT_EQ(Question(state), "A friend shares a toy");
    // Sorted before comparing, since the cards of a question are shuffled as well.
    Strings offered = CardTexts(state);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (Strings{"Angry", "Glad", "Scared"}));
    // Index is the place in the authored answers and not on the screen. The right answer keeps 0
    // wherever the shuffle puts its card.
    EXPECT_EQ(Card(state, "Glad")->Index, 0);
    Picture("drag-and-drop-4-feelings");
    DropOnBox(state, "Scared");
    EXPECT_TRUE(LastPopupHas<PopupIncorrectAnimationBlock>());
    LetPopupGo();
    DropOnBox(state, "Glad");
    LetPopupGo();
    EXPECT_EQ(Question(state), "It thunders");
    // Read again because the second question replaces the cards: Angry and Glad must be gone, and
    // Bored and Proud must have come.
    offered = CardTexts(state);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (Strings{"Bored", "Proud", "Scared"}));
    DropOnBox(state, "Scared");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->Step();
    EXPECT_EQ(Solutions(state), (Strings{"Glad", "Scared"})) << "the right answers alone";
    ASSERT_TRUE(host->Tap(CorrectionView(state)._continueButton->Object()));
    Slide();
    Settle();

    // Points reach the module and the student only after the last correction is left. Two games at
    // 5 each make 10, in spite of the two wrong drops, Sea on Bird and Scared on the shared toy.
    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 10) << "5 a game, whatever the wrong drops";
    EXPECT_EQ(student->Points, 10);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "nothing is kept";
}

// The dragged card (its copy) stays under the finger, at the offset it was taken at, whatever
// the window's size in pixels.
class DragAndDropScaleTest : public DragAndDropLevelTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Presses the card away from its middle, follows the finger and compares the copy with it at each
// measured move. A conversion between pixels and canvas units that held for one window size only
// would fail at another.
TEST_P(DragAndDropScaleTest, TheCardStaysUnderTheFinger)
{
    // Set before the level is shown, so that the screen is laid out at this size from the start.
    app->Canvas().SetScreenSize(GetParam().first, GetParam().second);
    Play(TwoGames(), HomesTexts());
    DragAndDropLevelState& state = Shown();
    Option* card = Card(state, "Nest");
    // The grip is 40 to the right of the card's position and 25 down in y, so the copy must sit at
    // finger minus 40 and finger plus 25. At the end the finger has travelled (-150, 80), and the
    // copy must have moved from the card by exactly that.
    const Engine::Vector2 grip = card->Rect().WorldPosition() + Engine::Vector2{40, -25};
    const Engine::Vector2 to = grip + Engine::Vector2{-150, 80};
    host->PressAt(grip);
    for (int i = 1; i <= 6; ++i) {
        // Six equal moves of about (-25, 13.3) each.
        const Engine::Vector2 finger = Engine::Vector2::Lerp(grip, to, static_cast<float>(i) / 6);
        host->MoveTo(finger);
        // The first move is made but not measured; the checks begin at i = 2, a third of the way
        // along.
        if (i < 2)
            continue;
        const Engine::Vector2 copy = GameView(state)._dragCopy->Rect().WorldPosition();
        EXPECT_NEAR(copy.x, finger.x - 40, 0.01f);
        EXPECT_NEAR(copy.y, finger.y + 25, 0.01f);
    }
    // Card and copy trade places through their alpha. The card itself is not moved, so its place
    // in the row is kept for its return.
    EXPECT_FLOAT_EQ(GameView(state)._dragCopy->_canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(card->_canvasGroup->Alpha(), 0) << "the card waits unseen in its place";
    EXPECT_EQ(GameView(state)._dragCopy->Text(), "Nest");
    host->ReleaseAt(to);
    host->Step();
    EXPECT_FLOAT_EQ(GameView(state)._dragCopy->_canvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(card->_canvasGroup->Alpha(), 1);
}

// A portrait window, the same shape at half the size, and a landscape one. The generated names,
// such as 1080x1920, must be unique and hold only letters, digits and underscores, as GoogleTest
// demands of parameter names.
INSTANTIATE_TEST_SUITE_P(Scales, DragAndDropScaleTest, ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1600, 1000}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

TEST_F(DragAndDropLevelTest, LeavingDuringACorrectionLeavesNothingOfItForTheNextVisit)
{
    Play(TwoGames(), HomesTexts());
    DragAndDropLevelState& state = Shown();
    // The wrapper is needed because an ASSERT that fails inside PlayHomes ends that helper only;
    // without it the test would go on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(PlayHomes(state));
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->Step();
    ASSERT_TRUE(CorrectionView(state).Object().ActiveSelf());
    ASSERT_TRUE(host->Tap(state._navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);

    Start(*ModuleAt(0, 0));
    DragAndDropLevelState& again = Shown();
    // The same state object serves both visits, so whatever the first one left in it would be seen
    // in the second. The checks below go through what must start afresh: view, game index,
    // question, title and cards.
    EXPECT_EQ(&again, &state);
    EXPECT_TRUE(GameView(again).Object().ActiveSelf());
    EXPECT_FALSE(CorrectionView(again).Object().ActiveSelf()) << "the correction of the last visit is gone";
    EXPECT_EQ(again.GetGameController()->GameIndex(), 0);
    EXPECT_EQ(Question(again), "Bird");
    EXPECT_EQ(Title(again), "WHO LIVES WHERE?");
    // All three cards are visible again, though each had been hidden by a right drop in the last
    // visit.
    EXPECT_EQ(ShownCardTexts(again), (Strings{"Hive", "Nest", "Sea"}));
    // Finishing one game of two and then leaving does not count as progress.
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
}

TEST_F(DragAndDropLevelTest, KeysCountGamesOnlyWhenThereAreSeveralAndTheLevelTitleServesGamesWithoutTheirOwn)
{
    auto single = Level({Game(2, true, 2)});
    // Only two texts are given on purpose. Any other key the level asks for comes back as itself,
    // which lets the test read the key that was built.
    Play(single, std::string("P01_T01_M01_L01_title=Feelings\nP01_T01_M01_L01_question1=Q1\n"));
    Shown();
    const SetData& set = single->Games()[0].Sets()[0];
    EXPECT_EQ(set.Question, "Q1");
    // With a single game the keys have no _game1 part. MixedAnswers starts with the right answer,
    // then lists the wrong ones from 1, so it is not yet shuffled at this point.
    EXPECT_EQ(set.MixedAnswers, (Strings{std::string(P) + "_answer1_correct", std::string(P) + "_answer1_bad1", std::string(P) + "_answer1_bad2"}))
        << "a missing key shows as itself";
    // NavigationText holds the key and not the translated text: Feelings was supplied for it, yet
    // the key is what is compared.
    EXPECT_EQ(single->Games()[0].NavigationText, std::string(P) + "_title");

    auto two = Level({Game(2), Game(2, false, 0, false)});
    two->_games[0]._hasCustomTitle = true;
    // Number and module prefix together make up the level's prefix, so both must be set before
    // Load builds the keys.
    two->Number = 1;
    two->UpdatePrefix("P01_T01_M01");
    auto level = std::static_pointer_cast<DragAndDropLevel>(two->GetLevel());
    level->SetModule(ModuleAt(0, 0));
    level->Load(Channel(), Animation::None);
    // The two titles differ because only the first game has one of its own; the second falls back
    // to the level's title. Its answers still carry _game2, so the game number depends on how many
    // games there are and not on the title flag.
    EXPECT_EQ(two->Games()[0].NavigationText, std::string(P) + "_game1_title");
    EXPECT_EQ(two->Games()[1].NavigationText, std::string(P) + "_title");
    EXPECT_EQ(two->Games()[1].Sets()[1].Answer, std::string(P) + "_game2_answer2");
}

TEST_F(DragAndDropLevelTest, ATextOnlyLevelShowsItsScreenWithinLoadAndAgainAtGameOneOnTheNextLoad)
{
    auto data = TwoGames();
    BuildModuleWith(data, 1, HomesTexts());
    auto level = std::static_pointer_cast<DragAndDropLevel>(ModuleAt(0, 0)->Levels[0]);
    int shows = 0;
    // Counts requests for this level's state alone; a request for another state fails the cast and
    // adds 0.
    Engine::Subscription shown = Channel().OnSetStateRequested.Subscribe([&](State* state, Animation) { shows += dynamic_cast<DragAndDropLevelState*>(state) ? 1 : 0; });
    level->Load(Channel(), Animation::None);
    // The host has not been stepped since Load, so the request must have been made inside the call
    // itself.
    EXPECT_EQ(shows, 1) << "at once, with every text of every game ready";
    EXPECT_EQ(data->Games()[1].Sets()[1].MixedAnswers[0], "Scared");
    host->Step(3);
    level->Load(Channel(), Animation::None);
    host->Step(3);
    EXPECT_EQ(shows, 2);
}

TEST_F(DragAndDropLevelTest, TheScreenWaitsForTheFlaggedPicturesAndShowsThemWithLanguageOwnPictures)
{
    content.Package("dnd_test", {{"nest.svg", Testing::GameContentFolder::PictureBytes("#81C784")},
                                 {"bird.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7")},
                                 {"bird_fr.svg", Testing::GameContentFolder::PictureBytes("#FF8A65")}});
    auto data = TwoGames();
    // A reference into the level's own data, so sprites loaded later can be read through it. It
    // stays valid as long as no set or game is added to the vectors.
    SetData& bird = data->_games[0]._sets[0];
    bird._hasQuestionSprite = true;
    bird._areSpritesLocalized = true;
    bird._hasAnswerSprite = true;
    // The question picture differs per language while both entries share the nest, so each
    // language needs a complete entry even where a picture is the same.
    bird._localizations = {{Engine::SystemLanguage::English, Engine::AssetReference("dnd_test/bird.svg"), Engine::AssetReference("dnd_test/nest.svg")},
                           {Engine::SystemLanguage::French, Engine::AssetReference("dnd_test/bird_fr.svg"), Engine::AssetReference("dnd_test/nest.svg")}};
    // A set whose pictures are localised, without an entry for the language: no picture.
    SetData& fish = data->_games[0]._sets[1];
    fish._areSpritesLocalized = true;
    fish._localizations = {{Engine::SystemLanguage::French, Engine::AssetReference("dnd_test/bird_fr.svg"), {}}};
    BuildModuleWith(data, 1, HomesTexts());
    int shows = 0;
    Engine::Subscription shown = Channel().OnSetStateRequested.Subscribe([&](State* state, Animation) { shows += dynamic_cast<DragAndDropLevelState*>(state) ? 1 : 0; });
    Start(*ModuleAt(0, 0));
    DragAndDropLevelState& state = Shown();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Sprite missing"), 2) << "once for the question, once for the answer";
    // The loaded sprites are stored in the set, and the view must show those very objects, hence
    // the comparison of pointers.
    ASSERT_NE(bird.QuestionSprite, nullptr);
    EXPECT_EQ(GameView(state)._dropContainer->_image->GetSprite(), bird.QuestionSprite);
    EXPECT_TRUE(GameView(state)._dropContainer->_image->Object().ActiveSelf());
    Option* nest = Card(state, "Nest");
    EXPECT_EQ(nest->_image->GetSprite(), bird.AnswerSprite);
    // The left padding makes room for the picture, so it must drop to 0 on cards without one.
    EXPECT_FLOAT_EQ(nest->_layoutGroup->GetPadding().left, Option::PictureMargin);
    EXPECT_FLOAT_EQ(Card(state, "Sea")->_layoutGroup->GetPadding().left, 0) << "a card without a picture";
    EXPECT_FALSE(Card(state, "Sea")->_image->Object().ActiveSelf());
    Picture("drag-and-drop-5-pictures");
    DropOnBox(state, "Nest");
    LetPopupGo();
    EXPECT_FALSE(GameView(state)._dropContainer->_image->Object().ActiveSelf()) << "the fish has no picture";
    // Playing on to a question without a picture must not ask for the screen a second time.
    EXPECT_EQ(shows, 1);
}

// The server accepts the request and stays silent, so only the time limit can end the load. The
// test looks just before and just after that limit, then takes the way back.
TEST_F(DragAndDropLevelTest, APictureThatNeverComesEndsTheLoadWithAMessageAndAWayBackHome)
{
    Testing::TestHttpServer server;
    server.Misbehave("/packages/dnd_silent/catalogue.json", Testing::TestHttpServer::Misbehaviour::Silent);
    Engine::Settings::SetString(RemoteAssetsController::ContentServerKey, server.Url() + "/packages");
    UseVideoServer(Testing::TestHttpServer::UnreachableUrl());
    RecordPopups();
    auto data = TwoGames();
    // The picture belongs to the third question, which the player would not see at first. The wait
    // covers the pictures of the whole level, not only those of the opening question.
    data->_games[0]._sets[2]._hasQuestionSprite = true;
    data->_games[0]._sets[2]._questionSprite = Engine::AssetReference("dnd_silent/bee.svg");
    BuildModuleWith(data, 1, HomesTexts());
    // Home is put on show first, so that the BACK button has a screen to return to.
    app->ShowScreen("HomeState");
    Slide();
    Start(*ModuleAt(0, 0));
    // Makes sure the catalogue has really been asked for before time is moved on; otherwise the
    // wait might be measured from too early.
    ASSERT_TRUE(DrainUntil([&] { return server.Requests("/packages/dnd_silent/catalogue.json") > 0; }));
    // With the limit of 60 seconds named in the log, this stops at about 59, when nothing may be
    // shown yet; the 2 seconds below pass it.
    host->StepSeconds(LevelPictureWait::WaitLimit - 1);
    EXPECT_EQ(OnShowAs<DragAndDropLevelState>(), nullptr);
    host->StepSeconds(2);
    EXPECT_EQ(PopupText(), "The pictures could not come.");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, std::string("The level ") + P + " gave up waiting for its pictures after 60 seconds"), 1);
    Picture("drag-and-drop-6-pictures-missing");
    ASSERT_TRUE(TapCaption("BACK"));
    Slide();
    EXPECT_FALSE(PopupShown());
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(OnShowAs<DragAndDropLevelState>(), nullptr);
}

TEST(DragAndDropLevelReaderTest, ReadsBothModesWithTheirPictures)
{
    // In nlohmann's notation a braced list of pairs that start with a string becomes an object,
    // and other lists become arrays. The extra braces around games and sets therefore matter:
    // dropping a pair can turn an array into an object.
    const json level = {
        {"Type", "DragAndDrop"},
        {"Number", 1},
        {"CycleMask", 28},
        {"_games",
         {{{"_hasCustomTitle", true},
           {"_sets",
            {{{"_hasQuestion", true}, {"_hasAnswerSprite", true}, {"_answerSprite", "P02_T04/Nest.svg"}},
             {{"_hasQuestion", true},
              {"_areSpritesLocalized", true},
              {"_hasQuestionSprite", true},
              {"_localizations", {{{"_language", 10}, {"_questionSprite", "P02_T04/Fish.svg"}}, {{"_language", 14}, {"_questionSprite", "P02_T04/Poisson.svg"}}}}}}}},
          {{"_isCorrectAnswerUnique", true}, {"_numberOfIncorrectAnswers", 2}, {"_sets", {{{"_hasQuestion", false}}}}}}}};
    // The file name given here is what refusal messages begin with.
    ContentFields fields(level, "P.json");
    // Read chooses the class from the Type field and returns a base pointer, so the cast also
    // proves that the right class was made.
    auto read = std::dynamic_pointer_cast<DragAndDropLevelData>(LevelDataReader::Read(fields));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(fields.Refusals(), Strings{});
    ASSERT_EQ(read->Games().size(), 2u);
    const GameData& homes = read->Games()[0];
    EXPECT_TRUE(homes.HasCustomTitle());
    // The first game does not mention this field, so its absence must read as false.
    EXPECT_FALSE(homes.IsCorrectAnswerUnique());
    ASSERT_EQ(homes.Sets().size(), 2u);
    EXPECT_EQ(homes.Sets()[0].AnswerSpriteReference().Key(), "P02_T04/Nest.svg");
    ASSERT_EQ(homes.Sets()[1].Localizations().size(), 2u);
    // Entries keep the order of the file, and the language is stored as the plain number written
    // there.
    EXPECT_EQ(homes.Sets()[1].Localizations()[1]._language, 14);
    EXPECT_EQ(homes.Sets()[1].Localizations()[1]._questionSprite.Key(), "P02_T04/Poisson.svg");
    const GameData& feelings = read->Games()[1];
    EXPECT_TRUE(feelings.IsCorrectAnswerUnique());
    EXPECT_EQ(feelings.NumberOfIncorrectAnswers(), 2);
    EXPECT_FALSE(feelings.Sets()[0].HasQuestion());
}

// One piece of bad data and the single message it must cause. The name becomes the end of the
// test's name; a null games value means that the _games field is left out altogether.
struct RefusalCase {
    const char* name;
    json games;
    std::string refusal;
};

class DragAndDropLevelRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Compares the whole list of refusals, so a second message about the same mistake fails the test
// as surely as a missing one.
TEST_P(DragAndDropLevelRefusalTest, DataThatCouldNotBePlayedIsRefusedWithAMessage)
{
    json level = {{"Type", "DragAndDrop"}, {"Number", 1}, {"CycleMask", 28}};
    // Keeps a missing field apart from an empty array. Both must lead to the same message.
    if (!GetParam().games.is_null())
        level["_games"] = GetParam().games;
    ContentFields fields(level, "P.json");
    LevelDataReader::Read(fields);
    EXPECT_EQ(fields.Refusals(), Strings{GetParam().refusal});
}

// Two plain sets, enough to satisfy the two-set minimum, so that a case using them breaks no other
// rule. Defined above the cases because they copy it.
const json TwoSets = {{{"_hasQuestion", true}}, {{"_hasQuestion", true}}};

// Each case breaks one rule and keeps the others: the picture cases add a second, plain set so
// that the two-set minimum does not speak up as well. An empty list of sets must give only the "at
// least one set" message, not the two-set one too. Leaving out the number of wrong answers counts
// as having none. Indices in the messages start at 0, unlike the numbers in text keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragAndDropLevelRefusalTest,
    ::testing::Values(RefusalCase{"NoGameList", json(), "P.json: _games: needs at least one game"},
                      RefusalCase{"NoGame", json::array(), "P.json: _games: needs at least one game"},
                      RefusalCase{"AnEmptyGame", {{{"_sets", json::array()}}}, "P.json: _games[0]._sets: needs at least one set"},
                      RefusalCase{"AGameWithoutSets", {{{"_hasCustomTitle", true}}}, "P.json: _games[0]._sets: needs at least one set"},
                      RefusalCase{"AUniqueAnswerWithoutAWrongOne",
                                  {{{"_isCorrectAnswerUnique", true}, {"_sets", TwoSets}}},
                                  "P.json: _games[0]._numberOfIncorrectAnswers: a game with a unique answer needs at least one wrong answer"},
                      RefusalCase{"OneAnswerPerSetWithASingleSet",
                                  {{{"_sets", {{{"_hasQuestion", true}}}}}},
                                  "P.json: _games[0]._sets: a game with one answer per set needs at least two sets"},
                      RefusalCase{"AFlaggedPictureWithoutItsReference",
                                  {{{"_sets", {{{"_hasQuestionSprite", true}}, {{"_hasQuestion", true}}}}}},
                                  "P.json: _games[0]._sets[0]._questionSprite: a set flagged with a question picture names it"},
                      RefusalCase{"LocalisedPicturesWithoutAnEntry",
                                  {{{"_sets", {{{"_hasAnswerSprite", true}, {"_areSpritesLocalized", true}}, {{"_hasQuestion", true}}}}}},
                                  "P.json: _games[0]._sets[0]._localizations: localised pictures need an entry per language"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
