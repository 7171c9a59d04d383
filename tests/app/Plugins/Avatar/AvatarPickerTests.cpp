/*
 * Drives the avatar designer's choice row and swatch row inside a real scene, from filling them
 * with records to tapping them and watching them fade. The fixture builds the screen from its
 * template and keeps pointers to both rows, and each test then calls the rows directly. Filling a
 * row only starts work that later steps carry on: layout, removal of old swatches and the fade in.
 * The tests therefore step the host between a change and the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout::Avatar;
using Color = Engine::Color32;

constexpr Color Red{229, 72, 77, 255};
// The default value of the colour type, which a button that cannot be tinted is expected to keep.
constexpr Color White{};

// The designer's two rows as its screen's template makes them.
class AvatarPickerTest : public Testing::SceneTest {
protected:
    // Shows the swatch row and steps once, so each test starts from a screen that has already been
    // through a frame. A null screen fails the assertion here, and GoogleTest then skips the test
    // body, which would use the unset row pointers.
    void SetUp() override
    {
        Engine::SceneObject* screen = scene->Instantiate(AvatarDesignerView::Template(nullptr), canvasObject);
        ASSERT_NE(screen, nullptr);
        DesignerSubview* page = screen->GetComponentInChildren<DesignerSubview>();
        choices = page->_choicesView;
        colors = page->_colorChoicesView;
        colors->Toggle(true);
        host->Step();
    }

    // Builds one record from a name by loading two pictures: "Crop" gives Crop.svg as the normal
    // picture and CropPreview.svg as the one shown on the button.
    static ZoomedSpriteData Record(const char* name, bool tinted)
    {
        const std::string folder = "Pictures/Avatar/Hair/";
        return {Engine::Sprite::Load(folder + name + ".svg"), Engine::Sprite::Load(folder + name + "Preview.svg"), tinted};
    }
    // Keeps the row's own order and drops the keys. The pointers are not owned, so call this again
    // after a refill.
    std::vector<ChoiceView*> Buttons() const
    {
        std::vector<ChoiceView*> buttons;
        for (const auto& [index, button] : choices->Choices())
            buttons.push_back(button);
        return buttons;
    }
    // Lists the live swatches in row order, so position 0 here is colour 0. The row must hold at
    // least one live child, because erasing the first element of an empty vector is undefined.
    std::vector<Engine::SceneObject*> Swatches() const
    {
        std::vector<Engine::SceneObject*> swatches;
        for (Engine::SceneObject* child : colors->_content->Children()) {
            // Swatches from an earlier fill can still be listed as children while they wait to be
            // destroyed, and would spoil the count.
            if (!child->IsBeingDestroyed())
                swatches.push_back(child);
        }
        swatches.erase(swatches.begin()); // the row's own first child
        return swatches;
    }
    static Color TintOf(const ChoiceView& button) { return Color::FromColor(button._icon->GetColor()); }

    ChoicesView* choices = nullptr;
    ColorChoicesView* colors = nullptr;
};

TEST_F(AvatarPickerTest, AChoiceRowMakesAButtonPerPictureTintsTheTintableOnesAndReportsPresses)
{
    const std::vector<ZoomedSpriteData> records = {Record("Crop", true), Record("Curly", false), Record("Quiff", true)};
    choices->SetChoices(records);
    const std::vector<ChoiceView*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->Index, i);
        EXPECT_EQ(buttons[i]->Icon, records[i].NormalSprite);
        EXPECT_EQ(buttons[i]->_icon->GetSprite(), records[i].PreviewSprite);
        EXPECT_FALSE(buttons[i]->IsOutlined());
    }
    // Records 0 and 2 are tintable and record 1 is not, so only the middle button stays white.
    choices->SetChoicesColor(Red);
    EXPECT_EQ(choices->ChoiceViewColor, Red);
    EXPECT_EQ(TintOf(*buttons[0]), Red);
    EXPECT_EQ(TintOf(*buttons[1]), White);
    EXPECT_EQ(TintOf(*buttons[2]), Red);

    // Outlining everything and then clearing it shows that the one outline expected below comes
    // from index 2 alone.
    choices->ToggleOutlines(true);
    choices->ToggleOutlines(false);
    choices->ToggleOutline(2, true);
    choices->ToggleOutline(5, true); // no such button
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The avatar designer has no choice 5 to outline among 3"), 1);
    EXPECT_FALSE(buttons[0]->IsOutlined());
    EXPECT_FALSE(buttons[1]->IsOutlined());
    EXPECT_TRUE(buttons[2]->IsOutlined());

    // Declared before the subscription, so it is destroyed after it and outlives the callback that
    // writes into it.
    std::vector<std::pair<std::shared_ptr<Engine::Sprite>, int>> pressed;
    Engine::Subscription watch = choices->OnChoiceSelected.Subscribe(
        [&](const ZoomedSpriteData& record, int index) { pressed.emplace_back(record.NormalSprite, index); });
    host->Step(); // laid out
    ASSERT_TRUE(host->Tap(buttons[1]->Object()));
    // Shared pointers compare by address, so this demands the very same sprite object, and exactly
    // one report for one tap.
    EXPECT_EQ(pressed, (std::vector<std::pair<std::shared_ptr<Engine::Sprite>, int>>{{records[1].NormalSprite, 1}}));

    // An empty part leaves the row empty, and it still comes in.
    choices->SetChoices({});
    EXPECT_TRUE(choices->Choices().empty());
    // Long enough for the fade in to finish, so the alpha of 1 below is its end value.
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(choices->_content->Children().empty());
    EXPECT_FLOAT_EQ(choices->_canvasGroup->Alpha(), 1);
}

TEST_F(AvatarPickerTest, ASwatchRowKeepsItsFirstChildAndReportsPresses)
{
    const std::vector<ColorData> three = {{Red}, {Color{63, 124, 235, 255}}, {Color{255, 213, 79, 255}}};
    colors->SetColors(three);
    host->Step();
    ASSERT_EQ(Swatches().size(), 3u);
    EXPECT_EQ(colors->_content->Children().front()->Name(), "Palette");
    EXPECT_EQ(Color::FromColor(Swatches()[1]->GetComponent<ColorChoiceView>()->_image->GetColor()), three[1].Color);

    std::vector<std::pair<Color, int>> pressed;
    Engine::Subscription watch = colors->OnColorSelected.Subscribe(
        [&](const ColorData& record, int index) { pressed.emplace_back(record.Color, index); });
    // The reported index leaves out the row's first child: the third swatch is child 3 of the row
    // but is reported as 2.
    ASSERT_TRUE(host->Tap(*Swatches()[2]));
    EXPECT_EQ(pressed, (std::vector<std::pair<Color, int>>{{three[2].Color, 2}}));

    colors->SetColors({three[0], three[1]});
    host->Step();
    EXPECT_EQ(Swatches().size(), 2u);
    // Two new swatches and the kept first child make 3; had the three old ones stayed, there would
    // be 6.
    EXPECT_EQ(colors->_content->Children().size(), 3u) << "the old swatches are gone";
}

// A row narrower than the canvas is centred; a wider one starts a little way in from the left.
TEST_F(AvatarPickerTest, ASwatchRowWiderThanTheCanvasIsShiftedByHalfItsExcess)
{
    // The width is static and so shared with other tests, which would otherwise see the narrowed
    // canvas.
    Testing::ScopedRestore width(Sprout::CanvasController::CanvasWidth);
    const std::vector<ColorData> three = {{Red}, {Red}, {Red}};
    colors->SetColors(three);
    host->Step();
    EXPECT_EQ(colors->_content->Rect().AnchoredPosition(), Engine::Vector2(0, 0));
    const float rowWidth = colors->_content->Rect().Width();

    // Derived from the measured row, so the excess is 200 whatever the swatches' size. Half of it,
    // 100, brings the left edge of a centred row to the canvas edge, and the expected 125 sets it
    // 25 further in.
    Sprout::CanvasController::CanvasWidth = rowWidth - 200;
    colors->SetColors(three);
    host->Step();
    EXPECT_EQ(colors->_content->Rect().AnchoredPosition(), Engine::Vector2(125, 0));
}

// Filling a row again, or hiding the swatches, while a fade is under way stops that fade: the
// row never shows again before its new contents come in.
TEST_F(AvatarPickerTest, ARefillOrAHidingDuringAFadeStopsTheEarlierFade)
{
    const std::vector<ZoomedSpriteData> records = {Record("Crop", true), Record("Afro", true)};
    choices->SetChoices(records);
    // A quarter of a second lands inside the fade; the two assertions prove it, since the rest
    // means nothing if the fade has already ended.
    host->StepSeconds(0.25f);
    ASSERT_GT(choices->_canvasGroup->Alpha(), 0);
    ASSERT_LT(choices->_canvasGroup->Alpha(), 1);
    choices->SetChoices(records);
    host->Step();
    // Exactly 0 after one step: had the first fade kept running, the alpha would still be above 0.
    EXPECT_EQ(choices->_canvasGroup->Alpha(), 0) << "the first fade goes on no more";
    host->StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(choices->_canvasGroup->Alpha(), 1);

    colors->SetColors({{Red}, {Red}});
    host->StepSeconds(0.25f);
    ASSERT_GT(colors->_canvasGroup->Alpha(), 0);
    colors->Toggle(false);
    // The same wait completes a fade in above, so a fade left running would have brought the
    // swatches back by now.
    host->StepSeconds(0.5f);
    EXPECT_EQ(colors->_canvasGroup->Alpha(), 0);
    EXPECT_FALSE(colors->IsShown());
}

} // namespace
