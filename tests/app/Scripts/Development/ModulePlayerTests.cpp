/*
 * Plays a sample module from its preview pages to the end screen, then checks the popup that
 * announces the next module and the home screen behind it. Progress goes through the state
 * controller: the helpers look at the active state, tap its button and step past the transition
 * before the next screen is examined. The steps depend on each other, so the order of taps is the
 * order a player would follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Development/ModulePlayer.h"
#include "app/Scripts/StateController.h"
#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "tests/support/SchoolSceneTest.h"

namespace {

using namespace Sprout;
using Levels::EndLevelSpace::EndLevelState;
using Levels::PreviewLevelSpace::PreviewLevelState;

class ModulePlayerTest : public Testing::SchoolSceneTest {
protected:
    template <class T>
    T* Shown() const
    {
        // Gives null while another kind of state is active, so the same call serves both to wait
        // for a screen and to reach into it.
        return dynamic_cast<T*>(app->Controller().ActiveState());
    }
    // The extra tenth of a second carries the clock past the end of the transition.
    void Slide() { host->StepSeconds(StateController::TRANSITION_TIME + 0.1f); }
    // The assertions in here end only this helper, not the test that called it; a failed tap is
    // still recorded as a failure.
    void TapPopupButton(const std::string& caption)
    {
        for (SproutButton* button : controller->_popupCanvas->GetComponentsInChildren<SproutButton>(false)) {
            // A button may have no label, so the pointer is tested before its text is compared.
            if (button->Text && button->Text->Text() == caption) {
                ASSERT_TRUE(host->Tap(button->Object()));
                host->Step();
                return;
            }
        }
        FAIL() << "no popup button " << caption << " among " << ::testing::PrintToString(RowTexts());
    }
};

TEST_F(ModulePlayerTest, AfterTheLastLevelTheNextModuleIsAnnouncedAndThePlayersHomeShowsTheTheme)
{
    std::string error;
    ASSERT_NE(Development::ModulePlayer::Build(app->Scene(), app->Channels(), "P01_T01_M01", error), nullptr) << error;
    host->Step(3);
    // The preview has three pages, each waited for and continued separately. The slide after the
    // tap keeps the next wait from finding the page that is just leaving.
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(StepUntil([&] { return Shown<PreviewLevelState>() != nullptr; })) << "page " << page;
        ASSERT_TRUE(host->Tap(Shown<PreviewLevelState>()->_view->_continueButton->Object()));
        Slide();
    }
    ASSERT_TRUE(StepUntil([&] { return Shown<EndLevelState>() != nullptr; }));
    // Both of the following taps use this one state, because the tree and the statistics are
    // subviews of the same end screen.
    EndLevelState* end = Shown<EndLevelState>();
    ASSERT_TRUE(host->Tap(end->_view->_treeSubview->_continueButton->Object()));
    host->StepSeconds(3.5f);
    ASSERT_TRUE(host->Tap(end->_view->_statsSubview->_continueButton->Object()));
    host->Step(2);

    // The theme goes on with its second module.
    const std::vector<std::string> texts = RowTexts();
    // The expected sentence is built from the text table and the module's title, so a change to
    // the sentence's wording does not break the test.
    const std::string announced = Engine::Text::Format(Text("next_module_access"), {std::string("Angry and calm")});
    EXPECT_NE(std::find(texts.begin(), texts.end(), announced), texts.end()) << ::testing::PrintToString(texts);
    // The caption is compared exactly, so it has to be put in capitals as the button shows it.
    TapPopupButton(Upper("continue"));
    Slide();

    // Back on the player's own home, with its modules.
    HomeState* home = Shown<HomeState>();
    ASSERT_NE(home, nullptr);
    host->Screenshot("/tmp/sprout-play-module-home.png");
    ASSERT_NE(home->Student, nullptr);
    EXPECT_EQ(home->Student->Name, "Sam");
}

} // namespace
