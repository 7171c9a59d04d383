/*
 * Drives a Dropdown with simulated taps, presses and drags and checks its value, caption, list
 * placement and change reports. The fixture builds the control and appends each reported index to
 * one vector, so an expectation on that vector covers everything chosen so far in the test.
 * Opening, choosing and closing are checked straight after the input, while sizes and the removal
 * of the list object are checked after a host step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Dropdown;
using Engine::SceneObject;

class DropdownTest : public Testing::SceneTest {
protected:
    // A 600 x 140 drop-down at y from the canvas centre, showing a caption.
    Dropdown* MakeDropdown(float y, const std::vector<std::string>& options)
    {
        SceneObject* object = Create("Level");
        object->Rect().SetSizeDelta({600, 140});
        object->Rect().SetAnchoredPosition({0, y});
        auto* background = object->AddComponent<Engine::Image>();
        auto* dropdown = object->AddComponent<Dropdown>();
        dropdown->SetTargetGraphic(background);
        auto* caption = Create("Caption", object)->AddComponent<Engine::Label>();
        caption->Object().Rect().Stretch();
        caption->SetText("Class level");
        dropdown->SetCaptionLabel(caption);
        dropdown->AddOptions(options);
        // Subscribed after the options are added, so the record starts with the finished control.
        subscriptions.push_back(dropdown->OnValueChanged.Subscribe([this](int index) { changes.push_back(index); }));
        return dropdown;
    }

    // Indices reported by the drop-downs made here, in order. It is not cleared within a test, so
    // a later expectation also lists the earlier choices.
    std::vector<int> changes;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DropdownTest, StartsWithNoSelectionSoChoosingTheFirstOptionReportsIt)
{
    Dropdown* dropdown = MakeDropdown(0, {"CP", "CE1", "CE2"});
    // -1 stands for no selection. Going from -1 to 0 is therefore a change, and the first option
    // is reported like the others.
    EXPECT_EQ(dropdown->Value(), -1);
    host->Tap(dropdown->Object());
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->List()->Parent(), canvasObject);
    // The highest sibling index is the child count minus one, and later siblings are drawn over
    // earlier ones.
    EXPECT_EQ(dropdown->List()->SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1)
        << "drawn over everything";
    ASSERT_TRUE(host->Tap("Option 0"));
    EXPECT_EQ(changes, (std::vector<int>{0}));
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->CaptionLabel()->Text(), "CP");
    EXPECT_FALSE(dropdown->IsExpanded());
    host->Step();
    EXPECT_EQ(host->Find("Dropdown List"), nullptr);

    // Choosing index 0 while the value is already 0 reports nothing; the later move from 0 to 2
    // does.
    host->Tap(dropdown->Object());
    host->Tap("Option 0");
    EXPECT_EQ(changes, (std::vector<int>{0})) << "the same choice again is no change";
    host->Tap(dropdown->Object());
    host->Tap("Option 2");
    EXPECT_EQ(changes, (std::vector<int>{0, 2}));
    EXPECT_EQ(dropdown->CaptionLabel()->Text(), "CE2");
}

TEST_F(DropdownTest, APressOutsideClosesTheListAndReachesNothingBehindIt)
{
    Dropdown* dropdown = MakeDropdown(300, {"CP", "CE1"});
    SceneObject* behind = Create("Behind");
    behind->Rect().SetSizeDelta({600, 200});
    behind->Rect().SetAnchoredPosition({0, -500});
    behind->AddComponent<Engine::Image>();
    int clicks = 0;
    subscriptions.push_back(behind->AddComponent<Engine::Button>()->OnClick.Subscribe([&] { ++clicks; }));

    host->Tap(dropdown->Object());
    ASSERT_TRUE(dropdown->IsExpanded());
    // The press and the release are sent apart to show that the list closes on the press. The
    // release then lands on the button without a press of its own, so it makes no click.
    host->PressAt(host->CenterOf(*behind));
    EXPECT_FALSE(dropdown->IsExpanded()) << "closed by the press itself";
    host->ReleaseAt(host->CenterOf(*behind));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dropdown->CaptionLabel()->Text(), "Class level");
    host->Tap(*behind);
    EXPECT_EQ(clicks, 1) << "once closed, what is behind reacts again";
}

TEST_F(DropdownTest, TheListOpensBelowOrAboveWhereThereIsRoomAndScrollsWhenLong)
{
    struct Case {
        float y;
        bool below;
    };
    // With the canvas centre at y 960, the box at 600 spans 1490 to 1630 and leaves plenty of room
    // below. The one at -800 spans 90 to 230, so the list has to open above. World y grows upwards
    // and a rectangle's y is its bottom edge.
    const Case cases[] = {{600, true}, {-800, false}};
    for (const Case& c : cases) {
        Dropdown* dropdown = MakeDropdown(c.y, {"1", "2", "3", "4", "5", "6", "7", "8"});
        host->Tap(dropdown->Object());
        ASSERT_TRUE(dropdown->IsExpanded());
        host->Step();
        const Engine::Rect list = dropdown->List()->Rect().WorldRect();
        const Engine::Rect box = dropdown->Object().Rect().WorldRect();
        if (c.below)
            EXPECT_LE(list.Max().y, box.y) << c.y;
        else
            EXPECT_GE(list.y, box.Max().y) << c.y;
        EXPECT_NEAR(list.width, box.width, 0.01f);
        const auto& style = dropdown->GetListStyle();
        // The height follows the visible rows of the style and its padding at both ends, not the
        // eight options.
        EXPECT_NEAR(list.height, style.rowHeight * static_cast<float>(style.visibleRows) + 2 * style.padding, 0.01f);
        // The last option is out of view until the list is dragged up.
        SceneObject* last = dropdown->List()->FindDescendant("Option 7");
        EXPECT_LT(last->Rect().WorldRect().Max().y, list.y);
        host->Drag(list.Center(), list.Center() + Engine::Vector2{0, 400});
        host->StepSeconds(1);
        EXPECT_GE(last->Rect().WorldRect().y, list.y);
        EXPECT_TRUE(dropdown->IsExpanded()) << "a drag is not a choice";
        EXPECT_TRUE(changes.empty());
        // The list is a child of the canvas, not of the drop-down, so it is closed before its
        // owner is destroyed and the next case starts.
        dropdown->Hide();
        scene->DestroyImmediate(&dropdown->Object());
    }
}

TEST_F(DropdownTest, OptionsCanBeReplacedAndAnUnknownIndexIsRefused)
{
    Dropdown* dropdown = MakeDropdown(0, {"a", "b"});
    dropdown->SetValue(1);
    // Two options allow only 0 and 1. Index 5 leaves the value at 1, logs one warning and reports
    // no change.
    dropdown->SetValue(5);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(CountLog("Warning: Drop-down Level has no option 5; the selection stays"), 1);
    // Clearing drops the selection back to -1 silently: the record below still holds only the 1
    // set from code.
    dropdown->ClearOptions();
    dropdown->AddOptions({"x", "y", "z"});
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

} // namespace
