/*
 * Plays matching levels on their screen with taps and timed steps, then checks the answer strip,
 * the popups, the correction list and the points. A screen test puts its activities into the
 * shared level data with Build, opens the screen with Show, and then acts through Choose, Validate
 * and Solve, which find their controls in the state's view. A subscription made in the fixture's
 * constructor records the popups, which is how a test tells an explanation from a wrong answer and
 * from no reaction. Build has to come before the screen opens. The shuffle and the JSON reader are
 * tested at the end without a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevel.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/Answer.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionCard.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Levels::ActivityLevelSpace::ActivityData;
using Levels::ActivityLevelSpace::ActivityLevelData;
using Levels::ActivityLevelSpace::ActivityLevelState;
using Levels::ActivityLevelSpace::Answer;
using Levels::ActivityLevelSpace::CorrectionCard;
using Levels::ActivityLevelSpace::GameController;
using Levels::ActivityLevelSpace::GameSubview;
using Strings = std::vector<std::string>;

// Text keys count activities from 1 while the code counts from 0: the activity at index 1 reads
// activity2, answer2 and explanation2.
constexpr const char* ActivityTexts =
    "validate=OK\ncontinue=Continue\nP01_T01_M01_L01_title=What can you do?\nP01_T01_M01_L01_correction_title=What you found\n"
    "P01_T01_M01_L01_activity1=Noah fell and hurt his knee.\nP01_T01_M01_L01_answer1=I help him get up.\n"
    "P01_T01_M01_L01_explanation1=Helping someone who is hurt shows you care.\n"
    "P01_T01_M01_L01_activity2=Zoé is crying alone.\nP01_T01_M01_L01_answer2=I ask her what is wrong.\n"
    "P01_T01_M01_L01_explanation2=Listening helps a friend feel less alone.\n"
    "P01_T01_M01_L01_activity3=You have two cookies. Sam has none.\nP01_T01_M01_L01_answer3=I share one with Sam.\n"
    "P01_T01_M01_L01_explanation3=Sharing makes two people happy.\n";

// A picture of the application's own content package, or none.
Engine::AssetReference Package(const std::string& name) { return name.empty() ? Engine::AssetReference() : Engine::AssetReference("P01_T05/" + name + ".svg"); }

// An empty name gives an invalid reference, which is how a test describes an activity without that
// picture.
ActivityData Activity(const std::string& picture, const std::string& feminine, const std::string& answer)
{
    // The texts are not set here: they come from the keys given to Build, so only the pictures
    // tell two activities apart in the data.
    ActivityData activity;
    activity._activitySpriteMasc = Package(picture);
    activity._activitySpriteFem = Package(feminine);
    activity._answerSprite = Package(answer);
    return activity;
}

// Only the third activity has a feminine picture. The first two therefore show the fallback to the
// masculine one, and the third shows the choice between both.
std::vector<ActivityData> Activities()
{
    return {Activity("FellDown", "", "HelpUp"), Activity("SadFriend", "", "Listen"), Activity("TwoCookies", "TwoCookiesFem", "Share")};
}

// Keeps the last part of the sprite's name, so a name ending in "P01_T05/FellDown.svg" gives
// "FellDown.svg". A null sprite gives "none", so a missing picture fails as a readable mismatch
// and is not dereferenced.
std::string FileOf(const std::shared_ptr<Engine::Sprite>& sprite)
{
    return sprite ? std::filesystem::path(sprite->Name()).filename().string() : "none";
}

// Fixture that holds the level data, the last popup and the number of popup requests, and gives
// the tests the player's gestures as helpers.
class ActivityLevelTest : public Testing::LevelSceneTest {
protected:
    ActivityLevelTest()
    {
        // lastPopup is not cleared between actions, so it cannot prove that nothing was requested;
        // tests compare the counter before and after for that. The callback writes to members
        // through this, and popups is declared after them, so it is destroyed first.
        popups = app->Channels().PopupEventChannel.OnPopupRequested.Subscribe([this](const std::shared_ptr<PopupRequestor>& popup) {
            lastPopup = popup;
            ++requests;
        });
    }

    // Fills the existing data object instead of making one. The test keeps its own pointer to it
    // and can read the pictures chosen for each activity after the level has opened.
    void Build(std::vector<ActivityData> activities, const std::string& texts = ActivityTexts)
    {
        data->Activities = std::move(activities);
        BuildModuleWith(data, 1, texts);
    }
    // Starts the module; the screen opens once the pictures have come.
    ActivityLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        return Shown();
    }
    // Split from Show because a level can also be loaded directly, without starting the module,
    // and still has to be waited for in the same way.
    ActivityLevelState& Shown()
    {
        // Each poll also steps the host, as the screen needs frames as well as the loaded pictures
        // before it is on show.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<ActivityLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<ActivityLevelState>();
        // The ASSERT macros return void, so a function that returns a reference has to use EXPECT
        // here.
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static GameSubview& Game(ActivityLevelState& state) { return *state._view->_gameSubview; }
    static GameController& Controller(ActivityLevelState& state) { return *state.GetGameController(); }
    // The answers' texts in the order the strip shows them.
    static Strings Strip(ActivityLevelState& state)
    {
        // Inactive children and children without an Answer are left out, so the result is what the
        // player can see and not all that the container holds.
        Strings texts;
        for (const Engine::SceneObject* child : Game(state)._answersContainer->Children()) {
            if (const auto* answer = child->ActiveSelf() ? child->GetComponent<Answer>() : nullptr)
                texts.push_back(answer->_text->Text());
        }
        return texts;
    }
    // Looks an answer up by the activity it belongs to and not by its place, because the strip is
    // shuffled. Gives null when the controller has no such answer, which Choose turns into a
    // failure.
    static Answer* AnswerOf(ActivityLevelState& state, std::size_t activity)
    {
        for (Answer* answer : Controller(state).Answers()) {
            if (answer->Index == activity)
                return answer;
        }
        return nullptr;
    }
    static std::string Title(ActivityLevelState& state) { return state._navigationBar->_title->Text(); }
    // A failed ASSERT leaves only this helper and not the calling test. The activity number is
    // added to the message so that the failing call can be found.
    void Choose(ActivityLevelState& state, std::size_t activity)
    {
        Answer* answer = AnswerOf(state, activity);
        ASSERT_NE(answer, nullptr) << activity;
        ASSERT_TRUE(host->Tap(answer->Object())) << activity;
        host->Step();
    }
    // The tap must succeed even when no answer is chosen, since tests also come here to prove that
    // validating then has no effect. The half second gives a requested popup time to open before
    // its button is tapped.
    void Validate(ActivityLevelState& state)
    {
        ASSERT_TRUE(host->Tap(Game(state)._validateButton->Object()));
        host->StepSeconds(0.5f);
    }
    // Chooses the activity's own answer, validates and leaves the explanation.
    void Solve(ActivityLevelState& state, std::size_t activity)
    {
        // The activity must be the one on show, or its answer counts as wrong and no explanation
        // opens. Tests therefore solve 0, then 1, then 2.
        Choose(state, activity);
        Validate(state);
        ASSERT_TRUE(TapCaption("CONTINUE"));
        host->StepSeconds(0.5f);
    }
    // Gives the first description block's text, or an empty string when there is no popup or it
    // has no such block, as with the popup of a wrong answer.
    std::string PopupText() const
    {
        // Both branches of the conditional need one type, so an empty Blocks value stands in when
        // there is no popup. The result is a temporary copy, which the range-for keeps alive until
        // the loop ends.
        for (const auto& block : lastPopup ? lastPopup->Blocks : decltype(lastPopup->Blocks){}) {
            if (auto description = std::dynamic_pointer_cast<PopupDescriptionBlock>(block))
                return description->Text;
        }
        return {};
    }

    // Tests that play several rounds replace this object, so that nothing set in one round carries
    // over to the next.
    std::shared_ptr<ActivityLevelData> data = std::make_shared<ActivityLevelData>();
    std::shared_ptr<PopupRequestor> lastPopup;
    int requests = 0;
    Engine::Subscription popups;
};

// Follows one complete run: nothing chosen, a wrong answer, a right one, then the others, the
// correction list and the points. The steps build on each other, so their order matters.
TEST_F(ActivityLevelTest, EachActivityIsMatchedWithItsAnswerThenAllAreCorrectedAndTheListGivesFiveDrops)
{
    Build(Activities());
    ActivityLevelState& state = Show();
    EXPECT_EQ(Title(state), "What can you do?");
    EXPECT_EQ(FileOf(Game(state)._activityImage->GetSprite()), "FellDown.svg");
    EXPECT_EQ(Game(state)._activityText->Text(), "Noah fell and hurt his knee.");
    // Kept for later: after the wrong answer the strip must equal this copy, which proves that it
    // was neither shortened nor shuffled again.
    const Strings strip = Strip(state);
    ASSERT_EQ(strip.size(), 3u);
    const Strings answers{"I help him get up.", "I ask her what is wrong.", "I share one with Sam."};
    // Compares the answer at each place with that of the activity of the same number. With three
    // answers just two orders pass: 2, 3, 1 and 3, 1, 2.
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_NE(strip[i], answers[i]) << "no answer stands under its own activity";
    EXPECT_EQ(Controller(state).AnswerSelected(), nullptr);
    EXPECT_TRUE(Game(state)._swipeIcon->ActiveSelf()) << "the hand shows that the strip can be swiped";
    Picture("activity-1-first");
    host->StepSeconds(GameSubview::HintTime);
    EXPECT_FALSE(Game(state)._swipeIcon->ActiveSelf());

    // Counts from here instead of expecting zero, so the check does not depend on what opening the
    // screen may have requested.
    const int before = requests;
    Validate(state);
    EXPECT_EQ(requests, before) << "nothing to validate before an answer is chosen";

    // A wrong answer shakes its head and changes nothing.
    Choose(state, 2);
    // Answer 2 is chosen first and then left for answer 1. Both are wrong for activity 0, so the
    // validation below is refused whichever of them is selected.
    EXPECT_TRUE(AnswerOf(state, 2)->IsSelected());
    Choose(state, 1);
    EXPECT_FALSE(AnswerOf(state, 2)->IsSelected()) << "a new tap moves the selection";
    Validate(state);
    ASSERT_NE(lastPopup, nullptr);
    ASSERT_EQ(lastPopup->Blocks.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<PopupIncorrectAnimationBlock>(lastPopup->Blocks[0]), nullptr);
    EXPECT_EQ(Strip(state), strip);
    EXPECT_EQ(Controller(state).ActivityIndex(), 0u);
    // This popup is not closed by a tap. The second lets it go by itself, so that the next tap
    // reaches the strip.
    host->StepSeconds(1);

    // The right one leaves the strip; its explanation shows with the next activity behind it.
    Choose(state, 0);
    Picture("activity-2-chosen");
    Validate(state);
    // The popup joins the activity, the answer and the explanation of the activity just solved,
    // while the screen behind it has already moved on to the next one.
    EXPECT_EQ(PopupText(), "Noah fell and hurt his knee.\n-\nI help him get up.\n-\nHelping someone who is hurt shows you care.");
    EXPECT_EQ(lastPopup->Width, 1000);
    EXPECT_EQ(Strip(state).size(), 2u);
    EXPECT_EQ(Game(state)._activityText->Text(), "Zoé is crying alone.");
    EXPECT_EQ(FileOf(Game(state)._activityImage->GetSprite()), "SadFriend.svg");
    Picture("activity-3-explanation");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);
    EXPECT_FALSE(PopupShown());

    // The answer just solved is gone, and with it the selection: validating again does nothing.
    EXPECT_EQ(Controller(state).AnswerSelected(), nullptr);
    // The last popup is still the explanation just closed, so only an unchanged counter shows that
    // this validation requested nothing.
    const int afterSolving = requests;
    Validate(state);
    EXPECT_EQ(requests, afterSolving);
    Picture("activity-4-second");

    Solve(state, 1);
    // The last activity is played step by step instead of through Solve, so that the empty strip
    // can be checked while the explanation is still open.
    Choose(state, 2);
    Validate(state);
    EXPECT_EQ(Strip(state), Strings{});
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(0.5f);

    // The correction list: every activity with its answer, both pictures and the explanation.
    EXPECT_FALSE(Game(state).Object().ActiveSelf());
    ASSERT_TRUE(state._view->_correctionSubview->Object().ActiveSelf());
    EXPECT_EQ(Title(state), "What you found");
    // Cards are read in the order of the container's children, which must be the authored order of
    // the activities and not the shuffled order of the strip.
    std::vector<CorrectionCard*> cards;
    for (Engine::SceneObject* child : state._view->_correctionSubview->_correctionContainer->Children())
        cards.push_back(child->GetComponent<CorrectionCard>());
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[1]->_text->Text(), "Zoé is crying alone.\n-\nI ask her what is wrong.");
    EXPECT_EQ(cards[1]->_explanation->Text(), "Listening helps a friend feel less alone.");
    // The third activity is the one with two versions of its picture; this run's student gets the
    // masculine one. The second image holds the answer's picture.
    EXPECT_EQ(FileOf(cards[2]->_image1->GetSprite()), "TwoCookies.svg");
    EXPECT_EQ(FileOf(cards[2]->_image2->GetSprite()), "Share.svg");
    Picture("activity-5-correction");

    // The correction list's own button ends the level. Progress is read after the slide and
    // Settle, and the five points must reach both the module and the student.
    const int beforeContinue = requests;
    ASSERT_TRUE(host->Tap(state._view->_correctionSubview->_continueButton->Object()));
    Slide();
    Settle();
    EXPECT_EQ(requests, beforeContinue) << "the points come without a popup";
    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(student->Points, 5);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "the level keeps no answer";
}

// Plays the same level once for each gender and compares the pictures chosen. Only the third
// differs, as the others have no feminine version and fall back to the masculine one.
TEST_F(ActivityLevelTest, AGirlSeesTheActivityPicturesDrawnForHerWhereThereAreSome)
{
    struct Case {
        Gender gender;
        Strings pictures;
    };
    for (const Case& c : {Case{Gender::Masculine, {"FellDown.svg", "SadFriend.svg", "TwoCookies.svg"}},
                          Case{Gender::Feminine, {"FellDown.svg", "SadFriend.svg", "TwoCookiesFem.svg"}}}) {
        SCOPED_TRACE(static_cast<int>(c.gender));
        data = std::make_shared<ActivityLevelData>();
        Build(Activities());
        // Has to be set before Show, because the pictures are chosen while the level opens.
        student->Gender = c.gender;
        Show();
        Strings shown;
        for (const ActivityData& activity : data->Activities)
            shown.push_back(FileOf(activity.ActivitySprite));
        EXPECT_EQ(shown, c.pictures);
        // Takes the screen away before the next round. Otherwise the wait in Shown could end at
        // once on the screen of the round before.
        OnShowAs<ActivityLevelState>()->OnClosed();
        Slide();
    }
}

// Loads the level directly on the channel instead of starting its module, so no student comes with
// it. The level must still open, with the masculine pictures.
TEST_F(ActivityLevelTest, ALevelWithoutAStudentSaysSoAndShowsTheFirstPictures)
{
    Build(Activities());
    std::shared_ptr<Level> level = data->GetLevel();
    level->Load(Channel(), Animation::None);
    ActivityLevelState& state = Shown();
    // The warning comes once for the level and not once for each of its three activities.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "The activity level P01_T01_M01_L01 has no student: its activities show their first pictures"),
              1);
    // Index 2 is the only activity with a feminine picture, so it is the only one that can show
    // which version was taken.
    EXPECT_EQ(FileOf(data->Activities[2].ActivitySprite), "TwoCookies.svg");
    EXPECT_EQ(Strip(state).size(), 3u);
}

// The first activity has no picture at all and the second has both, so the screen must hide the
// picture area and then bring it back.
TEST_F(ActivityLevelTest, AnActivityWithoutAPictureShowsItsTextAloneAndItsCorrectionRowLeavesNoRoomForIt)
{
    Build({Activity("", "", ""), Activity("SadFriend", "", "Listen")});
    ActivityLevelState& state = Show();
    // The image's parent is what gets switched off, not just the image, so the frame around it
    // takes no room either.
    EXPECT_FALSE(Game(state)._activityImage->Object().Parent()->ActiveSelf());
    EXPECT_TRUE(Game(state)._activityText->Object().ActiveSelf());
    Picture("activity-6-no-picture");
    Solve(state, 0);
    EXPECT_TRUE(Game(state)._activityImage->Object().Parent()->ActiveSelf()) << "the next activity has its picture";
    Solve(state, 1);
    // The correction card of the first activity hides both picture frames, since neither the
    // activity nor its answer has one. The second card shows that this is decided for each card.
    auto* first = state._view->_correctionSubview->_correctionContainer->Children().at(0)->GetComponent<CorrectionCard>();
    EXPECT_FALSE(first->_image1->Object().Parent()->ActiveSelf());
    EXPECT_FALSE(first->_image2->Object().Parent()->ActiveSelf());
    auto* second = state._view->_correctionSubview->_correctionContainer->Children().at(1)->GetComponent<CorrectionCard>();
    EXPECT_TRUE(second->_image1->Object().Parent()->ActiveSelf());
}

// Runs the same level with a short and a long first answer. One long answer is enough to change
// the grid for the whole strip.
TEST_F(ActivityLevelTest, AnAnswerOfSixLinesOrMoreMakesTheCellsLargeAndTheActivityAreaSmaller)
{
    struct Case {
        const char* name;
        std::string answer;
        Engine::Vector2 cell;
        int rows;
        float area;
    };
    const std::string longAnswer = "I go to see him, I ask him if he is hurt, I help him stand up slowly, I walk with him to the "
                                   "teacher, I stay with him while she looks at his knee, and I tell him that it will be all right soon.";
    // Short answers stand in two rows of 465 by 150 cells. The long one needs 800 by 400 cells in
    // a single row, and the activity area above gives up height for it.
    for (const Case& c : {Case{"short answers", "I help him get up.", {465, 150}, 2, GameSubview::AreaHeight},
                          Case{"a long answer", longAnswer, {800, 400}, 1, GameSubview::AreaHeightAboveLongAnswers}}) {
        SCOPED_TRACE(c.name);
        data = std::make_shared<ActivityLevelData>();
        // The first text of a key is the one read.
        Build(Activities(), "P01_T01_M01_L01_answer1=" + c.answer + "\n" + ActivityTexts);
        ActivityLevelState& state = Show();
        // The answers are measured only after MeasureDelay, so the grid is read a tenth of a
        // second later than that.
        host->StepSeconds(GameSubview::MeasureDelay + 0.1f);
        EXPECT_EQ(Game(state)._answersGrid->CellSize(), c.cell);
        EXPECT_EQ(Game(state)._answersGrid->ConstraintCount(), c.rows);
        EXPECT_FLOAT_EQ(Game(state)._activityParentLayoutElement->PreferredHeight(), c.area);
        // One row occurs only in the long case, so the picture is taken once.
        if (c.rows == 1)
            Picture("activity-7-long-answer");
        state.OnClosed();
        Slide();
    }
}

// Leaves from the correction list, after all activities are solved but before its button is
// tapped. Such a run counts for nothing: progression stays 0 and the next start must show no trace
// of it.
TEST_F(ActivityLevelTest, ClosingDuringTheCorrectionStartsTheLevelAgainOnItsFirstActivity)
{
    Build({Activities()[0], Activities()[1]});
    ActivityLevelState& state = Show();
    Solve(state, 0);
    Solve(state, 1);
    ASSERT_TRUE(state._view->_correctionSubview->Object().ActiveSelf());
    ASSERT_TRUE(host->Tap(state._navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);

    ActivityLevelState& again = Show();
    EXPECT_TRUE(Game(again).Object().ActiveSelf());
    EXPECT_FALSE(again._view->_correctionSubview->Object().ActiveSelf());
    EXPECT_EQ(Title(again), "What can you do?");
    EXPECT_EQ(Controller(again).ActivityIndex(), 0u);
    EXPECT_EQ(Controller(again).AnswerSelected(), nullptr);
    // Both answers are back in the strip, although each had left it when it was solved in the
    // first run.
    EXPECT_EQ(Strip(again).size(), 2u);
    EXPECT_EQ(Game(again)._activityText->Text(), "Noah fell and hurt his knee.");
}

// Checks the shuffle's rules over many seeds, as one lucky order would prove little: 200 seeds
// with counts from 2 to 8 make 1400 shuffles.
TEST(ActivityShuffleTest, NoAnswerStandsUnderItsOwnActivityAndOneAnswerStaysInPlace)
{
    EXPECT_EQ(GameController::Shuffle(0), std::vector<std::size_t>{});
    // A single answer has nowhere else to go, so it is the one case where an answer may keep its
    // own place.
    EXPECT_EQ(GameController::Shuffle(1), std::vector<std::size_t>{0});
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // A fixed seed makes a failure repeatable; the message below names the seed and the count.
        Engine::Random::Seed(seed);
        for (std::size_t count = 2; count <= 8; ++count) {
            const std::vector<std::size_t> positions = GameController::Shuffle(count);
            // Sorting a copy and comparing it with 0, 1, 2 and so on proves that no position is
            // missing or used twice.
            std::vector<std::size_t> sorted = positions;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::size_t> every(count);
            std::iota(every.begin(), every.end(), std::size_t{0});
            ASSERT_EQ(sorted, every) << "each position once";
            for (std::size_t s = 0; s < count; ++s)
                ASSERT_NE(positions[s], s) << "seed " << seed << ", " << count << " answers";
        }
    }
    // With two answers the only order that moves both is 1, 0, so the result does not depend on
    // the seed.
    Engine::Random::Seed(7);
    EXPECT_EQ(GameController::Shuffle(2), (std::vector<std::size_t>{1, 0})) << "two answers always swap";
}

TEST(ActivityLevelReaderTest, ReadsTheActivitiesPicturesAndRefusesALevelWithoutAnActivity)
{
    using nlohmann::json;
    // The second activity is an empty object: pictures are optional, so it must be read without a
    // refusal and give invalid references. nlohmann::json turns a brace list of string-led pairs
    // into an object and other lists into an array, so Activities becomes an array of two.
    const json level = {{"Type", "Activity"},
                        {"Number", 3},
                        {"CycleMask", 28},
                        {"Activities",
                         {{{"_activitySpriteMasc", "P01_T05/TwoCookies.svg"}, {"_activitySpriteFem", "P01_T05/TwoCookiesFem.svg"},
                           {"_answerSprite", "P01_T05/Share.svg"}},
                          json::object()}}};
    ContentFields fields(level, "P.json");
    auto read = std::dynamic_pointer_cast<ActivityLevelData>(LevelDataReader::Read(fields));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(fields.HasRefusals());
    ASSERT_EQ(read->Activities.size(), 2u);
    EXPECT_EQ(read->Activities[0].ActivitySpriteRefMasc().Key(), "P01_T05/TwoCookies.svg");
    EXPECT_EQ(read->Activities[0].ActivitySpriteRefFem().Key(), "P01_T05/TwoCookiesFem.svg");
    EXPECT_EQ(read->Activities[0].AnswerSpriteRef().Key(), "P01_T05/Share.svg");
    EXPECT_FALSE(read->Activities[1].ActivitySpriteRefMasc().IsValid());
    EXPECT_FALSE(read->Activities[1].ActivitySpriteRefFem().IsValid());
    // The level has no NavigationTitle field, so this is the value that stays when the field is
    // absent.
    EXPECT_EQ(read->NavigationTitle, BaseDataType::Default);

    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        std::string refusal;
    };
    // Each case spoils one thing in a copy of the valid level. Comparing the whole list of
    // refusals proves that this one is reported, with its path and index, and that nothing else
    // is.
    for (const Case& c : std::vector<Case>{
             {"no activity", [](json& l) { l["Activities"] = json::array(); }, "P.json: Activities: needs at least one activity"},
             {"a picture out of its package", [](json& l) { l["Activities"][0]["_answerSprite"] = "../Share.svg"; },
              "P.json: Activities[0]._answerSprite: must be a content package reference \"<label>/<file name>\""}}) {
        SCOPED_TRACE(c.name);
        json spoilt = level;
        c.spoil(spoilt);
        ContentFields refused(spoilt, "P.json");
        LevelDataReader::Read(refused);
        EXPECT_EQ(refused.Refusals(), std::vector<std::string>{c.refusal});
    }
}

} // namespace
