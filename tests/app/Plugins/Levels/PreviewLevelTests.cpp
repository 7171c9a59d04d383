/*
 * Opens a preview page again and again with different data and feedback values and checks which
 * texts, panel and picture it shows. The fixture builds the module once, and the tests then change
 * the shared data, which takes effect the next time the page is opened. The sign of the static
 * feedback value picks the positive, negative or plain wording. A last test leaves the page and
 * checks that it moves the module on without points.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;
using Levels::PreviewLevelSpace::PreviewLevelData;
using Levels::PreviewLevelSpace::PreviewLevelState;

// There is a negative description but no negative title, so the fallback for a title can be
// tested. The key named empty has no text, which lets a custom panel title come out blank.
constexpr const char* PreviewTexts = "continue=Continue\nP01_T01_M01_L01_title=Plain title\n"
                                     "P01_T01_M01_L01_description=Plain text\n"
                                     "P01_T01_M01_L01_positive_title=Positive title\n"
                                     "P01_T01_M01_L01_positive_description=Positive text\n"
                                     "P01_T01_M01_L01_negative_description=Negative text\n"
                                     "P01_T01_M01_L01_white_panel_title=Panel title\n"
                                     "P01_T01_M01_L01_white_panel_description=Panel text\n"
                                     "P01_T01_M01_L01_white_panel_positive_title=Panel positive title\n"
                                     "P01_T01_M01_L01_white_panel_positive_description=Panel positive text\n"
                                     "custom_panel=Custom panel title\nempty=\n";

// Keeps one level data object for the whole test. References to pages from earlier calls of Show
// are not used again once a new page is opened.
class PreviewLevelTest : public Testing::LevelSceneTest {
protected:
    // Members with initializers are ready before the constructor body runs, so data can be handed
    // over here. Tests change it later through the same pointer.
    PreviewLevelTest() { BuildModuleWith(data, 1, PreviewTexts); }
    // Sets the feedback before the start because the page picks its texts as it opens. Putting the
    // progression back to 0 makes the module open at the preview again.
    PreviewLevelState& Show(int feedback)
    {
        PreviewLevelState::ConditionalFeedbackValue = feedback;
        auto module = ModuleAt(0, 0);
        module->Progression = 0;
        Start(*module);
        auto* state = OnShowAs<PreviewLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // A part that does not exist counts as not shown. The two overloads are needed because the
    // view holds some parts as components and others as scene objects.
    static bool Shown(const Engine::Component* part) { return part && part->Object().ActiveSelf(); }
    static bool Shown(const Engine::SceneObject* part) { return part && part->ActiveSelf(); }

    // The value is static, so it must not carry over into other tests.
    Testing::ScopedRestore<int> feedback{PreviewLevelState::ConditionalFeedbackValue};
    std::shared_ptr<PreviewLevelData> data = std::make_shared<PreviewLevelData>();
};

// Only the sign counts, so -2 reads the negative texts just as -1 would. With the condition
// switched off, a feedback of 1 still gives the plain wording.
TEST_F(PreviewLevelTest, TheDescriptionAndTitleFollowTheLastAnswers)
{
    struct Case {
        bool conditional;
        int feedback;
        std::string description;
        std::string title;
    };
    // A title that the page sets itself appears in capitals. Where it finds no fitting title, the
    // navigation bar keeps the authored one in its own spelling, as with -2.
    const std::vector<Case> cases{
        {true, 1, "Positive text", "POSITIVE TITLE"},
        {true, 0, "Plain text", "PLAIN TITLE"},
        // No negative title: the authored title stays.
        {true, -2, "Negative text", "Plain title"},
        {false, 1, "Plain text", "PLAIN TITLE"},
    };
    data->AddDescription = true;
    for (const Case& test : cases) {
        data->HasConditionalMessage = test.conditional;
        PreviewLevelState& state = Show(test.feedback);
        EXPECT_TRUE(Shown(state._view->_description));
        EXPECT_EQ(state._view->_description->Text(), test.description) << test.feedback;
        EXPECT_EQ(state._navigationBar->_title->Text(), test.title) << test.feedback;
        EXPECT_FALSE(Shown(state._view->_whitePanel));
    }

    // Without a description the page leaves the title alone too, hence the spelling without
    // capitals.
    data->AddDescription = false;
    PreviewLevelState& plain = Show(1);
    EXPECT_FALSE(Shown(plain._view->_description));
    EXPECT_EQ(plain._navigationBar->_title->Text(), "Plain title");
}

// Three openings of one module: the plain panel, a panel with custom title and picture, and one
// with nothing left to show.
TEST_F(PreviewLevelTest, TheWhitePanelShowsWhatItHasAndHidesWhenItHasNothing)
{
    data->AddWhitePanel = true;
    data->HasConditionalMessage = true;
    PreviewLevelState& plain = Show(0);
    EXPECT_TRUE(Shown(plain._view->_whitePanel));
    EXPECT_EQ(plain._view->_whitePanelTitle->Text(), "Panel title");
    EXPECT_EQ(plain._view->_whitePanelDescription->Text(), "Panel text");
    EXPECT_FALSE(Shown(plain._view->_whitePanelImage));

    // A custom title still takes the description's variant.
    data->IsWhitePanelTitleCustom = true;
    data->WhitePanelTitleTitleKey = "custom_panel";
    data->AddWhitePanelSprite = true;
    data->WhitePanelSprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    // A feedback of 3 is positive. It selects the positive description, while the custom title
    // stays as it is because it is read from its own key.
    PreviewLevelState& positive = Show(3);
    EXPECT_EQ(positive._view->_whitePanelTitle->Text(), "Custom panel title");
    EXPECT_EQ(positive._view->_whitePanelDescription->Text(), "Panel positive text");
    EXPECT_TRUE(Shown(positive._view->_whitePanelImage));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "title : Custom panel title"), 1);

    // Empty texts and no picture: the panel goes although it is asked for.
    data->HasConditionalMessage = false;
    data->WhitePanelTitleTitleKey = "empty";
    data->AddWhitePanelSprite = false;
    std::string texts = PreviewTexts;
    // Takes out the plain panel description alone. The positive one reads "Panel positive text"
    // and so does not match the search.
    texts.replace(texts.find("Panel text"), std::string("Panel text").size(), "");
    // The new texts must be in use before the page opens. With title, description and picture all
    // gone, the panel is hidden although AddWhitePanel is still set.
    localization.Use(texts, texts);
    EXPECT_FALSE(Shown(Show(0)._view->_whitePanel));
}

// The type decides where the picture comes from, and the whole picture area is hidden when that
// source has none. A type the page does not know shows nothing, even with a sprite at hand.
TEST_F(PreviewLevelTest, ThePictureIsTheOneItsTypeNames)
{
    struct Case {
        BaseSpriteType type;
        bool withSprite;
        bool shown;
    };
    auto sprite = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    for (const Case& test : std::vector<Case>{{BaseSpriteType::Custom, true, true},
                                              {BaseSpriteType::Custom, false, false},
                                              {BaseSpriteType::Module, false, false}, // the test module has no icon
                                              {static_cast<BaseSpriteType>(7), true, false}}) {
        data->ImageType = test.type;
        // Set in every case, so the sprite of an earlier case cannot stay behind in the shared
        // data.
        data->Sprite = test.withSprite ? sprite : nullptr;
        PreviewLevelState& state = Show(0);
        EXPECT_EQ(state._view->_imageParent->ActiveSelf(), test.shown) << static_cast<int>(test.type);
        if (test.shown) {
            EXPECT_EQ(state._view->_image->GetSprite(), sprite);
        }
    }
}

// There is no points popup to close here: one press leads straight to the next level.
TEST_F(PreviewLevelTest, ContinueGivesNoPointsAndMovesOnByOneLevel)
{
    PreviewLevelState& state = Show(0);
    ASSERT_TRUE(host->Tap(state._view->_continueButton->Object()));
    Slide();
    Settle();
    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 0);
    EXPECT_NE(OnShowAs<Levels::YNLevelSpace::YNLevelState>(), nullptr);
    // The step is stored as well, so the module would go on from the second level after a reload.
    EXPECT_EQ(Read(ModulePath(1, 1)).at("progression"), Cloud::Value(1));
}

} // namespace
