/*
 * Plays swipe levels through a simulated host and checks what the child sees, what is kept and
 * what is stored. The fixture holds the level data, builds a module around it and starts the
 * level; its helpers then reach from the state on show down to the card, the buttons and the
 * review cells. A test sets the mode flags, builds, shows, answers by drag or tap, and reads
 * either the review or the stored document. A second fixture adds judged answers and the planet,
 * and one plain test covers reading a level from JSON without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/Card.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewCard.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevel.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "app/Scripts/ContentFields.h"
#include "app/Scripts/UIStyle.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Sprout;
using Levels::SwipeLevelSpace::Card;
using Levels::SwipeLevelSpace::GameSubview;
using Levels::SwipeLevelSpace::ReviewCard;
using Levels::SwipeLevelSpace::SwipeLevel;
using Levels::SwipeLevelSpace::SwipeLevelData;
using Levels::SwipeLevelSpace::SwipeLevelState;
using Strings = std::vector<std::string>;

// The gaps matter to the tests: only the third card has a review info, so the first one has to
// fall back on its plain info, and cards five and six have a name but no info. Keys count cards
// from 1, while a card's Number counts from 0, so Number 3 is card4, "Music".
constexpr const char* SwipeTexts = "continue=Continue\ndefinition=What it means\nadd_card=Add a card\n"
                                   "P01_T01_M01_L01_title=Does it make you happy?\n"
                                   "P01_T01_M01_L01_review_title=What makes you happy\n"
                                   "P01_T01_M01_L01_true_title=It helps\nP01_T01_M01_L01_false_title=It does not help\n"
                                   "P01_T01_M01_L01_yes=Well done! You earned {0} drops.\n"
                                   "P01_T01_M01_L01_review_new=What else makes you happy?\n"
                                   "P01_T01_M01_L01_card1=Playing outside\nP01_T01_M01_L01_card1_info=Running in the sun\n"
                                   "P01_T01_M01_L01_card2=Drawing\nP01_T01_M01_L01_card2_info=Colours on paper\n"
                                   "P01_T01_M01_L01_card3=A hug\nP01_T01_M01_L01_card3_info=Arms around you\n"
                                   "P01_T01_M01_L01_card3_review_info=A hug says I care\n"
                                   "P01_T01_M01_L01_card4=Music\nP01_T01_M01_L01_card4_info=Songs to sing\n"
                                   "P01_T01_M01_L01_card5=A story\nP01_T01_M01_L01_card6=Friends\n";

// Index i is the picture of the card with Number i, whose texts are under card i+1. The six
// entries are what limits Build to six cards.
const char* const Pictures[] = {"P01_T03/PlayingOutside.svg", "P01_T03/Drawing.svg", "P01_T03/Hug.svg",
                                "P01_T03/Music.svg",          "P01_T03/Story.svg",   "P01_T03/Friends.svg"};
const Strings Names{"Playing outside", "Drawing", "A hug", "Music", "A story", "Friends"};

// Mode flags are set straight on the data before the level is shown. The accessors cache nothing:
// each call starts again from the module or the state on show, so they still fit after a second
// Show or a ReloadStudent.
class SwipeLevelTest : public Testing::LevelSceneTest {
protected:
    // The swipe level with that many cards (at most six), the first ones true, then a points level.
    void Build(std::size_t cards, std::size_t trueCards = 0)
    {
        // Cards are appended, so a second Build on the same data would add to the first ones. With
        // cards = 4 and trueCards = 2, Numbers 0 and 1 are true and 2 and 3 are false.
        for (std::size_t i = 0; i < cards; ++i) {
            SwipeLevelData::CardInfo& card = data->_cards.emplace_back();
            card._spriteReference = Engine::AssetReference(Pictures[i]);
            card._isTrue = i < trueCards;
        }
        BuildModuleWith(data, 1, SwipeTexts);
    }
    SwipeLevelState& Show()
    {
        // Start only asks for the level, so the host is stepped until its state is on show, and
        // Slide follows before anything is touched. EXPECT is used because gtest allows ASSERT
        // only in functions that return nothing.
        Start(*ModuleAt(0, 0));
        EXPECT_TRUE(host->StepUntil([&] { return OnShowAs<SwipeLevelState>() != nullptr; }));
        Slide();
        return *OnShowAs<SwipeLevelState>();
    }
    std::shared_ptr<SwipeLevel> Level() { return std::dynamic_pointer_cast<SwipeLevel>(ModuleAt(0, 0)->Levels.at(0)); }
    SwipeLevelState& State() { return *OnShowAs<SwipeLevelState>(); }
    GameSubview& Game() { return *State()._view->_gameSubview; }
    Card& TheCard() { return *Game()._card; }
    std::string OnCard() { return TheCard()._text->Text(); }
    // The authored card on show.
    const Levels::SwipeLevelSpace::CardData& Current()
    {
        // The controller's index counts in play order and CardsDefault is held in that same order,
        // so this is the card on screen. Its Number gives the authored position, which differs
        // from the index once the cards are shuffled.
        return *data->CardsDefault.at(static_cast<std::size_t>(State().GetGameController()->CurrentCardIndex()));
    }
    Engine::Vector2 CardCentre() { return host->CenterOf(TheCard().Object()); }
    // Drags the card sideways by that many canvas units and lets go.
    void Swipe(float dx)
    {
        // The height is left alone, so the drag is purely sideways: a positive dx means yes and a
        // negative one no. Whether it counts as an answer depends on how far it goes against the
        // card's limit.
        const Engine::Vector2 from = CardCentre();
        host->Drag(from, {from.x + dx, from.y});
    }
    void Tap(bool yes)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(host->Tap((yes ? Game()._yesButton : Game()._noButton)->Object()));
    }
    void Picture(const std::string& name)
    {
        // One step brings the frame up to date before it is captured. Only the saving of the file
        // is checked; the image is there to be looked at and is compared with nothing.
        host->Step();
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-swipe-" + name + ".png")).string()));
    }
    // The same step on a tablet, whose screen is shorter for its width.
    void TabletPicture(const std::string& name)
    {
        app->Canvas().SetScreenSize(1536, 2048);
        Picture(name + "-tablet");
        // The phone size is put back and stepped once, so that later taps and drags aim at
        // positions laid out for that screen.
        app->Canvas().SetScreenSize(1080, 1920);
        host->Step();
    }
    static Strings Texts(const std::vector<ReviewCard*>& cells)
    {
        Strings texts;
        for (ReviewCard* cell : cells)
            texts.push_back(cell->_text->Text());
        return texts;
    }
    // The first entry is the add cell, so a review of two kept cards gives three texts.
    Strings PlainReview() { return Texts(State()._view->_reviewSubview->Cells()); }
    Strings Column(bool trueColumn) { return Texts(State()._view->_trueOrFalseReviewSubview->Cells(trueColumn)); }
    std::string Title() { return State()._navigationBar->_title->Text(); }
    // Read from the stored document and not from the level in memory, so each test calls Settle
    // before looking here.
    Cloud::Map Stored() { return Read(ModulePath(1, 1)); }
    // Builds the stored form of a selection of authored cards: {3, 0} becomes a list of two maps,
    // number "3" then number "0". The numbers are text, and the order is part of the comparison.
    static Cloud::Value Numbers(const std::vector<int>& numbers)
    {
        Cloud::Array array;
        for (int number : numbers)
            array.emplace_back(Cloud::Map{{"number", Cloud::Value(std::to_string(number))}});
        return Cloud::Value(array);
    }
    bool Shows(const std::string& text)
    {
        // Matches a whole text, not a part of one, so the expected string must have its final case
        // and its placeholders filled in.
        const Strings texts = host->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Opens the add cell's popup, types the text (when there is one) and leaves by that caption.
    void AddCard(const std::string& text, const std::string& caption = "CONTINUE", const std::string& picture = {})
    {
        host->Step(2); // the review is laid out before a cell is tapped
        // The add cell is always looked up again at index 0, and the kept cards follow it.
        ReviewCard* add = State()._view->_reviewSubview->Cells().at(0);
        ASSERT_TRUE(host->Tap(add->_addButton->Object()));
        host->StepSeconds(0.5f);
        ASSERT_TRUE(Shows("What else makes you happy?"));
        Engine::SceneObject* popup = app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas;
        auto fields = popup->GetComponentsInChildren<SproutInputField>();
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0]->GetInputFieldText(), "") << "every opening starts empty";
        // Only an empty string skips the typing. A blank one such as three spaces is typed, which
        // lets a test tell "nothing entered" from "only spaces entered".
        if (!text.empty()) {
            ASSERT_TRUE(host->Tap(fields[0]->Object()));
            host->Type(text);
        }
        if (!picture.empty())
            Picture(picture);
        ASSERT_TRUE(TapCaption(caption));
        host->StepSeconds(0.5f);
    }
    // Flattens each stored card into one line that is easy to compare: a map with name "My cat"
    // and number "102" gives "name=My cat number=102", and a kept authored card gives just
    // "number=2". Every value has to be text, since AsString is dereferenced without a check.
    static Strings Entries(const Cloud::Value& stored)
    {
        Strings entries;
        for (const Cloud::Value& entry : *stored.AsArray()) {
            std::string text;
            for (const auto& [key, value] : *entry.AsMap())
                text += (text.empty() ? "" : " ") + key + "=" + *value.AsString();
            entries.push_back(text);
        }
        return entries;
    }

    // The module is built on this same object, so a test can change a flag or a card after Build
    // and have the next Show use it. gtest makes a new fixture for each test, so nothing carries
    // over.
    std::shared_ptr<SwipeLevelData> data = std::make_shared<SwipeLevelData>();
};

TEST_F(SwipeLevelTest, CardsAreSwipedByDragAndByButtonAndTheKeptOnesAreReviewedStoredAndReadBack)
{
    Build(4);
    Show();
    EXPECT_EQ(Title(), "Does it make you happy?");
    EXPECT_TRUE(Game()._yesNoHand->ActiveSelf());
    EXPECT_FALSE(Game()._waterPlanet->ActiveSelf());
    EXPECT_FALSE(TheCard()._previousButton->Object().ActiveSelf()) << "nothing to go back to";
    EXPECT_FALSE(TheCard()._infoButton->Object().ActiveSelf());
    Picture("1-game");
    TabletPicture("1-game");

    // Right by drag, left by drag, then yes and no by the buttons.
    std::vector<int> kept;
    const std::string first = OnCard();
    kept.push_back(Current().Number);
    Swipe(400);
    EXPECT_TRUE(TheCard().IsHidden());
    EXPECT_NE(OnCard(), first) << "the next card is put on the hidden one";
    // A swipe hides the card for this long and input is refused meanwhile, so the wait has to come
    // before the next swipe.
    host->StepSeconds(Card::HiddenTime);
    EXPECT_FALSE(TheCard().IsHidden());
    EXPECT_TRUE(TheCard()._previousButton->Object().ActiveSelf());
    Swipe(-400);
    host->StepSeconds(Card::HiddenTime);
    kept.push_back(Current().Number);
    const std::string third = OnCard();
    // Third card yes, fourth card no. The taps follow each other with no wait, unlike the swipes
    // above. The fourth answer is the last one and brings up the review.
    Tap(true);
    Tap(false);

    // The review of the kept cards, in the order they were kept.
    EXPECT_EQ(Title(), "What makes you happy");
    EXPECT_FALSE(Game().Object().ActiveSelf());
    EXPECT_EQ(PlainReview(), (Strings{"Add a card", first, third}));
    Picture("2-review");
    TabletPicture("2-review");
    Settle();
    // The review lists cards in the order they were kept, but storage orders them by authored
    // position. Keeping Number 3 first and Number 1 later stores 1, 3, so the expected numbers are
    // sorted too.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Stored().at("level01_cards"), Numbers(kept)) << "by authored position, as text";

    // Continue: 10 drops, then the next level.
    ASSERT_TRUE(host->Tap(State()._view->_reviewSubview->_continueButton->Object()));
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Well done! You earned 10 drops."));
    Picture("3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    EXPECT_EQ(ModuleAt(0, 0)->Point, 10);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);

    // The next start of the device reads the kept cards back and opens on the review.
    Settle();
    ReloadStudent();
    // Finishing the level moved the progression to 1; setting it back makes the swipe level the
    // one to play again.
    ModuleAt(0, 0)->Progression = 0;
    ASSERT_EQ(Level()->CardsSelected.size(), 2u);
    Show();
    EXPECT_EQ(Title(), "What makes you happy");
    Strings expected{"Add a card", first, third};
    Strings shown = PlainReview();
    // After the reload the cards come in stored order, which need not be the order they were kept
    // in this session, so both lists are sorted and only their contents are compared.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(SwipeLevelTest, ACardAnswersOnlyWhenLetGoBeyondAQuarterOfTheCanvasAndFollowsTheFingerMeanwhile)
{
    Build(3);
    Show();
    // Taken once and compared after every restart below, so the card must return to this exact
    // place in each new game as well as after each refused drag.
    const Engine::Vector2 rest = TheCard().Rect().AnchoredPosition();
    const float limit = Card::LimitFraction * CanvasController::CanvasWidth;

    // Held 200 units to the right: under the finger, tilted clockwise, shrunk to half.
    const Engine::Vector2 from = CardCentre();
    host->PressAt(from);
    // The finger also rises by 40 units here, which is what gives the check on the unchanged
    // height its meaning.
    for (float x : {50.0f, 120.0f, 200.0f})
        host->MoveTo({from.x + x, from.y + 40});
    EXPECT_FLOAT_EQ(TheCard().Rect().AnchoredPosition().x, rest.x + 200);
    EXPECT_FLOAT_EQ(TheCard().Rect().AnchoredPosition().y, rest.y) << "only sideways";
    EXPECT_FLOAT_EQ(TheCard().Rect().LocalRotation(), -26);
    EXPECT_FLOAT_EQ(TheCard().Rect().LocalScale().x, 0.5f);
    Picture("4-dragging");
    host->ReleaseAt({from.x + 200, from.y});

    struct Case {
        const char* name;
        std::vector<float> path; // the finger's offsets before it lets go at the last one
        int answered;            // 1 yes, -1 no, 0 nothing
    };
    // The third case goes 60 units past the limit and returns to 60 short of it before letting go.
    // It answers nothing, which shows that the place of release decides and not the furthest point
    // reached.
    for (const Case& test : std::vector<Case>{{"short of the right limit", {limit - 10}, 0},
                                              {"short of the left limit", {-(limit - 10)}, 0},
                                              {"beyond and back", {limit + 60, limit - 60}, 0},
                                              {"beyond the right limit", {limit + 10}, 1},
                                              {"beyond the left limit", {-(limit + 10)}, -1}}) {
        SCOPED_TRACE(test.name);
        // A yes leaves a kept card behind, and a level with kept cards opens on its review.
        // Without the reset, the case after a yes would have no card to drag.
        Level()->Reset();
        Show();
        const std::string before = OnCard();
        const Engine::Vector2 start = CardCentre();
        host->PressAt(start);
        for (float x : test.path)
            host->MoveTo({start.x + x, start.y});
        host->ReleaseAt({start.x + test.path.back(), start.y});
        host->StepSeconds(Card::HiddenTime);
        const Engine::RectTransform& rect = TheCard().Rect();
        EXPECT_EQ(rect.AnchoredPosition(), rest);
        EXPECT_FLOAT_EQ(rect.LocalRotation(), 0);
        EXPECT_EQ(rect.LocalScale(), Engine::Vector2(1, 1));
        // Index 1 after either answer proves only that the card was answered, not which way, hence
        // the look at the review below.
        EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), test.answered == 0 ? 0 : 1);
        EXPECT_EQ(OnCard() == before, test.answered == 0);
        if (test.answered != 0) {
            // The answer kind shows at the end: the first card was kept or not.
            Tap(false);
            Tap(false);
            EXPECT_EQ(PlainReview().size(), test.answered == 1 ? 2u : 1u);
        }
        A::Popup()->Dismiss();
    }
}

TEST_F(SwipeLevelTest, WhileASwipedCardIsHiddenItsButtonsAndDragsAreRefused)
{
    Build(3);
    Show();
    Swipe(400);
    const std::string second = OnCard();
    // Both a tap and a drag are tried during the hidden time. The index stays at 1, where the
    // first swipe put it, and the same button works once the time has passed.
    Tap(true);
    Swipe(-400);
    EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), 1);
    EXPECT_EQ(OnCard(), second);
    EXPECT_FLOAT_EQ(TheCard()._canvasGroup->Alpha(), 0);

    host->StepSeconds(Card::HiddenTime);
    EXPECT_FLOAT_EQ(TheCard()._canvasGroup->Alpha(), 1);
    Tap(true);
    EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), 2);
}

// True-or-false mode on a planet of five stages: each right answer waters it, a wrong one does not.
class SwipePlanetTest : public SwipeLevelTest {
protected:
    // Hides the base Build rather than overriding it, as that one is not virtual, so the base
    // version is named in full. The flags go in before the module is built, and the level is
    // already on show on return, so tests here do not call Show first.
    void Build(std::size_t cards, std::size_t trueCards)
    {
        data->_isTrueOrFalse = true;
        data->_hasWaterPlanet = true;
        SwipeLevelTest::Build(cards, trueCards);
        Show();
    }
    void Answer(bool right)
    {
        // Picks the button from the truth of the card: a right answer to a false card is no (true
        // == false), and a wrong answer to it is yes (false == false). This keeps the tests
        // independent of the shuffle.
        Tap(right == Current().IsTrue);
        host->StepSeconds(1); // the judging popup goes by itself
    }
    void Previous()
    {
        ASSERT_TRUE(host->Tap(TheCard()._previousButton->Object()));
        host->Step();
    }
    int Stage() { return Game().PlanetStage(); }
    // The bare pointer is only compared with the entries of _planetSprites, to tell which picture
    // is on show; it owns nothing.
    const Engine::Sprite* Planet() { return Game()._planetImage->GetSprite().get(); }
};

TEST_F(SwipePlanetTest, PreviousTakesBackOnlyTheWaterOfARightAnswerAndTheKeptCard)
{
    Build(4, 2);
    EXPECT_TRUE(Game()._waterPlanet->ActiveSelf());
    EXPECT_FALSE(Game()._yesNoHand->ActiveSelf());
    EXPECT_EQ(Stage(), 0);

    // Cleared so that the count of one below belongs to this single answer.
    log.Clear();
    const bool firstIsTrue = Current().IsTrue;
    Answer(true);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Planet(), Game()._planetSprites[1].get());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, std::string("card is ") + (firstIsTrue ? "True - answer : True" : "False - answer : False") +
                                                     " - isCorrect : True"),
              1);
    // A wrong answer, taken back: the planet keeps its stage.
    Answer(false);
    EXPECT_EQ(Stage(), 1);
    Previous();
    EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), 1);
    EXPECT_EQ(Stage(), 1);
    // A right answer, taken back: the planet loses its stage at once.
    Answer(true);
    EXPECT_EQ(Stage(), 2);
    Previous();
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Planet(), Game()._planetSprites[1].get());
    // Back to the first card, answered right: its water goes too, and there is no further back.
    Previous();
    EXPECT_EQ(Stage(), 0);
    EXPECT_FALSE(TheCard()._previousButton->Object().ActiveSelf());

    // Yes to every card: the cards kept are those answered yes once, whatever went back.
    for (int i = 0; i < 4; ++i) {
        Tap(true);
        host->StepSeconds(1);
    }
    EXPECT_EQ(Stage(), 2) << "the two true cards";
    EXPECT_EQ(Level()->CardsSelected.size(), 4u);
    // The two-column review of all cards by truth; nothing is stored.
    EXPECT_EQ(Column(true).size(), 2u);
    EXPECT_EQ(Column(false).size(), 2u);
    EXPECT_EQ(State()._view->_trueOrFalseReviewSubview->_trueTitle->Text(), "IT HELPS");
    EXPECT_EQ(State()._view->_trueOrFalseReviewSubview->_falseTitle->Text(), "IT DOES NOT HELP");
    EXPECT_FALSE(State()._view->_reviewSubview->Object().ActiveSelf());
    Picture("6-two-columns");
    Settle();
    EXPECT_EQ(Stored().count("level01_cards"), 0u);
}

TEST_F(SwipePlanetTest, ThePlanetStopsAtItsLastStageAndFollowsTheRightAnswersBack)
{
    Build(6, 6);
    // Stages run from 0 to 4, so the fifth right answer already finds the planet at its last one.
    for (int i = 0; i < 5; ++i)
        Answer(true);
    EXPECT_EQ(Stage(), 4);
    Picture("5-planet");
    Answer(true);
    EXPECT_EQ(Stage(), 4) << "no stage past the last";
    // The sixth card, then the fifth, taken back: five then four right answers.
    Level()->Reset();
    Show();
    for (int i = 0; i < 5; ++i)
        Answer(true);
    // Five right answers show stage 4. Taking one back leaves four, still stage 4; taking another
    // leaves three, stage 3. The stage therefore follows the number of right answers, and a planet
    // that simply dropped one stage per step back would already be at 3 here.
    Previous();
    EXPECT_EQ(Stage(), 4);
    Previous();
    EXPECT_EQ(Stage(), 3);
}

TEST_F(SwipePlanetTest, EachAnswerIsJudgedWithAnAnimationThatGoesByItself)
{
    Build(2, 1);
    Tap(Current().IsTrue);
    // Checked early at 0.2 seconds, while the animation is up, then again a second later when it
    // must have gone without a tap.
    host->StepSeconds(0.2f);
    EXPECT_TRUE(PopupShown());
    Picture("7-correct");
    host->StepSeconds(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Stage(), 1);
    // The wrong answer gets its popup as well, but the stage stays at 1.
    Tap(!Current().IsTrue);
    host->StepSeconds(0.2f);
    EXPECT_TRUE(PopupShown());
    host->StepSeconds(1);
    EXPECT_EQ(Stage(), 1);
}

TEST_F(SwipeLevelTest, NoToEveryCardStoresAnEmptyListAndTheNextVisitPlaysAgain)
{
    Build(2);
    Show();
    Tap(false);
    Tap(false);
    EXPECT_TRUE(State()._view->_reviewSubview->Object().ActiveSelf());
    EXPECT_EQ(PlainReview(), Strings{"Add a card"}) << "only the add cell";
    Settle();
    // The field is present and holds an empty list, which differs from a redo, where the field is
    // removed. Even so, an empty selection does not count as a review to reopen, and the next
    // visit starts at card 0.
    EXPECT_EQ(Stored().at("level01_cards"), Cloud::Value(Cloud::Array{}));
    ASSERT_TRUE(State().OnClosed);
    State().OnClosed();
    Slide();

    Show();
    EXPECT_TRUE(Game().Object().ActiveSelf());
    EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), 0);
    EXPECT_EQ(Title(), "Does it make you happy?");
}

TEST_F(SwipeLevelTest, TheKeptAndTheOtherCardsSideBySideAreStoredTooAndARedoForgetsThem)
{
    data->_showTrueOrFalse = true;
    Build(3);
    Show();
    const std::string kept = OnCard();
    const int number = Current().Number;
    Tap(true);
    const std::string second = OnCard();
    Tap(false);
    const std::string third = OnCard();
    Tap(false);
    // In this mode the split is by the child's answer: no card was built as true, yet the kept one
    // stands in the true column and the refused ones in the other. Only the kept one is stored.
    EXPECT_EQ(Column(true), Strings{kept});
    EXPECT_EQ(Column(false), (Strings{second, third})) << "in play order";
    EXPECT_FALSE(State()._view->_reviewSubview->Object().ActiveSelf());
    Settle();
    EXPECT_EQ(Stored().at("level01_cards"), Numbers({number}));

    // The redo must clear both places, the selection in memory and the stored field, or the next
    // start would bring the old review back.
    ModuleAt(0, 0)->Reset();
    Settle();
    EXPECT_TRUE(Level()->CardsSelected.empty());
    EXPECT_EQ(Stored().count("level01_cards"), 0u);
}

TEST_F(SwipeLevelTest, AStoredSelectionIsFoundAgainByAuthoredPositionWhateverThePlayOrder)
{
    Build(6);
    Settle();
    (void)Document(ModulePath(1, 1)).Update("level01_cards", Numbers({3, 0}));
    Settle();
    ReloadStudent();
    // Number 3 is "Music" and 0 is "Playing outside", and that order is kept as stored, not
    // sorted. The second visit checks that closing the level leaves the selection and its pictures
    // usable.
    for (int visit = 0; visit < 2; ++visit) {
        Show();
        EXPECT_EQ(PlainReview(), (Strings{"Add a card", "Music", "Playing outside"})) << "in the stored order, with today's texts";
        for (const auto& card : Level()->CardsSelected)
            EXPECT_NE(card->Sprite, nullptr);
        State().OnClosed();
        Slide();
    }
}

TEST_F(SwipeLevelTest, PicturesComeFromTheShuffledPoolWhichLendsThemAgainWhenTooSmall)
{
    data->_useRandomSprites = true;
    data->_spritesReferences = {Engine::AssetReference(Pictures[4]), Engine::AssetReference(Pictures[5])};
    Build(4);
    // This reference leads to no picture. It does no harm while the pool is in use, since cards
    // then take their pictures from there, and it matters only in the second half.
    data->_cards[0]._spriteReference = Engine::AssetReference("P01_T03/Missing.svg");
    Show();
    std::vector<const Engine::Sprite*> pictures;
    for (const auto& card : data->CardsDefault) {
        ASSERT_NE(card->Sprite, nullptr);
        pictures.push_back(card->Sprite.get());
    }
    // std::unique drops only neighbouring duplicates, so the pointers are sorted first to bring
    // equal ones together. Four cards over two pictures must leave two distinct pointers.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()) - pictures.begin(), 2) << "the two pictures of the pool";

    // Without the pool, a card whose picture is missing shows without one.
    data->_useRandomSprites = false;
    Show();
    // CardsDefault is in play order, so the card is found by its Number and not by position.
    const auto missing = std::find_if(data->CardsDefault.begin(), data->CardsDefault.end(), [](const auto& card) { return card->Number == 0; });
    ASSERT_NE(missing, data->CardsDefault.end());
    EXPECT_EQ((*missing)->Sprite, nullptr);
    // The card is among the four, so the loop ends at the latest on the last one, before it is
    // answered and the review takes over.
    while (OnCard() != "Playing outside")
        Tap(false);
    EXPECT_FALSE(TheCard()._image->Object().ActiveSelf());
}

TEST_F(SwipeLevelTest, TheInfoButtonOpensTheTextOfTheCardOnShow)
{
    data->_hasInfo = true;
    Build(2);
    Show();
    ASSERT_TRUE(TheCard()._infoButton->Object().ActiveSelf());
    const std::string name = OnCard();
    ASSERT_TRUE(host->Tap(TheCard()._infoButton->Object()));
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Shows("What it means"));
    // With two cards built, the one on show is either "Playing outside" or "Drawing", so the two
    // texts cover both shuffles.
    EXPECT_TRUE(Shows(name == "Drawing" ? "Colours on paper" : "Running in the sun"));
    Picture("8-info");
    ASSERT_TRUE(TapCaption("BACK"));
    host->StepSeconds(0.5f);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(State().GetGameController()->CurrentCardIndex(), 0);
}

TEST_F(SwipeLevelTest, ALevelWithoutACardIsRefusedInsteadOfNeverShowing)
{
    BuildModuleWith(data, 1, SwipeTexts);
    log.Clear();
    // Start is called directly because Show waits for a state to appear, and here none may.
    Start(*ModuleAt(0, 0));
    EXPECT_EQ(OnShowAs<SwipeLevelState>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The swipe level P01_T01_M01_L01 has no card to show"), 1);
}

TEST(SwipeLevelReaderTest, ReadsTheModesAndCardsAndRefusesALevelThatCouldNotBePlayed)
{
    using nlohmann::json;
    Testing::LogCapture log;
    // A valid level that sets nearly every mode; _showTrueOrFalse is left out on purpose for the
    // default check below. The second card is an empty object, which must read as a false card
    // without a picture.
    json level = {{"Type", "Swipe"}, {"Number", 2}, {"CycleMask", 28}, {"_hasInfo", true}, {"_hasReviewInfo", true},
                  {"_isTrueOrFalse", true}, {"_hasWaterPlanet", true}, {"_useRandomSprites", true},
                  {"_spritesReferences", {"P01_T03/Hug.svg"}},
                  {"_cards", {{{"_spriteReference", "P01_T03/Music.svg"}, {"_isTrue", true}}, json::object()}}};
    ContentFields fields(level, "P.json");
    auto read = std::dynamic_pointer_cast<SwipeLevelData>(LevelDataReader::Read(fields));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(fields.HasRefusals());
    EXPECT_TRUE(read->_hasInfo && read->_hasReviewInfo && read->_isTrueOrFalse && read->_hasWaterPlanet && read->_useRandomSprites);
    EXPECT_FALSE(read->_showTrueOrFalse);
    ASSERT_EQ(read->_cards.size(), 2u);
    EXPECT_EQ(read->_cards[0]._spriteReference.Key(), "P01_T03/Music.svg");
    EXPECT_TRUE(read->_cards[0]._isTrue);
    EXPECT_FALSE(read->_cards[1]._spriteReference.IsValid());
    EXPECT_FALSE(read->_cards[1]._isTrue);
    ASSERT_EQ(read->_spritesReferences.size(), 1u);
    EXPECT_EQ(read->_spritesReferences[0].Label(), "P01_T03");

    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        std::string refusal;
    };
    for (const Case& test : std::vector<Case>{
             {"no card", [](json& l) { l["_cards"] = json::array(); }, "P.json: _cards: needs at least one card"},
             {"a pool left empty", [](json& l) { l.erase("_spritesReferences"); },
              "P.json: _spritesReferences: needs at least one picture for cards that take theirs from it"},
             {"a reference out of its package", [](json& l) { l["_cards"][0]["_spriteReference"] = "../Music.svg"; },
              "P.json: _cards[0]._spriteReference: must be a content package reference \"<label>/<file name>\""},
             {"a pool entry that is no text", [](json& l) { l["_spritesReferences"].push_back(3); },
              "P.json: _spritesReferences[1]: must be a content package reference \"<label>/<file name>\""}}) {
        SCOPED_TRACE(test.name);
        // Each case spoils its own copy in one way only, so the whole list of refusals must equal
        // that single message. An extra refusal fails the case as much as a missing one.
        json spoilt = level;
        test.spoil(spoilt);
        ContentFields refused(spoilt, "P.json");
        LevelDataReader::Read(refused);
        EXPECT_EQ(refused.Refusals(), std::vector<std::string>{test.refusal});
    }
}

TEST_F(SwipeLevelTest, TheChildAddsCardsOfTheirOwnInTheReviewWhichKeepsThemAndRefusesEmptyOnes)
{
    data->_hasReviewInfo = true;
    Build(4);
    Show();
    std::vector<int> kept;
    Strings names;
    for (int i = 0; i < 4; ++i) {
        // Keeps Numbers 0 and 2 wherever the shuffle puts them, one card without a review info and
        // one with it. Names and numbers are gathered in play order, the order of the review.
        const bool yes = Current().Number == 0 || Current().Number == 2;
        if (yes) {
            kept.push_back(Current().Number);
            names.push_back(OnCard());
        }
        Tap(yes);
    }
    Strings expected{"Add a card"};
    expected.insert(expected.end(), names.begin(), names.end());
    EXPECT_EQ(PlainReview(), expected);
    ReviewCard* addCell = State()._view->_reviewSubview->Cells().at(0);
    EXPECT_EQ(addCell->_image->GetSprite(), State()._view->_reviewSubview->_addCardSprite);
    EXPECT_EQ(addCell->_image->GetColor(), UIStyle::Primary());
    EXPECT_FALSE(addCell->_infoButton->Object().ActiveSelf());

    // Two cards of her own, numbered after the two kept ones.
    AddCard("My cat", "CONTINUE", "9-add-popup-typed");
    AddCard("Dancing in the kitchen with my big brother on Sundays");
    Strings withOwn = expected;
    withOwn.push_back("My cat");
    // The cut falls after 40 characters, in the middle of "brother".
    withOwn.push_back("Dancing in the kitchen with my big broth");
    EXPECT_EQ(PlainReview(), withOwn) << "a name is cut at " << ReviewCard::NameLimit << " characters";
    Picture("10-review-with-own-cards");
    Settle();
    std::sort(kept.begin(), kept.end());
    // The authored cards come first, sorted by number, then her own in the order they were added.
    // The expected numbers fit 100 plus the cards already in the selection: 102 with two, 103 with
    // three.
    EXPECT_EQ(Entries(Stored().at("level01_cards")),
              (Strings{"number=" + std::to_string(kept[0]), "number=" + std::to_string(kept[1]), "name=My cat number=102",
                       "name=Dancing in the kitchen with my big broth number=103"}));

    // Back adds nothing; an empty or blank name adds nothing, and never the text typed before.
    AddCard("Riding", "BACK");
    AddCard("");
    AddCard("   ");
    EXPECT_EQ(PlainReview(), withOwn);
    EXPECT_EQ(Level()->CardsSelected.size(), 4u);

    // Her cards show the add picture and no info; an authored one opens its review info.
    const std::vector<ReviewCard*> cells = State()._view->_reviewSubview->Cells();
    // Index 0 is the add cell, 1 and 2 are the kept cards, and 3 and 4 are her own.
    EXPECT_FALSE(cells[3]->_infoButton->Object().ActiveSelf());
    EXPECT_EQ(cells[3]->_image->GetColor(), UIStyle::Primary());
    ASSERT_TRUE(cells[1]->_infoButton->Object().ActiveSelf());
    ASSERT_TRUE(host->Tap(cells[1]->_infoButton->Object()));
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Shows(names[0] == "A hug" ? "A hug says I care" : "Running in the sun")) << "its info when it has no review info";
    A::Popup()->Dismiss();
    host->StepSeconds(0.5f);

    // Read back after a restart: her cards come back as hers, and a new one goes after them.
    ReloadStudent();
    Show();
    EXPECT_EQ(PlainReview().size(), 5u);
    // The cells are fetched again after the restart, since the earlier pointers belong to the
    // previous review and own nothing.
    const std::vector<ReviewCard*> again = State()._view->_reviewSubview->Cells();
    EXPECT_EQ(again[3]->_text->Text(), "My cat");
    EXPECT_EQ(again[3]->_image->GetSprite(), State()._view->_reviewSubview->_addCardSprite);
    EXPECT_FALSE(again[3]->_infoButton->Object().ActiveSelf());
    AddCard("Swimming");
    Settle();
    EXPECT_EQ(Entries(Stored().at("level01_cards")).back(), "name=Swimming number=104");
}

TEST_F(SwipeLevelTest, CardsOfTheChildsOwnAreNumberedAboveEveryAuthoredCardHoweverManyThereAre)
{
    struct Case {
        const char* name;
        std::size_t authored;
        Cloud::Array stored;
        std::string added;
    };
    // The new number must clash neither with an authored card nor with an earlier one of her own.
    // After a stored 107 the next is 108 although only one card is kept; with 130 authored cards,
    // Numbers 0 to 129 are taken and the new card gets 131.
    for (const Case& test : std::vector<Case>{
             {"a kept card and one of her own", 6,
              {Cloud::Value(Cloud::Map{{"number", Cloud::Value("3")}}),
               Cloud::Value(Cloud::Map{{"number", Cloud::Value("101")}, {"name", Cloud::Value("Mine")}})},
              "name=New number=102"},
             {"only one of her own, numbered higher", 6, {Cloud::Value(Cloud::Map{{"number", Cloud::Value("107")}, {"name", Cloud::Value("Mine")}})},
              "name=New number=108"},
             {"more authored cards than the custom numbers leave", 130, {Cloud::Value(Cloud::Map{{"number", Cloud::Value("120")}})},
              "name=New number=131"}}) {
        SCOPED_TRACE(test.name);
        data = std::make_shared<SwipeLevelData>();
        // Resized directly because Build cannot go beyond its six pictures. These cards have no
        // picture, and most have no text either; only their count matters here.
        data->_cards.resize(test.authored);
        BuildModuleWith(data, 1, SwipeTexts);
        (void)Document(ModulePath(1, 1)).Update("level01_cards", Cloud::Value(test.stored));
        Settle();
        ReloadStudent();
        Show();
        AddCard("New");
        Settle();
        EXPECT_EQ(Entries(Stored().at("level01_cards")).back(), test.added);
        State().OnClosed();
        Slide();
    }
}

} // namespace
