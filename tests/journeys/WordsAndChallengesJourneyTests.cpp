/*
 * Plays two modules of one theme through the app's own screens, by taps, drags and typed letters,
 * then reads the saved result from the cloud. A class is made on the teacher's data folder and
 * joined on the child's; both launches open one SQLite file in the school folder, which is how the
 * child finds the class. The crossword is solved first, then the challenge is written and chosen,
 * and a relaunch on the child's folder checks that the choice lasted. The fixture asks for the
 * current screen's controller at each use, so a null answer means that screen is not up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/ChallengeLevel/Scripts/Cell.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameController.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "engine/UI/Label.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Levels::ChallengeLevelSpace::ChallengeLevelState;
using Levels::CrosswordLevelSpace::CrosswordLevelState;

// The words-and-challenges theme of the games' programme: a child fills the feelings crossword,
// half with the letter buttons and half on the keyboard, then writes her own kindness challenge
// and chooses it; on the next start of her device the challenge and her choice are there again.
class WordsAndChallengesJourney : public Testing::SchoolJourney {
protected:
    // Runs before the three folder members are destroyed, so the app lets go of the database and
    // data files while their folders still exist. The base destructor would come too late for
    // that.
    ~WordsAndChallengesJourney() override { Close(); }

    // Hides the base Launch and gives each device its own data folder but the same database.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // Null while another screen is shown, which lets the waits below poll it; other callers need
    // the crossword up.
    Levels::CrosswordLevelSpace::GameController* Crossword()
    {
        auto* state = Shown<CrosswordLevelState>();
        return state ? state->GetGameController() : nullptr;
    }
    Levels::ChallengeLevelSpace::ChooseChallengeController* Chooser()
    {
        auto* state = Shown<ChallengeLevelState>();
        return state ? state->_chooseChallengeController : nullptr;
    }
    // Puts the selected square's letter in, by its button or typed.
    void FillSelected(bool typed)
    {
        // The answer comes from the selected square itself, so the test holds no word list. A
        // square must be selected, which the calling loop checks before each call.
        const std::string letter = Crossword()->SelectedCell()->Letter();
        if (typed) {
            host->Type(letter);
            return;
        }
        // Stops at the first shown button with the letter, so one call fills one square even where
        // two buttons carry the same letter.
        for (auto* button : Crossword()->Game()->Letters()) {
            if (button->IsShown() && button->Letter() == letter) {
                ASSERT_TRUE(host->Tap(button->Object()));
                return;
            }
        }
        FAIL() << "no button " << letter;
    }
    void ToGamesThemes()
    {
        // The tile only serves as a point on the list to drag from. The drag moves 900 along y and
        // keeps x, and the second of stepping gives the list time to settle before a theme is
        // looked up.
        auto* calm = LiveWith<ThemeWrapperBis>([](ThemeWrapperBis& tile) { return tile._moduleTitle->Text() == "Feeling calm"; });
        ASSERT_NE(calm, nullptr);
        const Engine::Vector2 from = host->CenterOf(calm->Object());
        host->Drag(from, from + Engine::Vector2{0, 900}, 10);
        host->StepSeconds(1);
    }
    // From the home: the theme's module list may still be open from the last module played.
    void OpenGamesModule(const std::string& module)
    {
        auto* entry = LiveWith<Sprout::StudentArea::ModuleWrapper>([&](Sprout::StudentArea::ModuleWrapper& e) { return e._title->Text() == module; });
        // An entry can be found while its list is closed, so it is tapped only when active in the
        // hierarchy; otherwise the path goes through the themes.
        if (entry && entry->Object().ActiveInHierarchy()) {
            ASSERT_TRUE(host->Tap(entry->Object()));
            host->Step();
            return;
        }
        ASSERT_NO_FATAL_FAILURE(ToGamesThemes());
        ASSERT_NO_FATAL_FAILURE(OpenModule("Words and challenges", module));
    }
    // Gives the card texts in cell order, with a star before a selected one, so one comparison
    // covers text, order and choice.
    std::vector<std::string> Cards()
    {
        std::vector<std::string> cards;
        for (auto* cell : Chooser()->Cells())
            cards.push_back((cell->IsSelected() ? "*" : "") + cell->_bottomText->Text());
        return cards;
    }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(WordsAndChallengesJourney, AChildFillsTheCrosswordAndKeepsHerOwnChallenge)
{
    const std::string code = "WRDSC";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    Write(Doc(Constants::Database::APP_DATA_REF, Engine::Device::PlatformName()), {{"programs", Cloud::Value("P01,P02")}});
    // Moves the data path before the second launch, so the child's device does not start on the
    // teacher's local data.
    Engine::DataFolder::SetPath(childDevice.Path());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(ToGamesThemes());
    Picture("words-0-home");
    ASSERT_NO_FATAL_FAILURE(OpenModule("Words and challenges", "The feelings crossword"));
    TapPopup(Text("continue"));
    Slide();

    // The order of the conditions matters: each pointer is checked before it is used, as the
    // controller is null until the screen is up.
    ASSERT_TRUE(WaitFor([&] { return Crossword() && Crossword()->SelectedCell() && !Crossword()->Game()->Letters().empty(); }));
    host->StepSeconds(0.5f);
    EXPECT_EQ(Title(*Shown<CrosswordLevelState>()), "Find the feelings");
    Picture("words-1-crossword");
    // Even turns use a button and odd ones the keyboard: 0 taps, 1 types, 2 taps. The loop ends
    // when no square is selected any more; the limit of 20 keeps a stuck game from looping
    // forever, and the popup check then fails.
    for (int letter = 0; Crossword()->SelectedCell() && letter < 20; ++letter) {
        ASSERT_NO_FATAL_FAILURE(FillSelected(letter % 2 == 1));
        host->Step(2);
    }
    ASSERT_TRUE(WaitFor([&] { return PopupSays("Well done! You earned 5 drops."); }));
    Picture("words-2-solved");
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("words-3-end"));

    ASSERT_NO_FATAL_FAILURE(OpenGamesModule("My kindness challenge"));
    TapPopup(Text("continue"));
    Slide();
    ASSERT_TRUE(WaitFor([&] { return Chooser() && Chooser()->Cells().size() == 3; }));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Say something kind to a friend", "Help someone at school", "Share a game at playtime"}));
    ASSERT_TRUE(host->Tap(Chooser()->AddCard()->Object()));
    ASSERT_TRUE(WaitForPopupButton(Upper("add")));
    // The spaces at both ends are deliberate: the saved text is expected without them.
    TypeIntoPopup("  Water the class plants ");
    Picture("words-4-own-challenge");
    TapPopup(Upper("add"));
    // Waits for the popup to close as well as for the fourth card, so the next tap is not made
    // under a popup.
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow() && Chooser()->Cells().size() == 4; }));
    ASSERT_TRUE(host->Tap(Chooser()->Cells()[0]->Object()));
    host->Step(2);
    Picture("words-5-chosen");
    ASSERT_TRUE(host->Tap(Chooser()->_btnContinue->Object()));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("words-6-end"));

    const Cloud::Map module = Read(ModuleDocument(code, "s1", "theme03", "module02", "programme02"));
    EXPECT_EQ(module.at("level01_custom"), Cloud::Value(Cloud::Array{Cloud::Value("Water the class plants")}));
    // The choice is saved as a position in the card list. Her own card comes first, so tapping
    // Cells()[0] gives 0.
    EXPECT_EQ(module.at("level01_selected"), Cloud::Value(0));
    EXPECT_EQ(module.at("points"), Cloud::Value(10));

    // The next start of her device: the module is redone and shows her challenge, chosen.
    Close();
    // Starts on the same folder and does not join the class again, so the child must be recognised
    // from what her device and the database kept.
    Launch(childDevice);
    ASSERT_TRUE(WaitFor([&] {
        const Sprout::LoadingController* loading = app->Scene().FindObjectOfType<Sprout::LoadingController>(true);
        return Shows<Sprout::HomeState>() && loading && !loading->IsShown();
    }));
    host->StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(OpenGamesModule("My kindness challenge"));
    // Either the replay question or the challenge screen may come first, so both are accepted and
    // the popups are answered only if they appear.
    ASSERT_TRUE(WaitFor([&] { return PopupOnShow() || Chooser(); }));
    if (PopupOnShow()) {
        ASSERT_TRUE(WaitForPopupButton(Upper("yes")));
        TapPopup(Upper("yes")); // play it again
        Slide();
        if (PopupOnShow())
            TapPopup(Text("continue")); // the module's information popup
        Slide();
        Slide();
    }
    ASSERT_TRUE(WaitFor([&] { return Chooser() && Chooser()->Cells().size() == 4; }));
    EXPECT_EQ(Cards()[0], "*Water the class plants");
}

} // namespace
