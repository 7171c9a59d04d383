/*
 * Checks rectangle arithmetic and the layout pass: how groups place and size children, how a
 * fitter grows an object round its content, and when a new pass is due. Most tests build a small
 * tree of elements with preferred sizes, run a frame and compare the rectangles. Where the moment
 * matters, the pass is run directly instead, before the frame can end. World rectangles have their
 * origin at the bottom left with y going up, so a top edge is y plus height.
 */
#include <gtest/gtest.h>

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

class LayoutTest : public Testing::SceneTest {
protected:
    // The default of -1 leaves an element out of the sharing of spare width.
    SceneObject* Element(SceneObject* parent, const std::string& name, float preferredWidth, float preferredHeight,
                         float flexibleWidth = -1)
    {
        SceneObject* object = Create(name, parent);
        auto* element = object->AddComponent<Engine::LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        element->SetFlexibleWidth(flexibleWidth);
        return object;
    }
};

TEST_F(LayoutTest, RectTransformOffsetsAndWorldRectangle)
{
    SceneObject* panel = Create("Panel");
    panel->Rect().Stretch();
    panel->Rect().SetOffsetMin({0, 150});
    // The canvas is 1080 x 1920; lifting the bottom edge by 150 leaves a height of 1770 and moves
    // nothing else.
    EXPECT_EQ(panel->Rect().Size(), Vector2(1080, 1770));
    EXPECT_EQ(panel->Rect().OffsetMax(), Vector2(0, 0));
    EXPECT_EQ(panel->Rect().WorldRect(), (Engine::Rect{0, 150, 1080, 1770}));

    SceneObject* box = Create("Box", panel);
    box->Rect().SetAnchors({1, 1}, {1, 1});
    box->Rect().SetPivot({1, 1});
    box->Rect().SetSizeDelta({100, 50});
    box->Rect().SetAnchoredPosition({-60, -30});
    // The panel's top right corner is at (1080, 1920). The offset puts the box's own top right
    // corner at (1020, 1890), and taking off its size gives (920, 1840).
    EXPECT_EQ(box->Rect().WorldRect(), (Engine::Rect{920, 1840, 100, 50}));
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibleSizes)
{
    SceneObject* row = Create("Row");
    row->Rect().SetSizeDelta({1000, 200});
    auto* group = row->AddComponent<Engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(30);
    // Without this the children could be widened regardless of their flexible sizes, and Fixed
    // would not have to stay at 200.
    group->SetChildForceExpand(false, false);
    SceneObject* fixed = Element(row, "Fixed", 200, 100);
    SceneObject* grows = Element(row, "Grows", 100, 100, 1);
    host->Step();
    EXPECT_FLOAT_EQ(fixed->Rect().Width(), 200);
    // Side padding of 20, one gap of 30 and the fixed 200 leave 750 for the one flexible child.
    EXPECT_FLOAT_EQ(grows->Rect().Width(), 1000 - 20 - 30 - 200);
    EXPECT_FLOAT_EQ(fixed->Rect().WorldRect().x - row->Rect().WorldRect().x, 10);
    // Left padding 10, Fixed 200 and the gap 30 come before it.
    EXPECT_FLOAT_EQ(grows->Rect().WorldRect().x - row->Rect().WorldRect().x, 240);
    EXPECT_FLOAT_EQ(row->Rect().WorldRect().Max().y - fixed->Rect().WorldRect().Max().y, 20) << "top padding";
}

TEST_F(LayoutTest, VerticalGroupWithFitterGrowsWithItsContentAndSkipsInactiveChildren)
{
    SceneObject* column = Create("Column");
    column->Rect().SetSizeDelta({600, 0});
    auto* group = column->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(15);
    group->SetChildForceExpand(true, false);
    column->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Element(column, "A", 100, 120);
    SceneObject* b = Element(column, "B", 100, 140);
    host->Step();
    // The column starts with no height; 120 + 15 + 140 gives 275.
    EXPECT_FLOAT_EQ(column->Rect().Height(), 275);
    EXPECT_FLOAT_EQ(b->Rect().Width(), 600) << "children stretch across";
    b->SetActive(false);
    host->Step();
    // The inactive child takes its gap with it: what remains is 120, not 135.
    EXPECT_FLOAT_EQ(column->Rect().Height(), 120);
}

// A list refilled in one frame is measured, in that frame's layout pass, by its new children only,
// although the old ones are destroyed only at the end of the frame.
TEST_F(LayoutTest, ChildrenOnTheirWayOutTakeNoRoom)
{
    SceneObject* column = Create("Column");
    column->Rect().SetSizeDelta({600, 0});
    auto* group = column->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpand(true, false);
    column->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    SceneObject* a = Element(column, "A", 100, 120);
    SceneObject* b = Element(column, "B", 100, 140);
    host->Step();
    scene->Destroy(b);
    // The pass is called directly, since a whole frame would also carry out the destruction and
    // hide the case under test.
    Engine::LayoutRebuilder::Run();
    EXPECT_FLOAT_EQ(column->Rect().Height(), 120);
    scene->Destroy(a);
    // Now the old child and its replacement are both present, and the height must come from the 90
    // of the new one alone.
    SceneObject* c = Element(column, "C", 100, 90);
    Engine::LayoutRebuilder::Run();
    EXPECT_FLOAT_EQ(column->Rect().Height(), 90);
    EXPECT_FLOAT_EQ(c->Rect().WorldRect().y + c->Rect().Height(), column->Rect().WorldRect().y + 90) << "at the top";
}

// How long a window over a list must be to show whole rows only, before any layout pass.
TEST_F(LayoutTest, AGroupTellsTheLengthThatEndsAfterAWholeChild)
{
    SceneObject* column = Create("Column");
    auto* group = column->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(15);
    group->SetPadding({0, 0, 10, 20});
    for (const char* name : {"A", "B", "C"})
        Element(column, name, 100, 120);
    // An inactive child adds neither its height nor a gap, so it leaves the extents as they are.
    Element(column, "Gone", 100, 120)->SetActive(false);
    struct Case {
        float limit;
        float extent;
    };
    // Rows end at 10 + 120, + 135 and + 135 again, then the bottom padding of 20.
    for (const Case& c : {Case{1000, 420}, Case{420, 420}, Case{419, 285}, Case{285, 285}, Case{200, 150}, Case{50, 150}})
        EXPECT_FLOAT_EQ(group->WholeChildrenExtent(c.limit), c.extent) << "up to " << c.limit;
}

TEST_F(LayoutTest, LayoutPassTouchesOnlyWhatChanged)
{
    SceneObject* column = Create("Column");
    column->Rect().SetSizeDelta({600, 400});
    column->AddComponent<Engine::VerticalLayoutGroup>();
    SceneObject* a = Element(column, "A", 100, 100);
    host->Step();
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending());
    a->Rect().SetAnchoredPosition({5, 5}); // a move inside a group is not a layout change
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending());
    // A preferred size feeds into the group's arrangement, so this change does ask for a pass,
    // which the next frame then uses up.
    a->GetComponent<Engine::LayoutElement>()->SetPreferredHeight(50);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending());
    host->Step();
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending());
}

TEST_F(LayoutTest, LabelFitsTextWithContentSizeFitter)
{
    SceneObject* object = Create("Caption");
    // The starting height of 10 is a placeholder that the fitter replaces; the width of 400 stays
    // and decides where the text wraps.
    object->Rect().SetSizeDelta({400, 10});
    auto* label = object->AddComponent<Engine::Label>();
    label->SetFontSize(40);
    object->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    label->SetText("One line");
    host->Step();
    const float oneLine = object->Rect().Height();
    label->SetText("Many words that will not fit on a single line of four hundred units");
    host->Step();
    EXPECT_GT(label->LineCount(), 1);
    // Comparing with the measured single line keeps the check independent of the font's real line
    // height.
    EXPECT_GT(object->Rect().Height(), oneLine * 1.5f);
}

} // namespace
