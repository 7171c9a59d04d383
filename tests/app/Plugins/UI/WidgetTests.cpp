/*
 * Checks the display side of the widgets: colours, marks, highlight movement, picture sequences,
 * translated text, font fitting and grid layout. Each test builds its widget under a stretched
 * root, sets it up, steps frames and reads the resulting state, often straight from the widget's
 * own fields. Frame counts matter here, because animations and layouts advance with the host's
 * steps. The animator and grid tests run through tables of cases and remove each object before
 * building the next.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Levels/ChallengeLevel/FlexibleGridLayout.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/FontSizes.h"
#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutLocalizedText.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/AppSceneTest.h"

namespace {

using namespace Sprout;

class WidgetTest : public Testing::AppSceneTest {
protected:
    WidgetTest()
    {
        root = app->Scene().CreateObject("Root", app->Scene().Find("SafeArea"));
        root->Rect().Stretch();
        host->Step();
    }
    Engine::SceneObject* root = nullptr;
};

TEST_F(WidgetTest, ButtonGoesGreyWhenInertAndBackToItsFirstColour)
{
    SproutButton* button = WidgetTemplates::Button(app->Scene(), root, "Go");
    int clicks = 0;
    // Building the button may log lines of its own, so only the difference from this count is
    // attributed to the call below.
    const int listenersBefore = log.Count(Engine::LogLevel::Info, "AddListener");
    button->AddListener([&] { ++clicks; });
    button->SetBackgroundColor(UIStyle::Correct()); // a later colour is not the remembered one
    button->SetInteractable(false);
    EXPECT_EQ(button->Background->GetColor(), UIStyle::Disabled());
    // The tap is sent while the button is inert and must be swallowed, not kept for later: the
    // count is still 1 after the second tap.
    host->Tap(button->Object());
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    EXPECT_EQ(button->Background->GetColor(), UIStyle::Primary());
    host->Tap(button->Object());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "AddListener") - listenersBefore, 1);
}

TEST_F(WidgetTest, ChoiceShowsItsMark)
{
    SproutChoice* choice = WidgetTemplates::Choice(app->Scene(), root, "A cat");
    bool pressed = false;
    choice->AddListener([&] { pressed = true; });
    host->Tap(choice->Object());
    EXPECT_TRUE(pressed);
    // A press alone does not reveal the mark; that takes the explicit call below.
    EXPECT_FALSE(choice->_correction->ActiveSelf());
    choice->SetIncorrectImage();
    EXPECT_TRUE(choice->_correction->ActiveSelf());
    EXPECT_EQ(choice->_correctionImage->GetSprite(), choice->_incorrectSprite);
    choice->SetButtonAsNonInteractable();
    // Clears the flag left by the first tap, so the second one is judged on its own.
    pressed = false;
    host->Tap(choice->Object());
    EXPECT_FALSE(pressed);
}

TEST_F(WidgetTest, SegmentedControlJumpsWhenHiddenAndSlidesWhenShown)
{
    SproutSegmentedControl* control = WidgetTemplates::SegmentedControl(app->Scene(), root);
    std::vector<int> selected;
    auto sub = control->OnSegmentSelected.Subscribe([&](int s) { selected.push_back(s); });
    host->Step(2); // the highlight takes half the width at the end of the first frame
    EXPECT_FLOAT_EQ(control->_slider->SizeDelta().x, 400);
    EXPECT_FALSE(control->IsSliderActive());

    // Segment names count from one but reported indices from zero, so Segment2 reports 1. Its
    // place is x = 400, one highlight width from the left.
    host->Tap("Segment2");
    EXPECT_TRUE(control->IsSliderActive());
    EXPECT_FLOAT_EQ(control->_slider->AnchoredPosition().x, 400) << "no animation from hidden";
    host->Tap("Segment1");
    host->Step(4); // 0.25 s of 0.5 s
    // Only bounds are checked halfway, which leaves the shape of the easing free while still
    // proving that the highlight slides and does not jump.
    const float midway = control->_slider->AnchoredPosition().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 400);
    host->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(control->_slider->AnchoredPosition().x, 0);
    EXPECT_EQ(selected, (std::vector<int>{1, 0}));
    EXPECT_EQ(control->SelectedSegment, 0);
}

// Makes sprites that look alike but are separate objects. The animator test compares pointers, so
// it can still tell which one is shown.
std::vector<std::shared_ptr<Engine::Sprite>> Frames(int count)
{
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(Engine::Sprite::FromTexture(Engine::Texture::FromPixels(1, 1, {0, 0, 0, 255})));
    return frames;
}

TEST_F(WidgetTest, AnimatorPlaysOnceThenLoopsAndStopsWhereItShould)
{
    struct Case {
        const char* name;
        int once;
        int loop;
        bool loops;
        bool destroyOnEnd;
        int framesToPlay;
        // For example, 2 means once[2] and 102 means loop[2]. It is not looked at when the
        // animator is expected to be destroyed.
        int expectedShown; // index into once (<100) or 100 + index into loop
        bool destroyed;
    };
    // Five once pictures fill frames 1 to 5, so five frames end on once[4] and a sixth shows
    // loop[0]. Two looping pictures over three frames go 0, 1, 0. Without looping, ten frames over
    // three pictures stay on loop[2].
    const Case cases[] = {
        {"destroyed after the last once picture", 3, 4, true, true, 3, 2, true},
        {"a non-looping animator rests on its last picture", 0, 3, false, false, 10, 102, false},
        {"a once sequence longer than the loop plays to its end", 5, 2, false, false, 5, 4, false},
        {"then the loop follows", 5, 2, false, false, 6, 100, false},
        {"a looping one starts over", 0, 2, true, false, 3, 100, false},
    };
    for (const Case& c : cases) {
        ImageAnimator* animator = WidgetTemplates::Animator(app->Scene(), root, 100);
        animator->SetFramesPerSecond(20); // one picture per 50 ms frame
        auto once = Frames(c.once);
        auto loop = Frames(c.loop);
        animator->SetOnceSprites(once);
        animator->SetLoopSprites(loop);
        animator->_loop = c.loops;
        animator->_destroyOnEnd = c.destroyOnEnd;
        // The handle turns false once the component is gone, whereas the plain pointer would
        // dangle. That is why it is tested before the animator or its image is used again.
        Engine::Handle<ImageAnimator> alive(animator);
        Engine::Image* image = animator->_image;
        host->Step(c.framesToPlay);
        if (c.destroyed) {
            EXPECT_FALSE(alive) << c.name;
            continue;
        }
        ASSERT_TRUE(alive) << c.name;
        const auto expected = c.expectedShown >= 100 ? loop[c.expectedShown - 100] : once[c.expectedShown];
        EXPECT_EQ(image->GetSprite(), expected) << c.name;
        // The step after this lets the removal go through before the next case adds its animator.
        app->Scene().Destroy(&animator->Object());
        host->Step();
    }
}

TEST_F(WidgetTest, LocalizedTextFollowsTheLanguage)
{
    UseTexts("hello=Hello", "hello=Bonjour");
    Engine::Label* label = WidgetTemplates::Text(app->Scene(), root, "");
    // The key is set before the first step, which is when the label is expected to receive its
    // text.
    label->Object().AddComponent<SproutLocalizedText>()->_key = "hello";
    host->Step();
    EXPECT_EQ(label->Text(), "Hello");
    // No frame runs between this call and the check, so the label has to be updated within the
    // language change itself.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    EXPECT_EQ(label->Text(), "Bonjour");
}

TEST_F(WidgetTest, FontSizesMakeAutoSizedTextsEqual)
{
    Engine::Label* small = WidgetTemplates::Text(app->Scene(), root, "A rather long caption that must shrink");
    Engine::Label* large = WidgetTemplates::Text(app->Scene(), root, "Short");
    for (Engine::Label* label : {small, large}) {
        label->Object().Rect().SetSizeDelta({300, 60});
        label->SetAutoSize(true);
        label->SetFontSizeRange(10, 48);
    }
    host->Step();
    // The sizes must differ to begin with, or the equality below would hold without any work being
    // done.
    ASSERT_LT(small->FittedFontSize(), large->FittedFontSize());
    UI::FontSizes::SetSameSizeFor({small, large});
    host->Step(2);
    EXPECT_FLOAT_EQ(large->FittedFontSize(), small->FittedFontSize());
    // An empty list has to be accepted, and the frame that follows gives any work put off by the
    // call a chance to run.
    UI::FontSizes::SetSameSizeFor({});
    host->Step();
}

TEST_F(WidgetTest, FlexibleGridRowsColumnsAndCellsForEachFit)
{
    // Five children need a square of 3 by 3, as 2 by 2 holds only four, giving cells of 900 / 3 by
    // 600 / 3. Fitting by width keeps three columns and needs only two rows; by height it is the
    // reverse. A fixed count derives the other one by rounding up: five in two columns take three
    // rows. A minimum width of 200 fits four times into 900, so cells become 225 wide, and two
    // rows make them 300 high.
    struct Case {
        const char* name;
        FlexibleGridLayout::FitType fit;
        int rows;
        int columns;
        Engine::Vector2 minCell;
        int expectedRows;
        int expectedColumns;
        Engine::Vector2 expectedCell;
    };
    // A 900 x 600 grid of five children, no spacing or padding.
    const Case cases[] = {
        {"uniform", FlexibleGridLayout::FitType::Uniform, 0, 0, {}, 3, 3, {300, 200}},
        {"width", FlexibleGridLayout::FitType::Width, 0, 0, {}, 2, 3, {300, 300}},
        {"height", FlexibleGridLayout::FitType::Height, 0, 0, {}, 3, 2, {450, 200}},
        {"fixed rows", FlexibleGridLayout::FitType::FixedRows, 1, 0, {}, 1, 5, {100, 100}},
        {"fixed columns", FlexibleGridLayout::FitType::FixedColumns, 0, 2, {}, 3, 2, {100, 100}},
        {"uniform with a minimum width", FlexibleGridLayout::FitType::UniformMinWidth, 0, 0, {200, 0}, 2, 4, {225, 300}},
        {"a zero minimum width keeps the square grid", FlexibleGridLayout::FitType::UniformMinWidth, 0, 0, {0, 0}, 3, 3, {300, 200}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* gridObject = app->Scene().CreateObject("Grid", root);
        gridObject->Rect().SetSizeDelta({900, 600});
        auto* grid = gridObject->AddComponent<FlexibleGridLayout>();
        grid->fitType = c.fit;
        grid->rows = c.rows;
        grid->columns = c.columns;
        grid->minCellSize = c.minCell;
        // The two fixed fits must leave this size alone, while the others replace it.
        grid->cellSize = {100, 100};
        for (int i = 0; i < 5; ++i)
            app->Scene().CreateObject("Cell", gridObject);
        host->Step();
        EXPECT_EQ(grid->rows, c.expectedRows) << c.name;
        EXPECT_EQ(grid->columns, c.expectedColumns) << c.name;
        EXPECT_EQ(grid->cellSize, c.expectedCell) << c.name;
        // The fifth child sits in its row and column.
        const Engine::SceneObject* fifth = gridObject->Child(4);
        // Children fill row by row. With three columns, index 4 lands in row 1, column 1.
        const int row = 4 / c.expectedColumns, column = 4 % c.expectedColumns;
        const Engine::Rect cell = fifth->Rect().WorldRect();
        const Engine::Rect area = gridObject->Rect().WorldRect();
        EXPECT_NEAR(cell.x - area.x, column * c.expectedCell.x, 0.01) << c.name;
        // World y grows upwards while rows count down from the top, so the upper edges are
        // compared.
        EXPECT_NEAR(area.Max().y - cell.Max().y, row * c.expectedCell.y, 0.01) << c.name;
        app->Scene().Destroy(gridObject);
        host->Step();
    }
}

TEST_F(WidgetTest, FlexibleGridAutoHeightFollowsItsActiveChildren)
{
    Engine::SceneObject* gridObject = app->Scene().CreateObject("Grid", root);
    // The height of 10 fits no row, so the expected heights can only come from the automatic
    // sizing.
    gridObject->Rect().SetSizeDelta({900, 10});
    auto* grid = gridObject->AddComponent<FlexibleGridLayout>();
    grid->fitType = FlexibleGridLayout::FitType::FixedColumns;
    grid->columns = 3;
    grid->cellSize = {100, 120};
    grid->spacing = {10, 20};
    grid->autoHeight = true;
    for (int i = 0; i < 7; ++i)
        app->Scene().CreateObject("Cell", gridObject);
    host->Step();
    // Seven cells in three columns take three rows with two gaps between them: 360 + 40 = 400.
    EXPECT_FLOAT_EQ(gridObject->Rect().Height(), 3 * 120 + 2 * 20);
    // The hidden cell is still a child but no longer counts. Six cells fill two rows with one gap,
    // 260 in all.
    gridObject->Child(6)->SetActive(false);
    host->Step();
    EXPECT_FLOAT_EQ(gridObject->Rect().Height(), 2 * 120 + 20);
}

} // namespace
