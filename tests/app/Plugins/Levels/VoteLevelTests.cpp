/*
 * Plays a vote level, in which the child picks a fixed number of pictures, and checks how its data
 * is read from JSON. The scene tests put pictures and a vote count in shared data, build a module
 * and tap cards; Continue works only while the picks match the count, and it saves their positions
 * and gives the drops. A subscription to the popup channel keeps the last popup asked for, so its
 * text can be read. The reader test needs no scene: it changes a valid level case by case and
 * looks at the values, warnings and refusals.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using Levels::VoteLevelSpace::Card;
using Levels::VoteLevelSpace::VoteLevelData;
using Levels::VoteLevelSpace::VoteLevelState;

constexpr const char* VoteTexts = "continue=Continue\npoints_gained=Well done! You earned {0} drops.\n"
                                  "P01_T01_M01_L01_title=Pick the two kind things you like best\n";

// Kind things to do, pictures of the application's own content package.
const char* const Pictures[] = {"P01_T05/Share.svg",  "P01_T05/HelpUp.svg", "P01_T05/Hello.svg",
                                "P01_T05/Listen.svg", "P01_T05/Card.svg",   "P01_T05/Invite.svg"};

// Builds one vote level per test and works its cards by position. The positions are zero-based and
// follow the order in which the pictures were given, which is also what gets saved.
class VoteLevelTest : public Testing::GameLevelTest {
protected:
    VoteLevelTest()
    {
        // The handler captures this fixture, so the subscription is kept as its member. It is
        // declared after lastPopup and is therefore destroyed before it, as members go in reverse
        // order.
        popups = app->Channels().PopupEventChannel.OnPopupRequested.Subscribe(
            [this](const std::shared_ptr<PopupRequestor>& popup) { lastPopup = popup; });
    }

    // Adds to the pictures already in the data instead of replacing them, so a test should call it
    // once. The pictures and the vote count must be set before the module is built from the data.
    void Build(std::vector<std::string> pictures, int votes)
    {
        for (const std::string& picture : pictures)
            data->_spritesReferences.emplace_back(picture);
        data->_maximumVote = votes;
        BuildModuleWith(data, 1, VoteTexts);
    }
    // Starts the module; the screen opens once the pictures have come.
    VoteLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        // Each check first steps the host by a frame, because the screen appears only when the
        // loaded pictures have been handled. Without the step the condition would look at the same
        // frame again and again.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<VoteLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<VoteLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static const std::vector<Card*>& Cards(VoteLevelState& state) { return state.GetGameController()->Cards(); }
    // The positions of the picked cards.
    static std::vector<std::size_t> Picked(VoteLevelState& state)
    {
        // Filled by walking the cards, so the result is in order of position and not of picking:
        // card 5 picked before card 1 still gives {1, 5}.
        std::vector<std::size_t> picked;
        for (std::size_t i = 0; i < Cards(state).size(); ++i) {
            if (Cards(state)[i]->IsSelected)
                picked.push_back(i);
        }
        return picked;
    }
    static bool CanContinue(VoteLevelState& state) { return state._view->_gameSubview->_continueButton->Interactable(); }
    // Works as a toggle on the card: a tap on a picked card puts it back. The position is checked
    // by at(), which throws if there is no such card.
    void Pick(VoteLevelState& state, std::size_t card)
    {
        ASSERT_TRUE(host->Tap(Cards(state).at(card)->Object())) << "card " << card;
        host->Step();
    }
    // Gives the text of the first description block in the last popup asked for, or an empty
    // string when no popup came or it has no such block.
    std::string PopupText() const
    {
        if (!lastPopup)
            return {};
        for (const auto& block : lastPopup->Blocks) {
            if (auto description = std::dynamic_pointer_cast<PopupDescriptionBlock>(block))
                return description->Text;
        }
        return {};
    }

    std::shared_ptr<VoteLevelData> data = std::make_shared<VoteLevelData>();
    // Null until the first popup is asked for. It is replaced by the next request but not cleared
    // when a popup is closed, so it does not tell whether one is on show.
    std::shared_ptr<PopupRequestor> lastPopup;
    Engine::Subscription popups;
};

TEST_F(VoteLevelTest, TheChildPicksExactlyTheVotesAndTheirPositionsAreSavedWithFiveDrops)
{
    Build({std::begin(Pictures), std::end(Pictures)}, 2);
    VoteLevelState& state = Show();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Pick the two kind things you like best");
    // An ASSERT, since the loop and the picks below index the cards up to position 5.
    ASSERT_EQ(Cards(state).size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Cards(state)[i]->_image->GetSprite(), data->Sprites[i]) << "pictures in authored order";
    EXPECT_EQ(Picked(state), std::vector<std::size_t>{});
    EXPECT_FALSE(CanContinue(state));
    Picture("vote-1-pictures");

    Pick(state, 0);
    EXPECT_FALSE(CanContinue(state));
    Pick(state, 5);
    EXPECT_TRUE(CanContinue(state));
    // Both votes are given, so this tap changes nothing: card 3 is not picked and neither earlier
    // pick is pushed out for it.
    Pick(state, 3);
    EXPECT_EQ(Picked(state), (std::vector<std::size_t>{0, 5})) << "a third pick is not taken";
    // A second tap on card 0 takes its vote back. One vote of two is left, which is why Continue
    // goes off again.
    Pick(state, 0);
    EXPECT_EQ(Picked(state), std::vector<std::size_t>{5});
    EXPECT_FALSE(CanContinue(state)) << "continue waits for the second vote again";
    Pick(state, 1);
    EXPECT_EQ(Picked(state), (std::vector<std::size_t>{1, 5}));
    EXPECT_TRUE(CanContinue(state));
    Picture("vote-2-picked");

    ASSERT_TRUE(host->Tap(state._view->_gameSubview->_continueButton->Object()));
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
    Picture("vote-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();

    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(student->Points, 5);
    // The positions are stored as text in ascending order, so cards 1 and 5 become "1" and "5",
    // although 5 was picked first. The flags checked next hold the same vote with one entry for
    // each of the six pictures.
    EXPECT_EQ(Read(ModulePath(1, 1)).at("level01"), Cloud::Value(Cloud::Array{Cloud::Value("1"), Cloud::Value("5")}));
    EXPECT_EQ(data->SelectedImageFlags, (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(VoteLevelTest, EveryVisitStartsWithNothingPicked)
{
    Build({std::begin(Pictures), std::end(Pictures)}, 1);
    VoteLevelState& first = Show();
    Pick(first, 2);
    // Makes sure that a complete vote is on the screen before leaving. Only Continue saves it, so
    // closing now has to drop it.
    ASSERT_TRUE(CanContinue(first));
    ASSERT_TRUE(host->Tap(first._navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_EQ(OnShowAs<VoteLevelState>(), nullptr) << "the close button leaves the level";
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "nothing is kept of a vote left unfinished";

    VoteLevelState& second = Show();
    EXPECT_EQ(&second, &first) << "one screen serves every visit";
    // Six and not twelve: the reused screen must clear its old cards before it lays out those of
    // the new visit.
    EXPECT_EQ(Cards(second).size(), 6u);
    EXPECT_EQ(Picked(second), std::vector<std::size_t>{});
    EXPECT_FALSE(CanContinue(second));
}

// Cells of one size take the pictures' average shape; each picture keeps its own inside its cell,
// and one that cannot be had is a placeholder filling its cell.
TEST_F(VoteLevelTest, CellsTakeTheAverageShapeAndAMissingPictureIsAPlaceholderOfItsCell)
{
    // The package holds two pictures only. "Missing.svg" is named by the level but is not in it,
    // which is how the test gets a picture that cannot be had.
    content.Package("Shapes", {{"Wide.svg", Testing::GameContentFolder::PictureBytes("#FF8A65", 300, 100)},
                               {"Square.svg", Testing::GameContentFolder::PictureBytes("#81C784", 100, 100)}});
    Build({"Shapes/Wide.svg", "Shapes/Square.svg", "Shapes/Missing.svg"}, 1);
    VoteLevelState& state = Show();
    host->Step();
    ASSERT_EQ(Cards(state).size(), 3u);
    // This is the size the grid has worked out for its cells. The missing picture has no shape to
    // add to the average, so two pictures settle the cell for all three.
    const Engine::Vector2 cell = state._view->_gameSubview->_grid->CellSizeUsed();
    EXPECT_FLOAT_EQ(cell.x / cell.y, 2) << "widths 300 and 100, heights 100 and 100: twice as wide as high";
    // Measures an object as laid out in the world, so the checks below see the final size and not
    // what was asked for.
    auto shape = [](const Engine::SceneObject& object) { return object.Rect().WorldRect().Size(); };
    for (const Card* card : Cards(state)) {
        EXPECT_NEAR(shape(card->Object()).x, shape(Cards(state)[0]->Object()).x, 0.01f);
        EXPECT_NEAR(shape(card->Object()).y, shape(Cards(state)[0]->Object()).y, 0.01f);
    }
    // Both pictures sit in cells of 2 to 1, yet one stays 3 to 1 and the other 1 to 1. Neither is
    // stretched to the cell.
    const Engine::Vector2 wide = shape(Cards(state)[0]->_image->Object());
    const Engine::Vector2 square = shape(Cards(state)[1]->_image->Object());
    EXPECT_NEAR(wide.x / wide.y, 3, 0.01f);
    EXPECT_NEAR(square.x / square.y, 1, 0.01f);
    const Card* missing = Cards(state)[2];
    // A null sprite marks the placeholder. With no shape of its own to keep, its image takes the
    // full width and height of its parent.
    EXPECT_EQ(missing->_image->GetSprite(), nullptr);
    EXPECT_NEAR(shape(missing->_image->Object()).x, shape(*missing->_image->Object().Parent()).x, 0.01f) << "the placeholder fills its frame";
    EXPECT_NEAR(shape(missing->_image->Object()).y, shape(*missing->_image->Object().Parent()).y, 0.01f);
    Picture("vote-4-shapes-and-placeholder");

    // The placeholder is a picture like the others: it may be voted for.
    Pick(state, 2);
    // The level asks for one vote, so this single pick is enough to switch Continue on.
    EXPECT_TRUE(CanContinue(state));
}

TEST(VoteLevelReaderTest, ReadsThePicturesAndBringsTheVotesWithinThemOrRefusesALevelWithoutAPicture)
{
    using nlohmann::json;
    // A valid level that the cases start from. It is const, so each change is made to a copy and
    // does not carry over into the next case.
    const json level = {{"Type", "Vote"},
                        {"Number", 3},
                        {"CycleMask", 28},
                        {"NavigationTitle", 4},
                        {"NavigationTitleKey", "vote_title"},
                        {"_maximumVote", 2},
                        {"_spritesReferences", {"P01_T05/Share.svg", "P01_T05/Hello.svg", "P01_T05/Card.svg"}}};
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        // The vote count expected after reading, which is brought into the range from 1 to the
        // number of pictures: with three pictures 0 becomes 1 and 9 becomes 3. The 0 in the
        // refused cases is not a result, as they give no level to check.
        int votes;
        // Empty when the level is read without complaint. A vote count out of range is only warned
        // about, since it can be corrected.
        std::string warning;
        // Empty when the level is accepted. A missing picture list or a bad reference has no
        // sensible correction, so it stops the reading, and the text names the field and, for a
        // bad reference, its index.
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"as authored", [](json&) {}, 2, "", ""},
        {"no vote asked", [](json& l) { l["_maximumVote"] = 0; }, 1, "P.json: _maximumVote: 0 votes cannot be given among 3 pictures: the child picks 1", ""},
        {"more votes than pictures", [](json& l) { l["_maximumVote"] = 9; }, 3,
         "P.json: _maximumVote: 9 votes cannot be given among 3 pictures: the child picks 3", ""},
        {"no picture", [](json& l) { l["_spritesReferences"] = json::array(); }, 0, "", "P.json: _spritesReferences: needs at least one picture"},
        {"a picture out of its package", [](json& l) { l["_spritesReferences"][1] = "../Hello.svg"; }, 0, "",
         "P.json: _spritesReferences[1]: must be a content package reference \"<label>/<file name>\""},
    };
    // These checks are for accepted levels only: they want three pictures, with the second one
    // unchanged, which the refused cases do not have.
    Testing::ReadEachCase<VoteLevelData>(level, cases, [](const VoteLevelData& read, const Testing::ReaderCaseRun<Case>& run) {
        EXPECT_EQ(read.MaximumVote(), run.c.votes);
        EXPECT_EQ(read._spritesReferences.size(), 3u);
        EXPECT_EQ(read._spritesReferences[1].Key(), "P01_T05/Hello.svg");
        // The 4 in the JSON is read as Custom, the value that goes with a title key given by the
        // level itself.
        EXPECT_EQ(read.NavigationTitle, BaseDataType::Custom);
        EXPECT_EQ(read.NavigationTitleKey, "vote_title");
        // Counts the warnings of any text first, so an extra one fails the case. The text is then
        // compared separately, and only when a warning is expected.
        EXPECT_EQ(run.log->Count(Engine::LogLevel::Warning), run.c.warning.empty() ? 0 : 1);
        if (!run.c.warning.empty()) {
            EXPECT_EQ(run.log->Count(Engine::LogLevel::Warning, run.c.warning), 1);
        }
    }, {.captureLog = true});
}

} // namespace
