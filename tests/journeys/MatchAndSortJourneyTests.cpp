/*
 * Plays a drag-and-drop module and a sort module, two games each, and checks what the child's
 * module documents keep. The drop helpers find cards by their text and check each question before
 * answering it; the sort helpers take the right order from the game controller and drag the column
 * into it. Each game leads to a correction screen whose button starts the next game or ends the
 * level. The second module is opened once the first has been played to its end, and the cloud is
 * read last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DropContainer.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"
#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "engine/Platform/Device.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using DragAndDropState = Levels::DragAndDropLevelSpace::DragAndDropLevelState;
using Levels::DragAndDropLevelSpace::Option;
using SortState = Levels::SortLevelSpace::SortLevelState;
using Levels::SortLevelSpace::DraggableCard;
using Strings = std::vector<std::string>;

// The games' fourth theme, Match and sort: a child plays its drag-and-drop module (feelings
// matched to little stories with their pictures, then the right thing to do among wrong ones)
// and its sort module (the steps of calming down, then a ladder of anger), from her code login to
// each End, with a wrong drop and a wrong order on the way; her teacher's device reads the drops.
class MatchAndSortJourney : public Testing::SchoolJourney {
protected:
    // Runs before the folder members are destroyed, so the app is closed while its data and the
    // cloud database are still in place.
    ~MatchAndSortJourney() override { Close(); }

    // The cloud path doesn't depend on the device, so the class prepared in one launch is there
    // for the other.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }

    // The games' programme stands below the first: its theme's tile is scrolled into view first.
    void OpenGamesModule(const std::string& module)
    {
        // Back from a module's End, the home still lists the theme's modules.
        if (auto* entry = LiveWith<StudentArea::ModuleWrapper>([&](StudentArea::ModuleWrapper& e) { return e._title->Text() == module; })) {
            Picture("sort-0-modules");
            ASSERT_TRUE(host->Tap(entry->Object()));
            host->Step();
            return;
        }
        auto* tile = LiveWith<ThemeWrapperBis>([](ThemeWrapperBis& t) { return t._moduleTitle->Text() == "Match and sort"; });
        ASSERT_NE(tile, nullptr);
        // The tile is brought into view by the scroll area that holds it, then two frames pass so
        // that the picture and the tap find it in its new place.
        Engine::ScrollRect* scroll = tile->Object().GetComponentInParent<Engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        scroll->ScrollToShow(tile->Rect());
        host->Step(2);
        Picture("match-0-home");
        ASSERT_NO_FATAL_FAILURE(OpenModule("Match and sort", module));
    }

    // Gives the first card with that text that isn't fully faded out, or null. Null serves both as
    // "not yet there" while the game loads and as a failure when a card is about to be dropped.
    Option* Card(DragAndDropState& state, const std::string& text)
    {
        for (Option* option : state.GetGameController()->Options())
            if (option->Text() == text && option->_canvasGroup->Alpha() > 0)
                return option;
        return nullptr;
    }
    // What the box asks now; the tests compare it to know whether a drop moved the game on.
    std::string Question(DragAndDropState& state) { return state._view->_gameSubview->_dropContainer->_text->Text(); }
    // Drags a card onto the box and waits for its mark to fade, or for the game's points.
    void Drop(DragAndDropState& state, const std::string& text)
    {
        Option* card = Card(state, text);
        ASSERT_NE(card, nullptr) << text << " among the cards of " << Question(state);
        // Both places are read just before the drag, since cards can move between drops.
        host->Drag(card->Rect().WorldPosition(), state._view->_gameSubview->_dropContainer->Rect().WorldPosition(), 8);
        host->Step();
        // A mark without a continue button has to go away by itself, while the points popup of the
        // last answer stays until it is tapped. Either the empty screen or that button therefore
        // ends the wait, and a right, a wrong and a last drop can share this helper.
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow() || PopupButton(Upper("continue")) != nullptr; }));
    }
    // Answers have to be listed in the order the game asks them. The points popup is closed at the
    // end, which leaves the correction on show for the caller to continue from.
    void PlayDropGame(DragAndDropState& state, const std::vector<std::pair<std::string, std::string>>& answers, const std::string& picture)
    {
        for (const auto& [question, answer] : answers) {
            ASSERT_EQ(Question(state), question);
            // One picture for the whole game, taken at the first question before anything is
            // dropped; an empty name takes none.
            if (!picture.empty() && question == answers.front().first)
                Picture(picture);
            ASSERT_NO_FATAL_FAILURE(Drop(state, answer));
        }
        ASSERT_TRUE(PopupSays("Well done! You found every answer and earned 5 drops."));
        TapPopup(Upper("continue"));
        host->Step();
    }

    static std::vector<DraggableCard*> Column(SortState& state)
    {
        // The controller's list is in the right order, whatever the screen shows. A copy is sorted
        // by place among siblings, so that list stays as it is and the result is the column from
        // top to bottom.
        std::vector<DraggableCard*> cards = state.GetGameController()->Cards();
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->Object().SiblingIndex() < b->Object().SiblingIndex(); });
        return cards;
    }
    // Puts the column in order, row by row from the top, dragging each card up to its row.
    void SortColumn(SortState& state)
    {
        // Rows above the current one are already right, so a card only ever moves up. If the right
        // order is A, B, C and the column shows C, A, B, row 0 drags A onto C and gives A, C, B;
        // row 1 drags B onto C and gives A, B, C; row 2 matches and is skipped.
        for (std::size_t row = 0; row < state.GetGameController()->Cards().size(); ++row) {
            // Read again for each row, because the drag before it has changed the places.
            std::vector<DraggableCard*> column = Column(state);
            DraggableCard* card = state.GetGameController()->Cards()[row];
            if (column[row] == card)
                continue;
            host->Drag(card->Rect().WorldPosition(), column[row]->Rect().WorldPosition(), 16);
            host->Step();
        }
        // The button is off before the cards are moved, so finding it on shows that the game took
        // the drags into account.
        ASSERT_TRUE(state._view->_gameSubview->_validateButton->Interactable());
    }
    // Needs a column already in order: the praise is expected at the first try. It leaves by the
    // correction's button, so the next game or the points come right after it.
    void ValidateAndCorrect(SortState& state, const std::string& picture)
    {
        ASSERT_TRUE(host->Tap(state._view->_gameSubview->_validateButton->Object()));
        ASSERT_TRUE(PopupSays("That's right!"));
        TapPopup(Upper("continue"));
        host->Step();
        // The correction is pictured and tapped only when the popup no longer covers it.
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
        Picture(picture);
        ASSERT_TRUE(host->Tap(state._view->_correctionSubview->_continueButton->Object()));
        host->Step();
    }

    // One folder for the cloud and one for each device, kept apart so that only the cloud links
    // the two.
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(MatchAndSortJourney, AChildMatchesFeelingsAndPutsStepsAndAngerInOrder)
{
    const std::string code = "M4TCH";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    Write(Sprout::CloudClients::Database()->Collection(Constants::Database::APP_DATA_REF).Document(Engine::Device::PlatformName()),
          {{GameManager::ProgramsField, Cloud::Value("P01,P02")}});
    Engine::DataFolder::SetPath(childDevice.Path());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));

    // The drag-and-drop module: its pictures come from the delivered package before it shows.
    ASSERT_NO_FATAL_FAILURE(OpenGamesModule("Feelings match"));
    Slide();
    DragAndDropState& match = Reach<DragAndDropState>();
    // Seeing one answer card is the sign that the game has been set up; the sprites are checked
    // only after that.
    ASSERT_TRUE(WaitFor([&] { return Card(match, "Joy") != nullptr; }));
    Slide();
    EXPECT_EQ(Title(match), "HOW DO THEY FEEL?");
    EXPECT_NE(match._view->_gameSubview->_dropContainer->_image->GetSprite(), nullptr) << "the birthday's picture";
    EXPECT_NE(Card(match, "Joy")->_image->GetSprite(), nullptr) << "the answers' faces";
    // A wrong card first: it springs back and the question stays.
    ASSERT_NO_FATAL_FAILURE(Drop(match, "Fear"));
    EXPECT_EQ(Question(match), "Mia blows out her birthday candles.");
    ASSERT_NO_FATAL_FAILURE(PlayDropGame(match,
                                         {{"Mia blows out her birthday candles.", "Joy"},
                                          {"Leo's kite is broken.", "Sadness"},
                                          {"Someone knocks down Sam's tower.", "Anger"},
                                          {"A storm rumbles in the night.", "Fear"}},
                                         "match-1-feelings"));
    // The fourth answer ended the first game, and its correction now has the title.
    EXPECT_EQ(Title(match), "The right answers");
    Picture("match-2-correction");
    ASSERT_TRUE(host->Tap(match._view->_correctionSubview->_continueButton->Object()));
    host->Step();
    EXPECT_EQ(Title(match), "WHAT CAN YOU DO?");
    // Another wrong card first. The helper's opening check of the question shows that the game
    // hasn't moved on.
    ASSERT_NO_FATAL_FAILURE(Drop(match, "Walk away"));
    ASSERT_NO_FATAL_FAILURE(PlayDropGame(match,
                                         {{"Your friend is crying.", "Ask what is wrong"},
                                          {"A new child plays all alone.", "Invite them to play"},
                                          {"You feel very angry.", "Breathe slowly"}},
                                         "match-3-what-to-do"));
    Picture("match-4-right-answers");
    ASSERT_TRUE(host->Tap(match._view->_correctionSubview->_continueButton->Object()));
    // No third game follows: this time the correction's button leads out of the level.
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("match-5-end"));

    // The sort module, unlocked by the first: the steps of calming down, then the ladder.
    ASSERT_NO_FATAL_FAILURE(OpenGamesModule("Step by step"));
    Slide();
    SortState& steps = Reach<SortState>();
    Slide();
    EXPECT_EQ(Title(steps), "How to calm down");
    Picture("sort-1-steps");
    // Nothing has been moved yet, so there is nothing to validate.
    EXPECT_FALSE(steps._view->_gameSubview->_validateButton->Interactable());
    ASSERT_NO_FATAL_FAILURE(SortColumn(steps));
    ASSERT_NO_FATAL_FAILURE(ValidateAndCorrect(steps, "sort-2-steps-correction"));
    // The ladder is the second game of the same state, and its picture is switched on with it.
    EXPECT_EQ(Title(steps), "From the biggest to the smallest");
    EXPECT_TRUE(steps._view->_gameSubview->_ladderImage->ActiveSelf());
    Picture("sort-3-ladder");
    ASSERT_NO_FATAL_FAILURE(SortColumn(steps));
    ASSERT_NO_FATAL_FAILURE(ValidateAndCorrect(steps, "sort-4-ladder-correction"));
    // Sorting gives its drops once, after both games, where the drag-and-drop module gave 5 after
    // each.
    ASSERT_TRUE(PopupSays("Well done! You put everything in order and earned 10 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("sort-5-end"));

    for (const char* module : {"module01", "module02"}) {
        // The path goes down from the class to the child, then to programme, theme and module, so
        // each module has a document of its own.
        const Cloud::Map fields = Read(Doc(Constants::Database::CLASSROOMS_REF, code)
                                           .Collection(Constants::Database::STUDENTS_REF)
                                           .Document("s1")
                                           .Collection("programmes")
                                           .Document("programme02")
                                           .Collection("themes")
                                           .Document("theme04")
                                           .Collection("modules")
                                           .Document(module));
        // Both come to 10: two games of 5 in the first module, a single 10 in the second. Each was
        // played once, hence one completion.
        EXPECT_EQ(fields.at("points"), Cloud::Value(10)) << module;
        EXPECT_EQ(fields.at("completion_count"), Cloud::Value(1)) << module;
        // Counted instead of looked up, because a lookup would throw on the very absence that is
        // expected.
        EXPECT_EQ(fields.count("level01"), 0u) << module << ": nothing of the games is kept";
    }
}

} // namespace
