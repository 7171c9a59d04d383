/*
 * Plays a challenge level through simulated taps and compares three things: the card grid on show,
 * the shared ChallengeLevelData object and the stored module document. Level makes the JSON, Read
 * passes it through the real reader, and Play puts the result on screen. Shown has to run before
 * Chooser, Grid, Add, Choose or Delete, since these reach into the screen on show. A choice is a
 * position counted over the child's own challenges first and the level's cards after them, with -1
 * for none. The parameterised and reader tests further down need no screen and work on the data
 * directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/Cell.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevel.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/ContentFields.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::ChallengeLevelSpace;
using nlohmann::json;
using Strings = std::vector<std::string>;

// The card texts are found by position, challenge1 to challenge3, and not by the card's label. The
// first card of Level is labelled "smile" but shows "Smile at someone" because it is first.
constexpr const char* ChallengeTexts =
    "continue=Continue\nback=Back\nadd=Add\nyes=Yes\nexplanation=My challenge\nchallenges_popup_title=Your own challenge\n"
    "challenges_add=Write my own\ndelete_for_student=Delete this challenge\nare_you_sure=Are you sure?\n"
    "P01_T01_M01_L01_title=Choose a challenge\nP01_T01_M01_L01_challenge1_description=Smile at someone\n"
    "P01_T01_M01_L01_challenge2_description=Help a friend\nP01_T01_M01_L01_challenge3_description=Share a game\n";

class ChallengeLevelTest : public Testing::GameLevelTest {
protected:
    ChallengeLevelTest()
    {
        // The package name is the folder that Level writes before its picture paths, so both have
        // to change together.
        content.Package("challenges_test", {{"own.svg", Testing::GameContentFolder::PictureBytes("#81C784")},
                                            {"smile.svg", Testing::GameContentFolder::PictureBytes("#FFD54F")},
                                            {"help.svg", Testing::GameContentFolder::PictureBytes("#FF8A65")},
                                            {"share.svg", Testing::GameContentFolder::PictureBytes("#BA68C8")}});
        RecordPopups();
    }

    // A card's name serves as its picture file and as its label. A name other than smile, help or
    // share therefore needs a picture of that name in the package made by the constructor.
    static json Level(const Strings& cards = {"smile", "help", "share"})
    {
        json list = json::array();
        for (const std::string& card : cards)
            list.push_back({{"_spriteReference", "challenges_test/" + card + ".svg"}, {"_challengeLabel", card}});
        return {{"Type", "Challenge"}, {"Number", 1}, {"CycleMask", 28}, {"_defaultSpriteReference", "challenges_test/own.svg"}, {"_cards", list}};
    }
    // Going through the reader means the tests play data that a real level file could produce. A
    // refusal is printed in full, which tells a wrong test level apart from a wrong screen.
    std::shared_ptr<ChallengeLevelData> Read(const json& level)
    {
        ContentFields fields(level, "P.json");
        auto read = std::dynamic_pointer_cast<ChallengeLevelData>(LevelDataReader::Read(fields));
        EXPECT_FALSE(fields.HasRefusals()) << testing::PrintToString(fields.Refusals());
        return read;
    }
    ChallengeLevelState& Shown()
    {
        EXPECT_TRUE(host->StepUntil([&] { return OnShowAs<ChallengeLevelState>() != nullptr; }));
        Slide();
        host->Step(3);
        return *OnShowAs<ChallengeLevelState>();
    }
    // Looked up afresh at each call, so it follows the screen on show even after a reload or a new
    // start.
    ChooseChallengeController& Chooser() { return *OnShowAs<ChallengeLevelState>()->_chooseChallengeController; }
    // Each card as shown: its text, "+" for the child's own (with a delete button), "*" when chosen.
    Strings Grid()
    {
        // The card for adding a challenge is not among Cells(), so position 0 is the first
        // challenge: an own one if there are some, otherwise the level's first card. Choose and
        // Delete count the same way.
        Strings cards;
        for (Cell* cell : Chooser().Cells())
            cards.push_back((cell->IsSelected() ? "*" : "") + cell->_bottomText->Text() + (cell->_deleteButton->Object().ActiveSelf() ? " +" : ""));
        return cards;
    }
    void Choose(std::size_t position)
    {
        // at() throws on a position past the grid. The assertion leaves just this helper when the
        // tap fails; the calling test goes on.
        ASSERT_TRUE(host->Tap(Chooser().Cells().at(position)->Object()));
    }
    void Add(const std::string& text)
    {
        // Adding goes through the popup as a child would: open it, type into its single field,
        // confirm. The half seconds let the popup open and close before the next tap.
        ASSERT_TRUE(host->Tap(Chooser().AddCard()->Object()));
        host->StepSeconds(0.5f);
        Engine::SceneObject* popup = app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas;
        auto fields = popup->GetComponentsInChildren<SproutInputField>();
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0]->GetInputFieldText(), "") << "every opening starts empty";
        // An empty text leaves the field untouched and still confirms, which is how the tests try
        // a blank challenge.
        if (!text.empty()) {
            ASSERT_TRUE(host->Tap(fields[0]->Object()));
            host->Type(text);
        }
        // The caption is matched as shown: the text is "Add" but the button reads "ADD". The same
        // holds for "YES" in Delete.
        ASSERT_TRUE(TapCaption("ADD"));
        host->StepSeconds(0.5f);
    }
    void Delete(std::size_t position)
    {
        // Deleting takes two taps, the card's own delete button and then the YES of the question,
        // so a test that leaves out the second would still find the card.
        ASSERT_TRUE(host->Tap(Chooser().Cells().at(position)->_deleteButton->Object()));
        host->StepSeconds(0.5f);
        ASSERT_TRUE(TapCaption("YES"));
        host->StepSeconds(0.5f);
    }
    void Continue()
    {
        ASSERT_TRUE(host->Tap(Chooser()._btnContinue->Object()));
        Slide();
        Settle();
    }
    // The class is named because Read(json) in this fixture hides the inherited Read that takes a
    // path. The path counts from 1 where ModuleAt counts from 0: ModulePath(1, 1) belongs to
    // ModuleAt(0, 0).
    Cloud::Map Stored() { return CloudDataFixture::Read(ModulePath(1, 1)); }
    // Expects an array holding strings alone, since both pointers are followed without a check.
    static Strings Texts(const Cloud::Value& value)
    {
        Strings texts;
        for (const Cloud::Value& entry : *value.AsArray())
            texts.push_back(*entry.AsString());
        return texts;
    }
};

TEST_F(ChallengeLevelTest, ContinueWithNothingChosenGivesTenPointsAndWritesAnEmptyChoice)
{
    auto data = Read(Level());
    Play(data, ChallengeTexts);
    ChallengeLevelState& state = Shown();
    EXPECT_EQ(state._navigationBar->_title->Text(), "CHOOSE A CHALLENGE");
    EXPECT_EQ(Chooser().AddCard()->_bottomText->Text(), "Write my own");
    EXPECT_EQ(Grid(), (Strings{"Smile at someone", "Help a friend", "Share a game"}));
    for (Cell* cell : Chooser().Cells())
        EXPECT_NE(cell->_image->GetSprite(), nullptr) << "every card has its picture";
    Picture("challenge-1-cards");
    Continue();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 10);
    // at() throws on a missing key, so these lines also prove that the three keys are written when
    // nothing was chosen: an empty list, -1 and an empty card name.
    const Cloud::Map stored = Stored();
    EXPECT_EQ(Texts(stored.at("level01_custom")), Strings{});
    EXPECT_EQ(stored.at("level01_selected"), Cloud::Value(-1));
    EXPECT_EQ(stored.at("level01_selected_card"), Cloud::Value(""));
}

TEST_F(ChallengeLevelTest, TheChildsOwnChallengesAreTrimmedBlankOnesRefusedAndTheChoiceFollowsItsCard)
{
    auto data = Read(Level());
    Play(data, ChallengeTexts);
    Shown();
    // Blanks at both ends go and the run of three inside shrinks to one, giving "Hug my brother".
    // The next two calls cover an untouched field and a field of blanks.
    Add("   Hug my   brother  ");
    Add("");
    Add("     ");
    EXPECT_EQ(Grid(), (Strings{"Hug my brother +", "Smile at someone", "Help a friend", "Share a game"})) << "blank texts add nothing";
    Add(std::string(120, 'a'));
    // The expected text is built from ChallengeLimit, so the check follows the limit as long as it
    // does not exceed the 120 letters typed.
    EXPECT_EQ(data->CustomChallangeList.back(), std::string(ChallengeLevelData::ChallengeLimit, 'a')) << "capped";
    // The grid now holds two own challenges, then smile, help and share, so position 2 is smile. A
    // third own challenge goes in before it and the index has to move to 3 to keep naming the same
    // card.
    Choose(2);
    EXPECT_EQ(data->SelectedChallangeIndex, 2);
    Add("Call grandma");
    EXPECT_EQ(data->SelectedChallangeIndex, 3) << "the chosen card of the level stays chosen";
    EXPECT_EQ(Grid()[3], "*Smile at someone");
    Picture("challenge-2-own");
    // Position 1 is the long own challenge. Deleting position 0 moves it to 0, and the second
    // Delete(0) removes the chosen card itself, which leaves -1 instead of passing the choice to
    // its neighbour.
    Choose(1);
    Delete(0);
    EXPECT_EQ(data->SelectedChallangeIndex, 0) << "one place lower, the same card";
    EXPECT_EQ(Grid()[0], std::string("*") + std::string(ChallengeLevelData::ChallengeLimit, 'a') + " +");
    Delete(0);
    EXPECT_EQ(data->SelectedChallangeIndex, -1) << "the chosen card is gone";
    EXPECT_EQ(Grid(), (Strings{"Call grandma +", "Smile at someone", "Help a friend", "Share a game"}));

    Choose(0);
    Continue();
    Cloud::Map stored = Stored();
    EXPECT_EQ(Texts(stored.at("level01_custom")), Strings{"Call grandma"});
    EXPECT_EQ(stored.at("level01_selected"), Cloud::Value(0));
    // The card is stored by name beside its position; an own challenge is named by its place in
    // the own list.
    EXPECT_EQ(stored.at("level01_selected_card"), Cloud::Value("own:0"));

    // The data object outlives the reload, so it is emptied first. Otherwise the old values in
    // memory would pass for ones read back.
    data->CustomChallangeList.clear();
    data->SelectedChallangeIndex = -1;
    ReloadStudent();
    EXPECT_EQ(data->CustomChallangeList, Strings{"Call grandma"}) << "read back with the module document";
    EXPECT_EQ(data->SelectedChallangeIndex, 0);
}

TEST_F(ChallengeLevelTest, AStoredChoiceShowsMarkedAmongTheOwnChallenges)
{
    auto data = Read(Level());
    BuildModuleWith(data, 1, ChallengeTexts);
    // The document is written by hand without a card name, so the position alone decides: 3 less
    // the two own challenges is index 1 of the level's cards, "Help a friend". The module is built
    // before this write, and the reload brings the values into the data before the level starts.
    Document(ModulePath(1, 1)).Set({{"level01_custom", Cloud::Value(Cloud::Array{Cloud::Value("Tidy up"), Cloud::Value("Say thank you")})},
                                    {"level01_selected", Cloud::Value(3)}});
    Settle();
    ReloadStudent();
    Start(*ModuleAt(0, 0));
    Shown();
    EXPECT_EQ(Grid(), (Strings{"Tidy up +", "Say thank you +", "Smile at someone", "*Help a friend", "Share a game"}));
}

TEST_F(ChallengeLevelTest, PicturesThatComeForAGridBuiltBeforeAreDropped)
{
    auto data = Read(Level());
    data->CustomChallangeList = {"One", "Two", "Three"};
    Play(data, ChallengeTexts);
    Shown();
    // Two builds before any picture comes, the second one shorter: the first build's answers
    // would land on destroyed cards and past the end of the list.
    Chooser().CreateRewardCards();
    // No step of the host lies between the two builds. The first makes 3 + 3 cards and the second
    // 1 + 3, so answers for positions 4 and 5 of the first have no card left to go to.
    data->CustomChallangeList = {"One"};
    Chooser().CreateRewardCards();
    host->Step(5);
    ASSERT_EQ(Chooser().Cells().size(), 4u);
    for (Cell* cell : Chooser().Cells())
        EXPECT_NE(cell->_image->GetSprite(), nullptr);
    EXPECT_EQ(Grid(), (Strings{"One +", "Smile at someone", "Help a friend", "Share a game"}));
}

// One stored document met by a catalogue that may have changed since. The name becomes part of the
// test's name, so it may hold letters, digits and underscores only.
struct StoredChoice {
    const char* name;
    Cloud::Map stored;
    // The labels of the level's cards as they are now, in order.
    Strings cards;
    // The expected position over own challenges and cards together, or -1 when the stored choice
    // no longer names a card.
    int selected;
};

class ChallengeChoiceTest : public ::testing::TestWithParam<StoredChoice> {};

TEST_P(ChallengeChoiceTest, TheStoredChoiceNamesTheSameCardWhateverTheCatalogueBecame)
{
    auto data = std::make_shared<ChallengeLevelData>();
    data->Number = 1;
    for (const std::string& card : GetParam().cards)
        data->_cards.push_back({Engine::AssetReference("p/" + card + ".svg"), card});
    // UpdateCloudData is called directly on a level that was not put on screen, which keeps these
    // cases free of the game fixture.
    ChallengeLevel level;
    level.Data = data;
    level.UpdateCloudData(DatabaseConverter(GetParam().stored, "module"));
    EXPECT_EQ(data->SelectedChallangeIndex, GetParam().selected);
}

// One own challenge ahead of the cards, which shifts the position of each card by one.
const Cloud::Value OneOwn = Cloud::Value(Cloud::Array{Cloud::Value("Tidy up")});

// A stored card name outranks the stored position. In ACardMovedDown position 2 would now be
// "smile", but "card:help" is third among the cards and comes after one own challenge, so 3 is
// right. Without a name the position is taken if it lies in the grid: 1 of two cards stays, 5
// becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChallengeChoiceTest,
    ::testing::Values(StoredChoice{"NothingStored", {}, {"smile", "help"}, -1},
                      StoredChoice{"ACardMovedDown", {{"level01_custom", OneOwn}, {"level01_selected", Cloud::Value(2)}, {"level01_selected_card", Cloud::Value("card:help")}},
                                   {"new", "smile", "help"}, 3},
                      StoredChoice{"ACardGone", {{"level01_selected", Cloud::Value(1)}, {"level01_selected_card", Cloud::Value("card:help")}}, {"smile"}, -1},
                      StoredChoice{"AnOwnChallenge", {{"level01_custom", OneOwn}, {"level01_selected", Cloud::Value(0)}, {"level01_selected_card", Cloud::Value("own:0")}},
                                   {"smile"}, 0},
                      StoredChoice{"APositionAloneInRange", {{"level01_selected", Cloud::Value(1)}}, {"smile", "help"}, 1},
                      StoredChoice{"APositionAlonePastTheCards", {{"level01_selected", Cloud::Value(5)}}, {"smile", "help"}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChallengeReaderTest, TwoCardsAlikeAreRefused)
{
    // The pictures differ and the labels are the same. A stored choice such as "card:help" names a
    // card by its label, so two equal labels could not be told apart.
    json level = {{"Type", "Challenge"}, {"Number", 1}, {"CycleMask", 28},
                  {"_cards", {{{"_spriteReference", "p/a.svg"}, {"_challengeLabel", "a"}}, {{"_spriteReference", "p/b.svg"}, {"_challengeLabel", "a"}}}}};
    ContentFields fields(level, "P.json");
    LevelDataReader::Read(fields);
    EXPECT_EQ(fields.Refusals(), Strings{"P.json: _cards: card 2 has the label of another card (or, without one, its picture)"});
}

} // namespace
