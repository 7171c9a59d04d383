/*
 * Plays a level of four picture cards per game, each answered by a choice in a popup, and checks
 * the answering, the correction, the drops and the saved answers. Build sets the games, Show
 * starts the module and waits for the pictures, and Open, Answer and Continue then play it. A game
 * goes through answering, a drops popup and a correction before the next begins. Describe turns
 * the last requested popup into short texts, so that its whole content can be compared at once.
 * Further tests cover refused levels and cards with videos.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevel.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSeparatorBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupVideoBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/VideoServer.h"

namespace {

using namespace Sprout;
using Levels::IdentificationLevelSpace::CardAssetData;
using Levels::IdentificationLevelSpace::CardWrapper;
using Levels::IdentificationLevelSpace::ChoiceData;
using Levels::IdentificationLevelSpace::IdentificationAssetData;
using Levels::IdentificationLevelSpace::IdentificationLevelData;
using Levels::IdentificationLevelSpace::IdentificationLevelState;
using Strings = std::vector<std::string>;

// The first game's cards are faces, the second's things that help or not.
constexpr const char* IdentificationTexts =
    "continue=Continue\nback=Back\npoints_by_answering2=You earned {0} drops for this game\n"
    "P01_T01_M01_L01_title=Look at the faces\nP01_T01_M01_L01_explanation_title=The answers\n"
    "P01_T01_M01_L01_game2_title=What helps?\n"
    "P01_T01_M01_L01_game1_card1_choice1=Calm\nP01_T01_M01_L01_game1_card1_choice2=Angry\n"
    "P01_T01_M01_L01_game1_card1_explanation=Yes, closed eyes and a smile\n"
    "P01_T01_M01_L01_game1_card1_incorrect_explanation=Look: closed eyes and a smile\n"
    "P01_T01_M01_L01_game1_card2_choice1=Calm\nP01_T01_M01_L01_game1_card2_choice2=Angry\n"
    "P01_T01_M01_L01_game1_card2_explanation=Yes, frowning eyebrows\n"
    "P01_T01_M01_L01_game1_card2_incorrect_explanation=Look at the frowning eyebrows\n"
    "P01_T01_M01_L01_game1_card3_choice1=Sad\nP01_T01_M01_L01_game1_card3_choice2=Happy\n"
    "P01_T01_M01_L01_game1_card3_explanation=Yes, a tear\n"
    "P01_T01_M01_L01_game1_card3_incorrect_explanation=Look at the tear\n"
    "P01_T01_M01_L01_game1_card4_choice1=Sad\nP01_T01_M01_L01_game1_card4_choice2=Happy\n"
    "P01_T01_M01_L01_game1_card4_choice3=Both\n"
    "P01_T01_M01_L01_game1_card4_explanation=Yes, a big smile\n"
    "P01_T01_M01_L01_game1_card4_incorrect_explanation=Look at the big smile\n"
    "P01_T01_M01_L01_game2_card1_title=A balloon\nP01_T01_M01_L01_game2_card2_title=Counting\n"
    "P01_T01_M01_L01_game2_card3_title=Shouting\nP01_T01_M01_L01_game2_card4_title=A hug\n"
    "P01_T01_M01_L01_game2_card1_choice1=It helps\nP01_T01_M01_L01_game2_card1_choice2=It does not\n"
    "P01_T01_M01_L01_game2_card2_choice1=It helps\nP01_T01_M01_L01_game2_card2_choice2=It does not\n"
    "P01_T01_M01_L01_game2_card3_choice1=It helps\nP01_T01_M01_L01_game2_card3_choice2=It does not\n"
    "P01_T01_M01_L01_game2_card4_choice1=It helps\nP01_T01_M01_L01_game2_card4_choice2=It does not\n"
    "P01_T01_M01_L01_card1_choice1=Calm\nP01_T01_M01_L01_card1_choice2=Angry\n"
    "P01_T01_M01_L01_card1_explanation=Right\nP01_T01_M01_L01_card1_incorrect_explanation=Wrong\n"
    "P01_T01_M01_L01_card2_choice1=Calm\nP01_T01_M01_L01_card2_choice2=Angry\n"
    "P01_T01_M01_L01_card2_explanation=Right\nP01_T01_M01_L01_card2_incorrect_explanation=Wrong\n"
    "P01_T01_M01_L01_card3_choice1=Calm\nP01_T01_M01_L01_card3_choice2=Angry\n"
    "P01_T01_M01_L01_card3_explanation=Right\nP01_T01_M01_L01_card3_incorrect_explanation=Wrong\n"
    "P01_T01_M01_L01_card4_choice1=Calm\nP01_T01_M01_L01_card4_choice2=Angry\n"
    "P01_T01_M01_L01_card4_explanation=Right\nP01_T01_M01_L01_card4_incorrect_explanation=Wrong\n";

// A picture of the application's own content package.
std::string PackagePicture(const std::string& name) { return "P01_T04/" + name + ".svg"; }

// Makes one choice per flag, in order, so {false, true} is a card whose second choice is right.
// The choices' words are not set here: they come from the text keys, by card and choice number.
CardAssetData Card(const std::string& picture, std::vector<bool> correct)
{
    CardAssetData card;
    card.SpriteReference = Engine::AssetReference(PackagePicture(picture));
    for (bool isCorrect : correct)
        card.Choices.emplace_back().IsCorrect = isCorrect;
    return card;
}

// The game has no title of its own, so the level's title is shown. The fourth card has three
// choices, two of them right, to show that a card can have more than one right answer.
IdentificationAssetData Faces()
{
    IdentificationAssetData game;
    game.CardsHaveExplanation = true;
    game.Cards = {Card("FaceCalm", {true, false}), Card("FaceAngry", {false, true}), Card("FaceSad", {true, false}),
                  Card("FaceHappy", {false, true, true})};
    return game;
}

// The counterpart of Faces: the game and its cards have titles but no explanations, so the two
// together cover both forms of the correction popup.
IdentificationAssetData Helpers()
{
    IdentificationAssetData game;
    game.GameHasTitle = true;
    game.CardsHaveTitle = true;
    game.Cards = {Card("Balloon", {true, false}), Card("Counting", {true, false}), Card("Shouting", {false, true}), Card("Hug", {true, false})};
    return game;
}

class IdentificationLevelTest : public Testing::LevelSceneTest {
protected:
    IdentificationLevelTest() { RecordPopups(); }

    // With several games the text keys carry the game's number, as in game2_card1_choice1. A level
    // with a single game leaves that part out, so its keys go straight from the level to card1.
    void Build(std::vector<IdentificationAssetData> games)
    {
        data->Games = std::move(games);
        BuildModuleWith(data, 1, IdentificationTexts);
    }
    // Starts the module; the screen opens once the cards' pictures are loaded.
    IdentificationLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        // Frames are stepped until the pictures are there and the state comes on show. Slide then
        // ends the screen change, so that the cards can be tapped.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<IdentificationLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<IdentificationLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static std::vector<CardWrapper*> Cards(IdentificationLevelState& state) { return state._view->_gameSubview->Cards(); }
    // A card shows "..." until it is answered, then the words of the chosen answer.
    static Strings CardTexts(IdentificationLevelState& state)
    {
        Strings texts;
        for (CardWrapper* card : Cards(state))
            texts.push_back(card->_text->Text());
        return texts;
    }
    // Per card: "" without a mark, "right" or "wrong".
    static Strings Marks(IdentificationLevelState& state)
    {
        Strings marks;
        // A hidden correction gives "" whatever picture it holds, so that is looked at first. A
        // visible one is told by its sprite, and one that is not the card's correct sprite counts
        // as wrong.
        for (CardWrapper* card : Cards(state))
            marks.push_back(!card->_correction->ActiveSelf() ? ""
                                                             : (card->_correctionImage->GetSprite() == card->_correctSprite ? "right" : "wrong"));
        return marks;
    }
    static std::string Title(IdentificationLevelState& state) { return state._navigationBar->_title->Text(); }
    static bool CanContinue(IdentificationLevelState& state) { return state._view->_gameSubview->_continueButton->Interactable(); }
    void Open(IdentificationLevelState& state, std::size_t card)
    {
        // The card index counts from zero, while the cards in the text keys count from one. The
        // half second lets the popup finish opening before its content is tapped.
        ASSERT_TRUE(host->Tap(Cards(state)[card]->Object())) << "card " << card;
        host->StepSeconds(0.5f);
        ASSERT_TRUE(PopupShown());
    }
    // Opens the card and taps the choice with that text.
    void Answer(IdentificationLevelState& state, std::size_t card, const std::string& choice)
    {
        // The popup is open when the choice is tapped. The pause afterwards lets it close, or lets
        // the explanation take its place in a game that explains at once.
        Open(state, card);
        ASSERT_TRUE(TapCaption(choice)) << choice << " on card " << card << " among " << ::testing::PrintToString(Describe());
        host->StepSeconds(0.5f);
    }
    void Continue(IdentificationLevelState& state)
    {
        ASSERT_TRUE(host->Tap(state._view->_gameSubview->_continueButton->Object()));
        host->StepSeconds(0.5f);
    }
    // The last popup's blocks, one text each.
    Strings Describe() const
    {
        // Works from the recorded request and not from the screen, so it still describes a popup
        // after it has closed. Without one so far the list is empty.
        Strings blocks;
        if (!lastPopup)
            return blocks;
        // A block of a kind not named here adds no entry. For pictures and videos only the file
        // name is kept, so the texts do not depend on where the files are.
        for (const auto& block : lastPopup->Blocks) {
            if (auto title = std::dynamic_pointer_cast<PopupTitleBlock>(block))
                blocks.push_back("title " + title->Text);
            else if (auto description = std::dynamic_pointer_cast<PopupDescriptionBlock>(block))
                blocks.push_back("text " + description->Text);
            else if (auto sprite = std::dynamic_pointer_cast<PopupSpriteBlock>(block))
                blocks.push_back("picture " + (sprite->Sprite ? std::filesystem::path(sprite->Sprite->Name()).filename().string() : "none"));
            else if (auto video = std::dynamic_pointer_cast<PopupVideoBlock>(block))
                blocks.push_back("video " + std::filesystem::path(video->VideoPath).filename().string());
            else if (auto choice = std::dynamic_pointer_cast<PopupChoiceBlock>(block)) {
                // Correct and incorrect choices are marked only in a correction. A choice without
                // an action gets " (fixed)", so a tappable one reads "choice Calm" and a corrected
                // one "choice wrong Calm (fixed)".
                const char* kind = choice->Type == PopupChoiceBlock::ChoiceType::Correct     ? "right "
                                   : choice->Type == PopupChoiceBlock::ChoiceType::Incorrect ? "wrong "
                                                                                             : "";
                blocks.push_back(std::string("choice ") + kind + choice->Text + (choice->Action ? "" : " (fixed)"));
            } else if (std::dynamic_pointer_cast<PopupSeparatorBlock>(block))
                blocks.push_back("separator");
            else if (auto button = std::dynamic_pointer_cast<PopupButtonBlock>(block))
                blocks.push_back("button " + button->Text);
        }
        return blocks;
    }
    void ClosePopup()
    {
        // The caption is matched as shown, in capitals, although the text itself is "Back".
        ASSERT_TRUE(TapCaption("BACK"));
        host->StepSeconds(0.5f);
    }
    // Builds the stored form of a level's answers: an array with one string per game, each listing
    // the chosen choice of its cards, counted from zero and parted by semicolons.
    static Cloud::Value Answers(const Strings& answers)
    {
        Cloud::Array values;
        for (const std::string& answer : answers)
            values.emplace_back(answer);
        return Cloud::Value(values);
    }

    std::shared_ptr<IdentificationLevelData> data = std::make_shared<IdentificationLevelData>();
};

TEST_F(IdentificationLevelTest, EachGameIsAnsweredCardByCardThenCorrectedAndTheAnswersAreSavedWithFiveDropsAGame)
{
    // Two games, so the test sees both the drops popup in between and the start of a second game
    // after a first one.
    Build({Faces(), Helpers()});
    IdentificationLevelState& state = Show();
    EXPECT_EQ(journal, (Strings{"loading", "dismiss"})) << "the pictures' wait has the assets' own spinner";
    EXPECT_EQ(Title(state), "Look at the faces");
    EXPECT_EQ(CardTexts(state), (Strings{"...", "...", "...", "..."}));
    EXPECT_EQ(Marks(state), (Strings{"", "", "", ""}));
    ASSERT_NE(Cards(state)[0]->_image->GetSprite(), nullptr);
    // The loaded picture is put into the card's data, and the card shows that same object.
    EXPECT_EQ(Cards(state)[0]->_image->GetSprite(), data->Games[0].Cards[0].Sprite);
    EXPECT_FALSE(CanContinue(state));
    Picture("identification-1-cards");

    Open(state, 0);
    EXPECT_EQ(lastPopup->Width, 1000);
    EXPECT_EQ(Describe(), (Strings{"picture FaceCalm.svg", "choice Calm", "choice Angry"})) << "no choice is marked yet";
    Picture("identification-2-card-choices");
    // The first answer is given up again below. The saved string starts with 0 for "Calm" and not
    // 1 for "Angry", so the later answer is the one that counts.
    ASSERT_TRUE(TapCaption("Angry"));
    host->StepSeconds(0.5f);
    EXPECT_FALSE(PopupShown());
    // A second answer replaces the first.
    Answer(state, 0, "Calm");
    Answer(state, 1, "Calm");
    Answer(state, 2, "Sad");
    EXPECT_EQ(CardTexts(state), (Strings{"Calm", "Calm", "Sad", "..."}));
    // Three of four answers are not enough to go on.
    EXPECT_FALSE(CanContinue(state));
    // "Both" is the third choice, saved as 2, and the second right answer of this card.
    Answer(state, 3, "Both");
    EXPECT_TRUE(CanContinue(state));
    Picture("identification-3-answered");

    Continue(state);
    // The drops are announced before the correction, which shows once this popup is continued.
    EXPECT_EQ(Describe(), (Strings{"text You earned 5 drops for this game", "button CONTINUE"}));
    Picture("identification-4-game-drops");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);
    EXPECT_EQ(Title(state), "The answers");
    // Only the second card is wrong: "Calm" was chosen where "Angry" is right.
    EXPECT_EQ(Marks(state), (Strings{"right", "wrong", "right", "right"}));
    // In the correction the button is on from the start, so the child may go on without opening a
    // card.
    EXPECT_TRUE(CanContinue(state));
    Picture("identification-5-correction");

    // The correction of a card answered wrong explains with its own text.
    Open(state, 1);
    // Both choices are shown marked, the wrong one given and the right one missed, and neither can
    // be tapped. The explanation is the incorrect_explanation text of that card.
    EXPECT_EQ(Describe(), (Strings{"picture FaceAngry.svg", "choice wrong Calm (fixed)", "choice right Angry (fixed)", "separator",
                                   "title Look at the frowning eyebrows", "separator", "button BACK"}));
    Picture("identification-6-explanation");
    ClosePopup();
    Open(state, 0);
    // Entry 4 is the explanation, after the picture, two choices and a separator. A card answered
    // right shows its other text.
    EXPECT_EQ(Describe()[4], "title Yes, closed eyes and a smile");
    ClosePopup();

    // The second game starts afresh, with its own title and the cards' titles in their popups.
    Continue(state);
    EXPECT_EQ(Title(state), "What helps?");
    EXPECT_EQ(CardTexts(state), (Strings{"...", "...", "...", "..."}));
    EXPECT_EQ(Marks(state), (Strings{"", "", "", ""}));
    EXPECT_FALSE(CanContinue(state));
    Open(state, 2);
    EXPECT_EQ(Describe(), (Strings{"title Shouting", "picture Shouting.svg", "choice It helps", "choice It does not"}));
    // The cards are answered out of order on purpose, third, first, second, fourth. The answers
    // are still saved by the card's place and not by the order of answering.
    ASSERT_TRUE(TapCaption("It helps"));
    host->StepSeconds(0.5f);
    Answer(state, 0, "It helps");
    Answer(state, 1, "It does not");
    Answer(state, 3, "It helps");
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);
    // "Shouting" does not help and "Counting" does, so these two answers are wrong and the others
    // right.
    EXPECT_EQ(Marks(state), (Strings{"right", "wrong", "wrong", "right"}));
    Open(state, 1);
    EXPECT_EQ(Describe(), (Strings{"title Counting", "picture Counting.svg", "choice right It helps (fixed)",
                                   "choice wrong It does not (fixed)", "separator", "button BACK"}))
        << "cards without explanations show their marked choices only";
    ClosePopup();
    Continue(state);
    Slide();
    // The saved answers are read from the store below, so Settle runs first.
    Settle();

    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    // Two games at 5 drops each. Three of the eight answers were wrong, so the drops do not depend
    // on being right.
    EXPECT_EQ(module->Point, 10);
    EXPECT_EQ(student->Points, 10);
    // The first game reads Calm, Calm, Sad, Both as 0, 0, 0, 2. The second is in card order:
    // helps, does not, helps, helps, as 0, 1, 0, 0.
    EXPECT_EQ(Read(ModulePath(1, 1)).at("level01"), Answers({"0;0;0;2", "0;1;0;0"}));
}

TEST_F(IdentificationLevelTest, WithImmediateExplanationsACardIsJudgedAsItIsAnsweredAndThenOpensOnlyItsExplanation)
{
    IdentificationAssetData game = Faces();
    // The explanation now comes with each answer and not only in the correction. The second game
    // is there so that the keys with a game number are used.
    game.ShowImmediatelyExplanation = true;
    Build({game, Helpers()});
    IdentificationLevelState& state = Show();
    Answer(state, 1, "Calm");
    EXPECT_TRUE(PopupShown()) << "the explanation follows the choice";
    // The same popup as in the correction, but shown straight after the choice, while other cards
    // are still unanswered.
    EXPECT_EQ(Describe(), (Strings{"picture FaceAngry.svg", "choice wrong Calm (fixed)", "choice right Angry (fixed)", "separator",
                                   "title Look at the frowning eyebrows", "separator", "button BACK"}));
    ClosePopup();
    EXPECT_EQ(CardTexts(state)[1], "Calm");
    Answer(state, 0, "Calm");
    EXPECT_EQ(Describe()[4], "title Yes, closed eyes and a smile");
    ClosePopup();
    Open(state, 1);
    // The card was answered as "Calm", and opening it again shows the judged choices without
    // actions, so the answer can no longer be replaced.
    EXPECT_EQ(Describe()[1], "choice wrong Calm (fixed)") << "an answered card is not answered again";
    ClosePopup();
    EXPECT_EQ(Marks(state), (Strings{"", "", "", ""})) << "the marks wait for the correction";
}

TEST_F(IdentificationLevelTest, TheCorrectionPopupWidensForAnExplanationLongerThanTwoHundredCharacters)
{
    struct Case {
        std::size_t length;
        float width;
    };
    // The two lengths sit on both sides of the limit: 200 characters keep the usual width of 1000,
    // and 201 give 1500.
    for (const Case& c : {Case{200, 1000}, Case{201, 1500}}) {
        SCOPED_TRACE(c.length);
        // Each round gets its own data object, so that it does not change the level the round
        // before was built with.
        data = std::make_shared<IdentificationLevelData>();
        IdentificationAssetData game = Faces();
        // With one choice left per card, a single "Calm" text answers them all. Card 1 keeps its
        // right choice, so the text it shows is the long one.
        for (CardAssetData& card : game.Cards)
            card.Choices.resize(1);
        Build({game});
        const std::string text(c.length, 'e');
        // This comes after Build, which sets the general texts, and before Show, which reads them
        // for the cards. The level has a single game, so the keys have no game part.
        localization.Use("P01_T01_M01_L01_card1_choice1=Calm\nP01_T01_M01_L01_card2_choice1=Calm\n"
                         "P01_T01_M01_L01_card3_choice1=Calm\nP01_T01_M01_L01_card4_choice1=Calm\n"
                         "P01_T01_M01_L01_card1_explanation=" + text + "\npoints_by_answering2=Drops\ncontinue=Continue\nback=Back\n",
                         {});
        IdentificationLevelState& state = Show();
        for (std::size_t card = 0; card < 4; ++card)
            Answer(state, card, "Calm");
        Continue(state);
        ASSERT_TRUE(TapCaption("CONTINUE"));
        host->StepSeconds(0.5f);
        Open(state, 0);
        // The width is read from the request of card 1's correction popup, the one with the long
        // explanation.
        EXPECT_EQ(lastPopup->Width, c.width);
        ClosePopup();
        // The level is closed at the end of a round, so the next round builds and starts from the
        // home.
        state.OnClosed();
        Slide();
    }
}

TEST_F(IdentificationLevelTest, ALevelThatCouldNeverShowItsCardsIsRefusedBeforeAnythingWaits)
{
    struct Case {
        const char* name;
        std::vector<IdentificationAssetData> games;
        const char* error;
    };
    IdentificationAssetData three = Faces();
    // Three cards are one fewer than the screen has places for. The game goes second in its level,
    // so the first, valid one does not hide it.
    three.Cards.pop_back();
    const std::vector<Case> cases{
        {"no game", {}, "The identification level P01_T01_M01_L01 has no card"},
        {"three cards", {Faces(), three},
         "The identification level P01_T01_M01_L01 has 3 cards in its game 2, not the 4 its screen shows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data = std::make_shared<IdentificationLevelData>();
        Build(c.games);
        // Log and journal are cleared after the building, so that what they hold below comes from
        // starting the level.
        log.Clear();
        journal.clear();
        Start(*ModuleAt(0, 0));
        Settle();
        // The extra time would let a late screen or popup appear, so the checks below also show
        // that none was on its way.
        host->StepSeconds(0.5f);
        EXPECT_EQ(OnShowAs<IdentificationLevelState>(), nullptr);
        EXPECT_EQ(journal, Strings{}) << "no loading popup is left up";
        // The error has to come exactly once. It names the level by its text prefix and counts
        // games from one, so the second game of the list is "game 2".
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.error), 1);
    }
}

// Video cards: the clips come from a video server on loopback.
class IdentificationVideoTest : public IdentificationLevelTest {
protected:
    void SetUp() override
    {
        // Where no test clip can be had the test counts as skipped and not as failed. GTEST_SKIP
        // returns from SetUp, and the test body is then not run.
        if (!ServeVideos())
            GTEST_SKIP() << Testing::NoTestClipReason;
        RecordPopups();
    }
};

TEST_F(IdentificationVideoTest, AVideoCardShowsItsVideoAndACardWhosePictureOrVideoCannotBeHadShowsWhatItHas)
{
    // One game covers four situations: card 1 has a video that loads, card 2 a video that is not
    // served, card 3 a picture that does not exist, and card 4 is left as it was.
    IdentificationAssetData game = Helpers();
    game.Cards[0].HasVideo = true;
    game.Cards[0].VideoPath = "balloon";
    game.Cards[1].HasVideo = true;
    game.Cards[1].VideoPath = "counting"; // not on the server
    game.Cards[2].SpriteReference = Engine::AssetReference("P01_T04/Nothing.svg");
    videos->Serve("balloon");
    Build({game});
    // A single game again, so the card keys have no game part. The fourth card gets no choice
    // texts because it is never opened here.
    localization.Use("P01_T01_M01_L01_title=What helps?\nP01_T01_M01_L01_game1_title=What helps?\n"
                     "P01_T01_M01_L01_card1_title=A balloon\nP01_T01_M01_L01_card2_title=Counting\n"
                     "P01_T01_M01_L01_card3_title=Shouting\nP01_T01_M01_L01_card4_title=A hug\n"
                     "P01_T01_M01_L01_card1_choice1=It helps\nP01_T01_M01_L01_card1_choice2=It does not\n"
                     "P01_T01_M01_L01_card2_choice1=It helps\nP01_T01_M01_L01_card2_choice2=It does not\n"
                     "P01_T01_M01_L01_card3_choice1=It helps\nP01_T01_M01_L01_card3_choice2=It does not\n",
                     {});
    auto module = ModuleAt(0, 0);
    module->SetIsInProgress(true);
    // The level is loaded directly and not through Start, with the module marked as in progress
    // beforehand. The journal can then be read before a frame is stepped, while the loading popup
    // is still up.
    Level::LoadProgression(*module, Channel(), Animation::Classic);
    EXPECT_EQ(journal, Strings{"loading"});
    // The clips come over a real connection, so the wait has to let real time pass as well as
    // stepping the scene's own clock.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return OnShowAs<IdentificationLevelState>() != nullptr; }));
    EXPECT_EQ(journal, (Strings{"loading", "dismiss"})) << "shown once, when the last video came";
    Slide();
    IdentificationLevelState& state = *OnShowAs<IdentificationLevelState>();
    EXPECT_EQ(data->Games[0].Cards[0].VideoUrl, CachedVideo("balloon"));
    // A video that cannot be had leaves its address empty and does not keep the level from
    // opening.
    EXPECT_EQ(data->Games[0].Cards[1].VideoUrl, "");
    EXPECT_EQ(Cards(state)[2]->_image->GetSprite(), nullptr);

    Open(state, 0);
    // The video takes the picture's place in the popup: the card has both, and only the video is
    // listed.
    EXPECT_EQ(Describe(), (Strings{"title A balloon", "video balloon.mp4", "choice It helps", "choice It does not"}));
    Picture("identification-7-video-card");
    ASSERT_TRUE(TapCaption("It helps"));
    host->StepSeconds(0.5f);
    Open(state, 1);
    // Without its video the card falls back to its picture, and can be answered like any other.
    EXPECT_EQ(Describe(), (Strings{"title Counting", "picture Counting.svg", "choice It helps", "choice It does not"}));
    ASSERT_TRUE(TapCaption("It helps"));
    host->StepSeconds(0.5f);
    Open(state, 2);
    // With neither picture nor video the block is left out altogether, not shown as "picture
    // none", and the choices remain.
    EXPECT_EQ(Describe(), (Strings{"title Shouting", "choice It helps", "choice It does not"}));
}

} // namespace
