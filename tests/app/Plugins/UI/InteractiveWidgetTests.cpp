/*
 * Drives input widgets with simulated taps, drags, wheel turns and typed text, then checks what
 * their listeners heard and where their content came to rest. The fixture puts one stretched root
 * under the safe area; most tests build a widget below it and step the host so that layout has run
 * before they read world rectangles. Timed behaviour is tested the same way, by stepping seconds
 * in place of waiting. The grid and row-rounding tests call the calculation directly and need no
 * gesture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Plugins/Input/AppControls.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/GridLayoutGroupUtilities.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Scripts/Development/WidgetGallery.h"
#include "engine/Core/Scene.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/InputActionAsset.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/AppSceneTest.h"

namespace {

using namespace Sprout;

class InteractiveWidgetTest : public Testing::AppSceneTest {
protected:
    // One frame runs with the stretched root in place before a test adds widgets to it.
    InteractiveWidgetTest()
    {
        root = app->Scene().CreateObject("Root", app->Scene().Find("SafeArea"));
        root->Rect().Stretch();
        host->Step();
    }
    // Moves a widget up or down from its anchor. Two widgets left at the same place under the root
    // would overlap, and a tap meant for one could land on the other.
    Engine::SceneObject* Place(Engine::SceneObject* object, float y)
    {
        object->Rect().SetAnchoredPosition({0, y});
        return object;
    }
    Engine::SceneObject* root = nullptr;
};

TEST_F(InteractiveWidgetTest, EndOfEditReachesItsListenerBeforeAButtonsClick)
{
    SproutInputField* field = WidgetTemplates::InputField(app->Scene(), root, "First name");
    Place(&field->Object(), 300);
    SproutButton* button = WidgetTemplates::Button(app->Scene(), root, "Save");
    Place(&button->Object(), -300);
    // Both listeners write to this list by reference, so it is declared before the subscription
    // and outlives it.
    std::vector<std::string> order;
    auto edit = field->OnEndEdit.Subscribe([&](std::string text) { order.push_back("end edit " + text); });
    button->AddListener([&] { order.push_back("click with " + field->GetInputFieldText()); });
    host->Tap(field->Object());
    host->Type("Lina");
    // This single tap has to cause both events, since nothing else ends the edit. The click
    // listener reads the field's text itself, so it would also show a value that was committed too
    // late.
    host->Tap(button->Object());
    EXPECT_EQ(order, (std::vector<std::string>{"end edit Lina", "click with Lina"}));
}

TEST_F(InteractiveWidgetTest, DropdownReportsAChoiceOfItsFirstOption)
{
    SproutDropdown* dropdown = WidgetTemplates::Dropdown(app->Scene(), root, "Class level");
    dropdown->SetOptionList({"CP", "CE1"});
    std::vector<int> chosen;
    auto sub = dropdown->OnValueChanged.Subscribe([&](int index) { chosen.push_back(index); });
    // Nothing is chosen yet, although there are two options. If the dropdown started on index 0
    // instead, picking the first option would be no change and the listener would stay silent.
    EXPECT_EQ(dropdown->GetSelectedOptionText(), "");
    host->Tap(dropdown->Object());
    // The first tap opened the list. Its entries are found by index, not by their text, so this
    // one stands for "CP".
    ASSERT_TRUE(host->Tap("Option 0"));
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    EXPECT_EQ(dropdown->GetSelectedOptionText(), "CP");
    dropdown->SetOptionList({"5ème", "4ème"});
    EXPECT_EQ(dropdown->GetSelectedOptionText(), "") << "a new list starts with nothing chosen";
    // The new list has cleared the choice, so the caption is free to show the placeholder.
    dropdown->SetPlaceholderText("Choose");
    EXPECT_EQ(dropdown->_dropdown->CaptionLabel()->Text(), "Choose");
}

// With rows 85 apart, 127.5 is row 1.5 and goes to 2, 212.5 is row 2.5 and also goes to 2, and
// 42.5 is row 0.5 and goes to 0. Rounding halves up would give 3 and 1 for the last two, so those
// are the values that tell the rules apart.
TEST(PickerRounding, HalvesGoToTheEvenRow)
{
    EXPECT_EQ(SproutVerticalPicker::RowIndexAt(127.5f), 2);
    EXPECT_EQ(SproutVerticalPicker::RowIndexAt(212.5f), 2);
    EXPECT_EQ(SproutVerticalPicker::RowIndexAt(42.5f), 0);
    EXPECT_EQ(SproutVerticalPicker::RowIndexAt(100), 1);
}

TEST_F(InteractiveWidgetTest, PickerCentresItsFirstRowAndSnapsAfterADrag)
{
    SproutVerticalPicker* picker = WidgetTemplates::VerticalPicker(app->Scene(), root);
    picker->Initialize({"one", "two", "three", "four", "five"});
    std::vector<std::string> selected;
    auto sub = picker->OnItemSelected.Subscribe([&](std::string value) { selected.push_back(value); });
    host->Step(2);
    const Engine::Rect pickerRect = picker->Object().Rect().WorldRect();
    const Engine::SceneObject* first = picker->_content->Object().Child(0);
    EXPECT_NEAR(first->Rect().WorldRect().Center().y, pickerRect.Center().y, 0.5f) << "the first row sits at the centre";
    EXPECT_EQ(picker->Value(), "one");

    // Rows are 85 apart: a drag of 200 units up lands between rows 2 and 3 and snaps to row 2.
    const Engine::Vector2 centre = pickerRect.Center();
    host->Drag(centre, centre + Engine::Vector2{0, 200}, 8);
    // Takes away any speed left by the drag, so the snap starts from the dragged distance and not
    // from wherever a glide would have ended.
    picker->_scrollRect->StopMovement();
    // Covers the wait and the animation, with 0.2 s to spare for whole frames.
    host->StepSeconds(SproutVerticalPicker::SnapDelay + SproutVerticalPicker::SnapTime + 0.2f);
    // 200 / 85 is about 2.35, which rounds to row 2, and 2 * 85 is 170. Rows count from zero, so
    // row 2 is "three".
    EXPECT_FLOAT_EQ(picker->_content->AnchoredPosition().y, 170);
    EXPECT_EQ(picker->Value(), "three");
    EXPECT_FALSE(selected.empty());
    // How many rows are reported on the way is left open; only the last report has to match the
    // resting row.
    EXPECT_EQ(selected.back(), "three");
}

TEST_F(InteractiveWidgetTest, PickerTurnsWithTheWheelAndSnapsOnceItRests)
{
    SproutVerticalPicker* picker = WidgetTemplates::VerticalPicker(app->Scene(), root);
    picker->Initialize({"one", "two", "three", "four", "five"});
    host->Step(2);
    const Engine::Vector2 centre = picker->Object().Rect().WorldRect().Center();
    // Two notches of 100 units each, the second before the first's snap is due.
    host->ScrollAt(centre, {0, 100});
    host->StepSeconds(SproutVerticalPicker::SnapDelay / 2);
    host->ScrollAt(centre, {0, 100});
    // By now 1.3 delays have passed since the first notch but only 0.8 since the second. A snap
    // that the second notch had not put off would already have moved the content away from 200.
    host->StepSeconds(SproutVerticalPicker::SnapDelay * 0.8f);
    EXPECT_FLOAT_EQ(picker->_content->AnchoredPosition().y, 200) << "no snap while the wheel turns";
    // The last fifth of the delay still has to run out before the snap begins, and the extra 0.3 s
    // leaves room for it.
    host->StepSeconds(SproutVerticalPicker::SnapTime + 0.3f);
    EXPECT_FLOAT_EQ(picker->_content->AnchoredPosition().y, 170);
    EXPECT_EQ(picker->Value(), "three");
}

TEST_F(InteractiveWidgetTest, AScheduledSnapDoesNotFireDuringALaterDrag)
{
    SproutVerticalPicker* picker = WidgetTemplates::VerticalPicker(app->Scene(), root);
    picker->Initialize({"one", "two", "three", "four", "five"});
    host->Step(2);
    const Engine::Vector2 centre = picker->Object().Rect().WorldRect().Center();
    // Releasing this drag is what schedules the snap that must not fire later.
    host->Drag(centre, centre + Engine::Vector2{0, 60}, 4);
    // A new drag begins before the first release's snap is due, and holds past it.
    host->PressAt(centre);
    for (int i = 1; i <= 4; ++i)
        host->MoveTo(centre + Engine::Vector2{0, 30.0f * static_cast<float>(i)});
    // Read after the last move, so any later change can only come from the picker itself and not
    // from the pointer.
    const float held = picker->_content->AnchoredPosition().y;
    host->StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(picker->_content->AnchoredPosition().y, held) << "the finger keeps the rows where they are";
    // Lifts the finger where it last was, so the test doesn't end in the middle of a gesture.
    host->ReleaseAt(centre + Engine::Vector2{0, 120});
}

TEST_F(InteractiveWidgetTest, ScrollViewsInsideEachOtherEachGetTheirGesture)
{
    // The three lines of 600 and the strip of 300 added below make at least 2100 units of content
    // in a view of 1200. The page can therefore scroll by 900, which brings the strip at its end
    // into view.
    Engine::SceneObject* page = WidgetTemplates::ScrollView(app->Scene(), root, 1200);
    Engine::SceneObject* pageContent = page->FindChild("Content");
    for (int i = 0; i < 3; ++i)
        WidgetTemplates::Text(app->Scene(), pageContent, "Line")->Object().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(600);
    // A horizontal strip inside the vertical page.
    Engine::SceneObject* strip = app->Scene().CreateObject("Strip", pageContent);
    strip->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(300);
    // The clear image draws nothing but gives the strip a surface that a press can hit.
    strip->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    Engine::SceneObject* stripContent = app->Scene().CreateObject("StripContent", strip);
    // Anchored and pivoted at the left edge, the content starts at x = 0 and goes negative as it
    // is pulled left. Its height follows the strip, and its width of 3000 leaves plenty to scroll.
    stripContent->Rect().SetAnchors({0, 0}, {0, 1});
    stripContent->Rect().SetPivot({0, 0.5f});
    stripContent->Rect().SetSizeDelta({3000, 0});
    auto* stripScroll = strip->AddComponent<ScrollRectExtension>();
    stripScroll->SetContent(stripContent);
    stripScroll->SetVertical(false);
    // Inertia is off here and on the page, so the offsets checked after each drag come from the
    // pointer's travel alone.
    stripScroll->SetInertia(false);
    page->GetComponent<Engine::ScrollRect>()->SetInertia(false);
    host->Step(2);
    pageContent->Rect().SetAnchoredPosition({0, 900}); // the strip in view
    host->Step();
    const Engine::Vector2 onStrip = strip->Rect().WorldRect().Center();

    // The bound below is looser than the 300 units dragged, as part of the travel may pass before
    // scrolling begins. The page must stay within one unit of 900.
    host->Drag(onStrip, onStrip + Engine::Vector2{-300, 0}, 6);
    EXPECT_LT(stripContent->Rect().AnchoredPosition().x, -100) << "a sideways drag scrolls the strip";
    EXPECT_NEAR(pageContent->Rect().AnchoredPosition().y, 900, 1);

    // The 10 units sideways make the gesture slightly slanted, as a real finger would. The larger
    // vertical part must win and hand the drag to the page, although it begins on the strip.
    host->Drag(onStrip, onStrip + Engine::Vector2{10, -300}, 6);
    EXPECT_LT(pageContent->Rect().AnchoredPosition().y, 800) << "an up-and-down drag on the strip scrolls the page";
}

TEST_F(InteractiveWidgetTest, ScrollViewWithShortContentStopsScrollingAndShowsItsTop)
{
    Engine::SceneObject* view = WidgetTemplates::ScrollView(app->Scene(), root, 800);
    Engine::SceneObject* content = view->FindChild("Content");
    WidgetTemplates::Text(app->Scene(), content, "Short")->Object().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(100);
    auto* utilities = view->AddComponent<Utilities::ScrollViewUtilities>();
    // The fields are set by hand before the first step, so the component has its scroll rect and
    // content when frames begin to run.
    utilities->_scrollRect = view->GetComponent<Engine::ScrollRect>();
    utilities->_content = &content->Rect();
    utilities->_disableIfContentIsSmall = true;
    // Starts the content 40 units off its top, so the final zero shows that the position was reset
    // and not merely left alone.
    content->Rect().SetAnchoredPosition({0, 40});
    host->Step(4);
    EXPECT_FALSE(utilities->_scrollRect->Vertical());
    EXPECT_EQ(content->Rect().AnchoredPosition(), Engine::Vector2(0, 0));
}

TEST_F(InteractiveWidgetTest, FullWidthGridCellsAndInputsNoCountCanMeet)
{
    // In the first case three columns would be 333 wide, over the maximum of 300, so a fourth is
    // added and 1000 / 4 gives 250. In the second, three columns of 333 fall below the minimum of
    // 400, so two of 500 are used even though that passes the maximum of 450: the minimum wins. In
    // the last, padding of 540 on both sides uses up all 1080.
    struct Case {
        const char* name;
        float padding;
        float minimum;
        float maximum;
        int ideal;
        float expectedWidth; // 0: the cells keep their size
    };
    // The canvas is 1080 wide: padding of 40 on each side leaves 1000.
    const Case cases[] = {
        {"four columns of 250", 40, 200, 300, 3, 250},
        {"fewer columns when the widest fit is too narrow", 40, 400, 450, 3, 500},
        {"a zero maximum", 40, 0, 0, 3, 0},
        {"a negative maximum", 40, -50, -10, 3, 0},
        {"no column count", 40, 200, 300, 0, 0},
        {"no room at all", 540, 200, 300, 3, 0},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* object = app->Scene().CreateObject("Grid", root);
        auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
        grid->SetPadding({c.padding, c.padding, 0, 0});
        // No case works out to a width of 111, so finding it afterwards means the cells were not
        // touched.
        grid->SetCellSize({111, 111});
        auto* utilities = object->AddComponent<Utilities::GridLayoutGroupUtilities>();
        utilities->_gridLayoutGroup = grid;
        utilities->_minCellWidth = c.minimum;
        utilities->_maxCellWidth = c.maximum;
        utilities->_idealColumnCount = c.ideal;
        // The ratio is height over width: cells 250 wide become 375 high.
        utilities->_aspectRatio = 1.5f;
        utilities->SetFullWidthLayout();
        if (c.expectedWidth == 0) {
            EXPECT_EQ(grid->CellSize(), Engine::Vector2(111, 111)) << c.name;
        } else {
            EXPECT_FLOAT_EQ(grid->CellSize().x, c.expectedWidth) << c.name;
            EXPECT_FLOAT_EQ(grid->CellSize().y, c.expectedWidth * 1.5f) << c.name;
        }
        app->Scene().DestroyImmediate(object);
    }
}

TEST_F(InteractiveWidgetTest, FixedGridCentresItsCells)
{
    Engine::SceneObject* object = app->Scene().CreateObject("Board", root);
    object->Rect().SetSizeDelta({900, 600});
    auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
    grid->SetSpacing({10, 10});
    auto* utilities = object->AddComponent<Utilities::GridLayoutGroupUtilities>();
    utilities->_gridLayoutGroup = grid;
    utilities->SetGridLayout({3, 2}, true);
    // A third of 900 and half of 600 are both 300, and taking off the spacing of 10 leaves 290.
    EXPECT_EQ(grid->CellSize(), Engine::Vector2(290, 290));
    EXPECT_FLOAT_EQ(grid->GetPadding().left, 15);
    EXPECT_FLOAT_EQ(grid->GetPadding().top, 10);
    // The message is matched as text, so its wording and its two decimals are part of what is
    // tested.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "transform Board - size : (900.00, 600.00) - grid : (3, 2)"), 1);
}

TEST_F(InteractiveWidgetTest, MouseAndTouchDriveTheSameActions)
{
    auto controls = AppControls::Create();
    ASSERT_NE(controls, nullptr);
    Engine::InputAction* touch = controls->FindAction("MazeControllers/ScreenTouch");
    Engine::InputAction* movement = controls->FindAction("MazeControllers/Movement");
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(controls->FindAction("VideoControllers/Click"), nullptr);
    int presses = 0, releases = 0;
    std::vector<Engine::Vector2> positions;
    auto a = touch->Performed.Subscribe([&](const Engine::InputAction&) { ++presses; });
    auto b = touch->Canceled.Subscribe([&](const Engine::InputAction&) { ++releases; });
    auto c = movement->Performed.Subscribe([&](const Engine::InputAction& action) { positions.push_back(action.ReadValue<Engine::Vector2>()); });
    // The listeners are already attached, so nothing the actions report once enabled is missed.
    touch->Enable();
    movement->Enable();
    for (int pointer : {0, 1}) { // the mouse, then a finger
        host->PressAt({300, 900}, pointer);
        host->MoveTo({320, 880}, pointer);
        host->ReleaseAt({320, 880}, pointer);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    // Fatal on failure, because back() on an empty vector is undefined. The count is a minimum,
    // since a press may report a position as well as a move.
    ASSERT_GE(positions.size(), 2u);
    // Both report screen positions; the canvas is the screen here, so the two agree.
    EXPECT_EQ(app->Canvas().ScreenToCanvas(positions.back()), Engine::Vector2(320, 880));
}

TEST_F(InteractiveWidgetTest, GalleryPictureAtPhoneSize)
{
    // Half of 1080 by 1920 in each direction, so the gallery is drawn scaled down.
    app->Canvas().SetScreenSize(540, 960);
    WidgetGallery::Build(app->Scene(), app->Canvas().Object().FindChild("ForegroundArea"));
    host->Step(3);
    const std::string top = dataFolder.Path() + "/gallery-top.png";
    ASSERT_TRUE(host->Screenshot(top));
    // Moves the content up by 1700 for a second picture of the lower widgets. The pictures are not
    // compared with anything: the test only asks that both can be taken and that no error is
    // logged.
    app->Scene().Find("WidgetGallery/ScrollView/Content")->Rect().SetAnchoredPosition({0, 1700});
    host->Step();
    const std::string bottom = dataFolder.Path() + "/gallery-bottom.png";
    ASSERT_TRUE(host->Screenshot(bottom));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
