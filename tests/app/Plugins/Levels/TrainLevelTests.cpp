/*
 * Plays the train level inside a hosted app: a child picks pictures per category, then taps
 * switches so that each picture travels to the station of its category. Most tests go through one
 * fixture in a fixed order: Build fills the shared level data, Show starts the module and waits
 * for the screen, picks and Continue lead to the instructions, and PlayFor steps frames while it
 * notes departures and sets the switch. Checks read the screen's own objects, the last popup and
 * the module's saved progress. The closing tests need no child: they check a bare switch, the
 * track plans and the reading of level JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/Category.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CloudNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/EndNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionController.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainTrack.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::TrainLevelSpace;
using Kind = TrainTrack::Kind;

constexpr const char* Prefix = "P01_T01_M01_L01";

// "Calm 1", "Play 2"...: the names of the pictures.
std::string Items()
{
    // Keys join the prefix, a category and an item, both counted from 1, so the first line reads
    // P01_T01_M01_L01_category1_item1=Calm 1. Seven items per category cover the largest category
    // built here, the seven pictures on the long track.
    std::string texts;
    for (int c = 1; c <= 2; ++c) {
        for (int j = 1; j <= 7; ++j)
            texts += std::string(Prefix) + "_category" + std::to_string(c) + "_item" + std::to_string(j) + "=" + (c == 1 ? "Calm " : "Play ") +
                     std::to_string(j) + "\n";
    }
    return texts;
}

std::string TrainTexts()
{
    // The leading std::string makes every later + a string append; two plain literals, or a
    // literal and Prefix, could not be added to each other. The {0} marks are filled in at run
    // time, so four right answers are expected as "You earned 4 drops."
    return std::string("continue=Continue\nback=Back\n") +
           "points_by_playing=Well played! You earned {0} drops.\n"
           "train_correct_items=Right stations: {0}\n"
           "train_warning_title=Not yet!\n"
           "train_warning_description=Pick the pictures each group asks for, then go on.\n"
           "train_selection_full=You have picked {0} in this group.\n"
           "train_pictures_missing=Some pictures could not be loaded.\n" +
           Prefix + "_title=Take each thing home\n" + Prefix + "_title2=Tap the switches to send each picture home.\n" + Prefix +
           "_category1=Calm\n" + Prefix + "_category2=Play\n" + Items();
}

// A track of one long line to one station: a picture takes 31 seconds from the start to it.
std::shared_ptr<const TrainTrack> LongTrack()
{
    auto track = std::make_shared<TrainTrack>();
    track->Name = "Long";
    track->Columns = 2;
    track->Rows = 16;
    // Each node gives kind, column, row, the nodes it leads to and a station number, -1 where it
    // is no station. The path runs 15 rows down, 1 column across and 15 rows back up: 31 cells,
    // hence 31 seconds at one cell per second.
    track->Nodes = {{Kind::Start, 0, 0, {1}, -1}, {Kind::Turn, 0, 15, {2}, -1}, {Kind::Turn, 1, 15, {3}, -1}, {Kind::Station, 1, 0, {}, 0}};
    return track;
}

class TrainLevelTest : public Testing::GameLevelTest {
protected:
    // The package must exist before a level shows, because Build refers to its three files by the
    // train_test/ path. Tests read popups through lastPopup, so recording is switched on here for
    // all of them.
    TrainLevelTest()
    {
        content.Package("train_test", {{"a.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7")},
                                       {"b.svg", Testing::GameContentFolder::PictureBytes("#FF8A65")},
                                       {"c.svg", Testing::GameContentFolder::PictureBytes("#81C784")}});
        RecordPopups();
    }

    // Categories of those many pictures on that track, the child picking that many in each.
    void Build(std::shared_ptr<const TrainTrack> track, std::vector<int> pictures, int count)
    {
        // Categories are appended to data and not replaced, so a test calls this once; playing the
        // level a second time needs only another Show.
        data->_game = std::move(track);
        data->_itemSelectionCount = count;
        const char* const files[] = {"a.svg", "b.svg", "c.svg"};
        const Engine::Color colors[] = {Engine::Color::FromHex("#7E57C2"), Engine::Color::FromHex("#F5A524")};
        for (std::size_t c = 0; c < pictures.size(); ++c) {
            CategoryData& category = data->_categoryList.emplace_back();
            // File names repeat after three: seven pictures use a, b, c, a, b, c, a. Pictures of a
            // category may therefore look alike, and tests tell them apart by their texts.
            for (int j = 0; j < pictures[c]; ++j)
                category._sprites.emplace_back(std::string("train_test/") + files[j % 3]);
            category._categoryColors = colors[c % 2];
        }
        BuildModuleWith(data, 1, TrainTexts());
    }
    TrainLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        // Starting a module does not show its screen at once, so frames are stepped until the
        // state appears. The checks are EXPECT and not ASSERT because a fatal gtest assertion can
        // only stand in a function that returns void.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<TrainLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<TrainLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static SelectionSubview& Selection(TrainLevelState& state) { return *state._view->_selectionSubview; }
    static GameController& Game(TrainLevelState& state) { return *state.GetGameController(); }
    CategoryItem& Item(TrainLevelState& state, int category, int item)
    {
        // Indexes count from 0 while the texts count from 1, so item (1, 2) is "Play 3". A wrong
        // index throws from at() and fails the test there, instead of reading past the list.
        return *Selection(state).Categories().at(static_cast<std::size_t>(category))->Items().at(static_cast<std::size_t>(item));
    }
    void Pick(TrainLevelState& state, int category, int item)
    {
        ASSERT_TRUE(host->Tap(Item(state, category, item).Object())) << category << "/" << item;
        host->Step();
    }
    void Continue(TrainLevelState& state)
    {
        ASSERT_TRUE(host->Tap(Selection(state)._continueButton->Object()));
        host->Step();
    }
    std::string PopupText() const
    {
        if (!lastPopup)
            return {};
        // Takes the first description block of the popup. With no popup, or none holding such a
        // block, the text is empty, so a comparison fails with a readable message and no null is
        // followed.
        for (const auto& block : lastPopup->Blocks) {
            if (auto description = std::dynamic_pointer_cast<PopupDescriptionBlock>(block))
                return description->Text;
        }
        return {};
    }
    static std::string Title(TrainLevelState& state) { return state._navigationBar->_title->Text(); }
    // The picked categories, in the order they were picked.
    static std::vector<std::pair<int, std::string>> Picked(TrainLevelState& state)
    {
        std::vector<std::pair<int, std::string>> picked;
        for (const CategoryItem* item : state.GetSelectionController()->ItemsSelected())
            picked.emplace_back(item->Category, item->_txtIconText->Text());
        return picked;
    }
    CloudNode* Switch(TrainLevelState& state, std::size_t index = 0)
    {
        auto switches = Game(state).Game()->Object().GetComponentsInChildren<CloudNode>();
        // Gives null when the track has no switch at that index, as on the long track, so callers
        // check the result first.
        return index < switches.size() ? switches[index] : nullptr;
    }

    // Plays on, stepping frames, for that long or until the condition holds. Every picture that
    // leaves the start is routed by route (its category to the branch of the first switch), and
    // the seconds of each departure are noted.
    bool PlayFor(TrainLevelState& state, float seconds, const std::function<bool()>& until = {})
    {
        // A frame counts as 0.05 seconds and the half rounds to the nearest whole: 2 seconds give
        // 40 frames, 26.5 give 530. The time is an upper limit, since the condition is tried
        // before each step and once more after the last.
        const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            if (until && until())
                return true;
            host->Step();
            clock = static_cast<float>(Engine::Time::Now() - started);
            for (MovingItem* item : Game(state).Pool()) {
                const bool shown = !item->IsHiden();
                // A departure is the change from hidden to shown. An item seen for the first time
                // has no entry yet and the map gives false, so a first appearance counts as well.
                if (shown && !wasShown[item]) {
                    departures.push_back(clock);
                    departed.push_back(item->Category());
                    // The switch is set in the very frame the picture appears, before it can have
                    // reached the branch. A test on a track without a switch must leave route
                    // empty, or SetSwitch fails on the null node.
                    if (route)
                        SetSwitch(state, route(item->Category()));
                }
                // Noted for hidden items too: pool items are used again, and without the return to
                // false a second trip of the same item would not count as a departure.
                wasShown[item] = shown;
            }
        }
        // Without a condition the result is false even though the time was played in full, so such
        // callers ignore it.
        return until && until();
    }
    void SetSwitch(TrainLevelState& state, int branch)
    {
        CloudNode* node = Switch(state);
        ASSERT_NE(node, nullptr);
        // Each tap moves one branch on and wraps round, so going from branch 1 back to 0 on a
        // two-way switch takes one tap. The limit of four ends the loop when the branch does not
        // exist, and the check after it then reports the mismatch.
        for (int taps = 0; taps < 4 && node->SelectedBranch() != branch; ++taps)
            ASSERT_TRUE(host->Tap(node->Object()));
        EXPECT_EQ(node->SelectedBranch(), branch);
    }
    // Picks every picture of every category, then starts the game past its instructions.
    void PickAllAndStart(TrainLevelState& state)
    {
        // Suits only levels whose count covers every picture of each category; with a lower count
        // the extra taps would be refused with a popup.
        for (std::size_t c = 0; c < Selection(state).Categories().size(); ++c) {
            for (std::size_t i = 0; i < Selection(state).Categories()[c]->Items().size(); ++i)
                Pick(state, static_cast<int>(c), static_cast<int>(i));
        }
        Continue(state);
        // Two times are kept because the Continue button is measured from the set-up, before the
        // instructions are closed, while departures are measured from the moment they are closed.
        setUp = Engine::Time::Now();
        ASSERT_TRUE(TapCaption("CONTINUE")) << "the instructions";
        started = Engine::Time::Now();
        clock = 0;
        // The records are emptied since a test can play two games with one fixture. The route is
        // left alone: it may be set before this call or just after, as the first picture leaves
        // only about half a second into the game.
        departures.clear();
        departed.clear();
        wasShown.clear();
    }

    // Continues from the points popup once it has come in, and lets the next level show.
    void LeavePoints()
    {
        host->StepSeconds(0.5f);
        ASSERT_TRUE(TapCaption("CONTINUE"));
        Slide();
        Settle();
    }

    std::shared_ptr<TrainLevelData> data = std::make_shared<TrainLevelData>();
    // Maps a picture's category to the branch to set. In the two-station tests, returning the
    // category sends it home and 1 - category sends it to the other station.
    std::function<int(int)> route;
    // Seconds since the game started (past its instructions), and when it was set up and started.
    float clock = 0;
    double setUp = 0;
    double started = 0;
    std::vector<float> departures;
    std::vector<int> departed;
    std::map<MovingItem*, bool> wasShown;
};

TEST_F(TrainLevelTest, TheChildPicksUpToTheLevelsCountInEachCategoryAndIsToldWhyAtTheCap)
{
    Build(TrainTrack::Named("TwoStations"), {3, 3}, 2);
    TrainLevelState& state = Show();
    EXPECT_EQ(Title(state), "Take each thing home");
    ASSERT_EQ(Selection(state).Categories().size(), 2u);
    EXPECT_EQ(Selection(state).Categories()[0]->_title->Text(), "Calm");
    EXPECT_EQ(Item(state, 0, 0)._txtIconText->Text(), "Calm 1");
    EXPECT_EQ(Item(state, 1, 2)._txtIconText->Text(), "Play 3");
    EXPECT_EQ(Item(state, 1, 0).Sprite(), data->_categoryList[1].Sprites[0]);
    Picture("train-1-selection");

    Pick(state, 0, 2);
    Pick(state, 1, 0);
    Pick(state, 0, 0);
    // Category 0 already holds its third and first pictures, which is the count of 2, so this tap
    // must change nothing but bring up the message.
    Pick(state, 0, 1);
    EXPECT_EQ(PopupText(), "You have picked 2 in this group.") << "a tap past the cap says why";
    EXPECT_FALSE(Item(state, 0, 1).IsSelected);
    ASSERT_TRUE(TapCaption("BACK"));
    host->Step();

    // Category 1 has one picture of the two it needs, so going on is refused with the warning.
    Continue(state);
    EXPECT_EQ(PopupText(), "Pick the pictures each group asks for, then go on.");
    ASSERT_TRUE(TapCaption("BACK"));
    host->Step();
    Pick(state, 1, 2);
    Pick(state, 1, 0); // tapped off again
    Pick(state, 1, 1);
    Picture("train-2-picked");
    // The order of picking is kept, not the order on screen: "Calm 3" was tapped before "Calm 1".
    // "Play 1" was tapped off and must leave no trace.
    EXPECT_EQ(Picked(state), (std::vector<std::pair<int, std::string>>{
                                 {0, "Calm 3"}, {0, "Calm 1"}, {1, "Play 3"}, {1, "Play 2"}}));
}

TEST_F(TrainLevelTest, ACategoryHoldingFewerPicturesThanTheCountNeedsThemAllAndACountOfNoneGoesOnAtOnce)
{
    // One picture in the second category: it cannot keep the child from going on.
    Build(TrainTrack::Named("TwoStations"), {3, 1}, 2);
    TrainLevelState& state = Show();
    Pick(state, 0, 0);
    Pick(state, 0, 1);
    Pick(state, 1, 0);
    Continue(state);
    EXPECT_TRUE(Game(state).Game() != nullptr) << "the track game has begun";
    EXPECT_EQ(PopupText(), "Tap the switches to send each picture home.");
    EXPECT_EQ(Title(state), "Right stations: 0");
}

TEST_F(TrainLevelTest, NothingToPickGoesOnAtOnceAndTheGameEndsByItselfWithNoPoints)
{
    Build(TrainTrack::Named("TwoStations"), {3, 3}, 0);
    TrainLevelState& state = Show();
    Pick(state, 0, 0);
    EXPECT_EQ(PopupText(), "You have picked 0 in this group.");
    ASSERT_TRUE(TapCaption("BACK"));
    host->Step();
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE")) << "the instructions";
    // No picture is waiting, so the game has to finish without any arrival; two seconds are ample.
    // Finishing still counts as progress, with 0 points.
    ASSERT_TRUE(PlayFor(state, 2, [&] { return Game(state).IsFinished(); }));
    EXPECT_EQ(PopupText(), "Well played! You earned 0 drops.");
    LeavePoints();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 0);
}

TEST_F(TrainLevelTest, PicturesTravelSwitchesRouteThemAndEachScoresOnceAtItsOwnStation)
{
    Build(TrainTrack::Named("TwoStations"), {2, 2}, 2);
    TrainLevelState& state = Show();
    PickAllAndStart(state);
    ASSERT_EQ(Game(state).Pool().size(), 5u);
    // The pool has five items whatever the number of pictures, while the waiting list holds the
    // four that were picked.
    EXPECT_EQ(Game(state).Waiting().size(), 4u);
    CloudNode* node = Switch(state);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->_backgroundImage->GetSprite(), node->_sprites[0]) << "the switch shows its way before the first tap";

    // The first picture goes to the wrong station; every later one is sent home.
    int sent = 0;
    // Called once per departure, so sent counts trips and not pictures. It is captured by
    // reference, which holds because the route is only called from PlayFor while this test runs.
    route = [&](int category) { return sent++ == 0 ? 1 - category : category; };
    std::vector<EndNode*> stations = Game(state).Game()->_stationList;
    bool sawInvalid = false;
    bool sawValid = false;
    ASSERT_TRUE(PlayFor(state, 90, [&] {
        for (EndNode* station : stations) {
            if (station->ShowsValidationImage()) {
                (station->_validationImage->GetSprite() == state._view->_gameSubview->InvalidSprite() ? sawInvalid : sawValid) = true;
            }
        }
        if (sawInvalid && !sawValid) {
            // Until the first right arrival nobody has scored, so waiting and travelling pictures
            // must still add up to four. A picture dropped after a wrong station would make it
            // three.
            EXPECT_EQ(Game(state).Waiting().size() + Game(state).OnTrack().size(), 4u) << "the picture sent wrong waits again";
        }
        return Game(state).IsFinished();
    }));
    EXPECT_TRUE(sawInvalid);
    EXPECT_TRUE(sawValid);
    // Four pictures plus one repeated trip make five departures, yet only four points: the wrong
    // arrival neither scores nor costs anything.
    EXPECT_EQ(departures.size(), 5u) << "the picture sent wrong travels again";
    EXPECT_EQ(Game(state).TotalCorrectAnswers(), 4);
    EXPECT_EQ(Title(state), "Right stations: 4");
    EXPECT_EQ(PopupText(), "Well played! You earned 4 drops.");
    EXPECT_FALSE(state._view->_gameSubview->_btnContinue->Object().ActiveSelf());
    LeavePoints();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 4);
    EXPECT_EQ(student->Points, 4);
}

TEST_F(TrainLevelTest, ThePicturesLeaveEveryFiveSecondsAndASecondGameKeepsThatPace)
{
    Build(TrainTrack::Named("TwoStations"), {2, 2}, 2);
    route = [](int category) { return category; };
    std::vector<float> firstGame;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        if (game == 1) {
            // The first game left the progression at 1, so the module is reset and its progression
            // put back to 0 before it is started again.
            ModuleAt(0, 0)->Reset();
            ModuleAt(0, 0)->Progression = 0;
        }
        TrainLevelState& state = Show();
        PickAllAndStart(state);
        EXPECT_EQ(Title(state), "Right stations: 0") << "each game counts from 0";
        ASSERT_TRUE(PlayFor(state, 60, [&] { return Game(state).IsFinished(); }));
        ASSERT_EQ(departures.size(), 4u);
        // Expected departures are at about 0.5, then one RESPAWN_TIME apart. The tolerance of 0.06
        // is just over one 0.05-second frame, so a pace that drifts in the second game, for
        // instance from a timer left running, shows up.
        EXPECT_NEAR(departures[0], 0.5f, 0.06f);
        for (std::size_t i = 1; i < departures.size(); ++i)
            EXPECT_NEAR(departures[i] - departures[i - 1], GameController::RESPAWN_TIME, 0.06f);
        if (game == 0)
            firstGame = departures;
        else
            EXPECT_EQ(departures.size(), firstGame.size());
        LeavePoints();
    }
}

TEST_F(TrainLevelTest, AFullPoolKeepsTheNextPictureWaitingUntilOneArrivesAndNoneIsLost)
{
    Build(LongTrack(), {7}, 7);
    TrainLevelState& state = Show();
    PickAllAndStart(state);
    // Five pictures leave by about 20.5 seconds and a sixth would be due at 25.5. The first needs
    // 31 seconds for its trip, so at 26.5 no pool item is free and two pictures still wait.
    PlayFor(state, 26.5f);
    EXPECT_EQ(Game(state).OnTrack().size(), 5u) << "five travel at once";
    EXPECT_EQ(Game(state).Waiting().size(), 2u) << "the sixth waits for a free one";
    ASSERT_TRUE(PlayFor(state, 120, [&] { return Game(state).IsFinished(); }));
    EXPECT_EQ(departures.size(), 7u);
    EXPECT_GT(departures[5], 31.0f) << "the sixth left once the first had arrived";
    EXPECT_EQ(Game(state).TotalCorrectAnswers(), 7);
}

TEST_F(TrainLevelTest, ContinueComesAfterTwoMinutesAndEndsTheGameWithThePointsSoFar)
{
    Build(TrainTrack::Named("TwoStations"), {1, 1}, 1);
    TrainLevelState& state = Show();
    PickAllAndStart(state);
    // Wrongly sent pictures go back to waiting, so the game cannot end by itself and only the
    // button can finish it.
    route = [](int category) { return 1 - category; }; // never home
    Engine::SceneObject& button = state._view->_gameSubview->_btnContinue->Object();
    // The limit runs from the closing of the instructions, which is no earlier than the set-up, so
    // the button is due within it.
    PlayFor(state, GameController::CONTINUE_TIME, [&] { return button.ActiveSelf(); });
    EXPECT_NEAR(Engine::Time::Now() - setUp, GameController::CONTINUE_TIME, 0.06) << "two minutes after the set-up";
    EXPECT_FALSE(Game(state).IsFinished());
    ASSERT_TRUE(button.ActiveSelf());
    Picture("train-3-track");
    ASSERT_TRUE(host->Tap(button));
    host->Step();
    EXPECT_TRUE(Game(state).IsFinished());
    EXPECT_EQ(PopupText(), "Well played! You earned 0 drops.");
    const std::size_t left = departures.size();
    // Twelve seconds span more than two departures at the five-second pace, so a spawn timer that
    // survived the end would be caught.
    PlayFor(state, 12);
    EXPECT_EQ(departures.size(), left) << "nothing leaves once the game is over";
}

TEST_F(TrainLevelTest, TheCloseButtonEndsTheGameAndItsTimedSteps)
{
    Build(TrainTrack::Named("TwoStations"), {2, 2}, 1);
    TrainLevelState& state = Show();
    Pick(state, 0, 0);
    Pick(state, 1, 0);
    Continue(state);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    // One second is enough for the first picture to be out, so the screen closes with the game in
    // full swing.
    PlayFor(state, 1);
    ASSERT_TRUE(host->Tap(state._navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(Game(state).Game(), nullptr) << "the track went with the screen";
    // Emptied after closing, so that lines from the game itself do not count; after this, a spawn
    // message could only come from a timed step that outlived the screen.
    log.Clear();
    host->StepSeconds(12);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "spawned category"), 0);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
}

TEST_F(TrainLevelTest, APictureThatCannotBeHadEndsTheLoadWithAMessageAndTheWayHome)
{
    Build(TrainTrack::Named("TwoStations"), {2, 2}, 1);
    // Replaced after Build has filled the list and before Show starts the load. One missing
    // picture of four is enough to stop the level.
    data->_categoryList[1]._sprites[1] = Engine::AssetReference("train_test/missing.svg");
    TrainLevelState& state = Show();
    EXPECT_EQ(PopupText(), "Some pictures could not be loaded.");
    Picture("train-4-missing");
    ASSERT_TRUE(TapCaption("BACK"));
    Slide();
    EXPECT_NE(OnShowAs<HomeState>(), nullptr);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);
    (void)state;
}

TEST_F(TrainLevelTest, ACategoryWithoutPicturesStillShowsTheScreenWithTheMessage)
{
    Build(TrainTrack::Named("TwoStations"), {0, 0}, 0);
    // Show itself checks that the screen appears, so its result is not needed here.
    Show();
    EXPECT_EQ(PopupText(), "Some pictures could not be loaded.");
}

TEST_F(TrainLevelTest, ASwitchCyclesThroughItsBranchesAndShowsTheWayItIsSet)
{
    // One branch is the edge case where a tap has nowhere else to go; three make a full cycle.
    for (int branches : {1, 3}) {
        SCOPED_TRACE(branches);
        TrainTrack track;
        track.Name = "Fork";
        track.Columns = 3;
        track.Rows = 3;
        track.Nodes = {{Kind::Start, 1, 0, {1}, -1}, {Kind::Switch, 1, 1, {}, -1}};
        const std::pair<int, int> ends[] = {{0, 1}, {1, 2}, {2, 1}};
        for (int b = 0; b < branches; ++b) {
            // The link is added before its station, so the current size is the index the station
            // is about to get: 2, then 3, then 4. Swapping the two lines would make each link
            // point one node too far.
            track.Nodes[1].next.push_back(static_cast<int>(track.Nodes.size()));
            track.Nodes.push_back({Kind::Station, ends[b].first, ends[b].second, {}, b});
        }
        ASSERT_EQ(track.Problem(), "");
        Engine::SceneObject* root = TrainGame::Build(app->Scene(), &app->Canvas().Object(), track);
        host->Step();
        auto* node = root->GetComponentInChildren<CloudNode>();
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->_sprites.size(), static_cast<std::size_t>(branches));
        std::vector<int> seen{node->SelectedBranch()};
        for (int tap = 0; tap < 3; ++tap) {
            // Called directly and not through a tap on screen, so this checks the cycle alone.
            // Three taps bring three branches back to 0, and a single branch stays at 0
            // throughout.
            node->OnCloudTapped();
            seen.push_back(node->SelectedBranch());
            EXPECT_EQ(node->_backgroundImage->GetSprite(), node->_sprites[static_cast<std::size_t>(node->SelectedBranch())]);
        }
        const std::vector<int> expected = branches == 1 ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 1, 2, 0};
        EXPECT_EQ(seen, expected);
        if (branches == 3) {
            EXPECT_NE(node->_sprites[0], node->_sprites[1]) << "left and down look different";
        }
        // The track is built straight into the app's scene, so it is removed before the next round
        // builds another one.
        app->Scene().Destroy(root);
        host->Step();
    }
}

TEST(TrainTrackTest, TheShippedTracksAreSoundAndBrokenPlansAreNamed)
{
    for (const char* name : {"TwoStations", "ThreeStations"}) {
        ASSERT_NE(TrainTrack::Named(name), nullptr) << name;
        EXPECT_EQ(TrainTrack::Named(name)->Problem(), "") << name;
    }
    EXPECT_EQ(TrainTrack::Named("ThreeStations")->StationCount(), 3);
    EXPECT_EQ(TrainTrack::Named("Nowhere"), nullptr);

    struct Case {
        const char* name;
        std::function<void(TrainTrack&)> change;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"two starts", [](TrainTrack& t) { t.Nodes[2].kind = Kind::Start; }, "needs exactly one start"},
        {"a bend off its line", [](TrainTrack& t) { t.Nodes[2].row = 1; }, "node 1 links to a node off its row and column"},
        {"a node outside", [](TrainTrack& t) { t.Nodes[4].row = 7; }, "node 4 lies outside the grid"},
        {"a switch without a branch", [](TrainTrack& t) { t.Nodes[1].next.clear(); }, "node 1 is a switch without a branch"},
        {"stations with a gap", [](TrainTrack& t) { t.Nodes[5].station = 2; }, "node 5 has a station number used twice or out of range"},
        {"a link to nothing", [](TrainTrack& t) { t.Nodes[3].next = {9}; }, "node 3 links to no other node of the plan"},
    };
    for (const Case& c : cases) {
        // Works on a copy, since each case breaks one thing and must not spoil the shared plan for
        // the next.
        TrainTrack track = *TrainTrack::Named("TwoStations");
        c.change(track);
        EXPECT_EQ(track.Problem(), c.problem) << c.name;
    }
}

TEST(TrainLevelReaderTest, ReadsTheCategoriesAndTheTrackAndRefusesWhatCouldNeverBePlayed)
{
    using nlohmann::json;
    // In nlohmann::json a brace list becomes an object only if every element is a pair that starts
    // with a string. The two file names therefore stay an array, while the r, g and b pairs form
    // an object.
    const json category = {{"_sprites", {"P01_T05/Share.svg", "P01_T05/Hello.svg"}}, {"_categoryColors", {{"r", 0.5}, {"g", 0.25}, {"b", 1}}}};
    const json level = {{"Type", "Train"},       {"Number", 2}, {"CycleMask", 28}, {"_game", "TwoStations"}, {"_itemSelectionCount", 2},
                        {"_categoryList", {category, category}}};
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        int count;
        std::string warning;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"as authored", [](json&) {}, 2, "", ""},
        {"more than a category holds", [](json& l) { l["_itemSelectionCount"] = 3; }, 2,
         "P.json: _itemSelectionCount: 3 pictures cannot be picked in every category: the child picks 2", ""},
        {"an unknown track", [](json& l) { l["_game"] = "Loop"; }, 0, "", "P.json: _game: \"Loop\" names no track"},
        {"a station short", [](json& l) { l["_categoryList"].push_back(l["_categoryList"][0]); }, 0, "",
         "P.json: _game: the track \"TwoStations\" has 2 stations for 3 categories"},
        {"a category without a picture", [](json& l) { l["_categoryList"][1]["_sprites"] = json::array(); }, 0, "",
         "P.json: _categoryList[1]._sprites: a category needs at least one picture"},
        {"a colour out of range", [](json& l) { l["_categoryList"][0]["_categoryColors"]["g"] = 2; }, 0, "",
         "P.json: _categoryList[0]._categoryColors: every part of a colour is from 0 to 1"},
    };
    Testing::ReadEachCase<TrainLevelData>(level, cases, [](const TrainLevelData& read, const Testing::ReaderCaseRun<Case>& run) {
        EXPECT_EQ(read.ItemSelectionCount(), run.c.count);
        // Compares pointers, so the reader must hand out the very track that Named returns and not
        // a copy of it.
        EXPECT_EQ(read._game, TrainTrack::Named("TwoStations"));
        ASSERT_EQ(read.CategoryList().size(), 2u);
        EXPECT_EQ(read.CategoryList()[1].SpritesReferences()[1].Key(), "P01_T05/Hello.svg");
        EXPECT_FLOAT_EQ(read.CategoryList()[0].Color().g, 0.25f);
        // The JSON gives no alpha, so it must come out as 1, fully opaque.
        EXPECT_FLOAT_EQ(read.CategoryList()[0].Color().a, 1);
        EXPECT_EQ(run.log->Count(Engine::LogLevel::Warning, run.c.warning), run.c.warning.empty() ? 0 : 1);
    }, {.captureLog = true});
}

} // namespace
