/*
 * Lays out children with a grid group or an aspect ratio fitter and compares the resulting
 * rectangles with worked numbers. Most tests walk a table: each case builds a small tree,
 * configures the component, steps the host so that the layout is applied, measures, and destroys
 * the tree before the next case. Measuring before the step would read sizes the layout has not yet
 * set.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Layout.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::AspectRatioFitter;
using Engine::GridLayoutGroup;
using Engine::SceneObject;
using Engine::Vector2;

class GridLayoutTest : public Testing::SceneTest {};

TEST_F(GridLayoutTest, CellsArePlacedByTheConstraintCornerAxisAndAlignment)
{
    using Cell = std::pair<int, int>; // column, row from the top-left
    // One grid setup and its outcome. The cells are listed in child order, so the list's length
    // also decides how many children are created, and a count of 0 leaves the grid's own count
    // alone.
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        Engine::Alignment alignment;
        std::vector<Cell> cells;
        Vector2 origin; // the first column and row's top-left corner, from the group's
        Vector2 preferred;
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::StartAxis;
    // Cells are 200 x 100, spaced 20 and 10, with padding 10 left, 10 right, 30 above and 0 below.
    // Two columns prefer 2 * 200 + 20 + 20 = 440, and three rows prefer 3 * 100 + 2 * 10 + 30 =
    // 350. The flexible grid places four columns, 860 wide in the 980 available, yet prefers the
    // width of three, 660. Centred, two columns start at 10 + (980 - 420) / 2 = 290 and three rows
    // at 30 + (970 - 320) / 2 = 355.
    const Case cases[] = {
        {"flexible: as many columns as fit", C::Flexible, 0, K::UpperLeft, A::Horizontal, Engine::Alignment::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}, {10, 30}, {660, 240}},
        {"two columns", C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal, Engine::Alignment::UpperLeft,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, {10, 30}, {440, 350}},
        {"two rows", C::FixedRowCount, 2, K::UpperLeft, A::Horizontal, Engine::Alignment::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, {10, 30}, {660, 240}},
        {"two columns filled upwards from the lower right", C::FixedColumnCount, 2, K::LowerRight, A::Vertical,
         Engine::Alignment::UpperLeft, {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}}, {10, 30}, {440, 350}},
        {"two columns in the middle", C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal,
         Engine::Alignment::MiddleCenter, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, {290, 355}, {440, 350}},
    };
    for (const Case& c : cases) {
        SceneObject* object = Create("Grid");
        object->Rect().SetSizeDelta({1000, 1000});
        auto* grid = object->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({200, 100});
        grid->SetSpacing({20, 10});
        grid->SetPadding({10, 10, 30, 0});
        grid->SetConstraint(c.constraint);
        if (c.count > 0)
            grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetChildAlignment(c.alignment);
        std::vector<SceneObject*> children;
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            children.push_back(Create("Cell", object));
        host->Step();
        const Engine::Rect box = object->Rect().WorldRect();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Engine::Rect cell = children[i]->Rect().WorldRect();
            // One column is 200 + 20 = 220 wide with its gap, and one row 100 + 10 = 110 high.
            const Vector2 expected = c.origin + Vector2{220.0f * static_cast<float>(c.cells[i].first),
                                                        110.0f * static_cast<float>(c.cells[i].second)};
            EXPECT_EQ(cell.Size(), Vector2(200, 100)) << c.name << ", child " << i;
            // World y grows upwards while the rows count downwards, so the vertical offset is
            // taken from the group's top edge to the cell's top edge.
            EXPECT_EQ(Vector2(cell.x - box.x, box.Max().y - cell.Max().y), expected) << c.name << ", child " << i;
        }
        EXPECT_FLOAT_EQ(Engine::LayoutUtility::PreferredSize(*object, Engine::Axis::Horizontal), c.preferred.x) << c.name;
        EXPECT_FLOAT_EQ(Engine::LayoutUtility::PreferredSize(*object, Engine::Axis::Vertical), c.preferred.y) << c.name;
        scene->DestroyImmediate(object);
    }
}

// A flexible grid has to work out how many columns fit, and a cell width of zero gives that sum
// nothing to divide by. The children must still get usable positions.
TEST_F(GridLayoutTest, InactiveChildrenTakeNoCellAndACellOfNoSizeStaysFinite)
{
    SceneObject* object = Create("Grid");
    object->Rect().SetSizeDelta({500, 500});
    auto* grid = object->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({0, 0});
    SceneObject* first = Create("First", object);
    Create("Hidden", object)->SetActive(false);
    SceneObject* third = Create("Third", object);
    host->Step();
    // With no width and no spacing set, neighbours in a row fall on the same spot.
    EXPECT_EQ(first->Rect().WorldRect(), third->Rect().WorldRect()) << "one row of zero-wide cells";
    grid->SetCellSize({100, 100});
    host->Step();
    // The third child is one cell away from the first, 100 and not 200, because the hidden child
    // between them is passed over.
    EXPECT_FLOAT_EQ(third->Rect().WorldRect().x - first->Rect().WorldRect().x, 100);
}

TEST_F(GridLayoutTest, AShrinkingGridKeepsItsCellsShapeAndTakesTheColumnsThatLeaveThemLargest)
{
    // The group's size and child count, then the column count and the side of the square cells
    // expected after shrinking from 300.
    struct Case {
        const char* name;
        Vector2 group;
        GridLayoutGroup::Constraint constraint;
        int children;
        int columns;
        float cell;
    };
    using C = GridLayoutGroup::Constraint;
    // Gaps are 20. Six in 1000 x 600 as three columns allow (1000 - 40) / 3 = 320 across and (600
    // - 20) / 2 = 290 down, so the side is 290. Two columns would give 560 / 3, about 187, and
    // four would give 235. The tall group is the same sum turned round. Two cells need just 620 x
    // 300, so they stay at 300. With two columns fixed, the three rows hold the side to 560 / 3.
    const Case cases[] = {
        {"six in a wide group: two rows of three", {1000, 600}, C::Flexible, 6, 3, 290},
        {"six in a tall group: three rows of two", {600, 1000}, C::Flexible, 6, 2, 290},
        {"two that fit keep their size", {1000, 600}, C::Flexible, 2, 2, 300},
        {"two columns asked for: the cells shrink to the three rows", {1000, 600}, C::FixedColumnCount, 6, 2, 560.0f / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = Create("Grid");
        object->Rect().SetSizeDelta(c.group);
        auto* grid = object->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({300, 300});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(c.constraint);
        // Set for the flexible cases too, where it has no say: the first case still ends up with
        // three columns.
        grid->SetConstraintCount(2);
        grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
        grid->SetShrinksToFit(true);
        std::vector<SceneObject*> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(Create("Cell", object));
        host->Step();
        const Engine::Rect box = object->Rect().WorldRect();
        for (SceneObject* child : children) {
            const Engine::Rect cell = child->Rect().WorldRect();
            EXPECT_NEAR(cell.width, c.cell, 0.01f);
            EXPECT_NEAR(cell.height, c.cell, 0.01f);
            EXPECT_TRUE(cell.x >= box.x - 0.01f && cell.Max().x <= box.Max().x + 0.01f && cell.y >= box.y - 0.01f &&
                        cell.Max().y <= box.Max().y + 0.01f);
        }
        // The child at index columns opens the second row, so it shares the first child's x. The
        // two-child case has no such child, and reading it would run past the end of the vector.
        if (c.children > c.columns) {
            EXPECT_FLOAT_EQ(children[static_cast<std::size_t>(c.columns)]->Rect().WorldRect().x, children[0]->Rect().WorldRect().x)
                << "a new row after " << c.columns << " columns";
        }
        // The last child of the first row must stand to the right of the first. A single column
        // would pass the check above, since all its children share one x, but it fails here.
        EXPECT_GT(children[static_cast<std::size_t>(c.columns) - 1]->Rect().WorldRect().x, children[0]->Rect().WorldRect().x);
        scene->DestroyImmediate(object);
    }
}

class AspectRatioFitterTest : public Testing::SceneTest {};

// The ratio is width divided by height, and the child starts at 300 x 400.
TEST_F(AspectRatioFitterTest, EachModeSizesTheRectangle)
{
    struct Case {
        AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 parent;
        Vector2 expected;
    };
    using M = AspectRatioFitter::AspectMode;
    // None keeps 300 x 400. Width control gives 300 / 2 = 150 high, and height control 400 * 0.5 =
    // 200 wide. Fitting takes the largest size inside the parent: ratio 4 in 1000 x 500 is bound
    // by the width, hence 1000 x 250. Enveloping takes the smallest size that covers it: ratio 1
    // over 400 x 800 needs 800 x 800.
    const Case cases[] = {
        {M::None, 2, {1000, 500}, {300, 400}},
        {M::WidthControlsHeight, 2, {1000, 500}, {300, 150}},
        {M::HeightControlsWidth, 0.5f, {1000, 500}, {200, 400}},
        {M::FitInParent, 1, {1000, 500}, {500, 500}},
        {M::FitInParent, 4, {1000, 500}, {1000, 250}},
        {M::EnvelopeParent, 1, {1000, 500}, {1000, 1000}},
        {M::EnvelopeParent, 1, {400, 800}, {800, 800}},
    };
    for (const Case& c : cases) {
        SceneObject* parent = Create("Parent");
        parent->Rect().SetSizeDelta(c.parent);
        SceneObject* child = Create("Child", parent);
        child->Rect().SetSizeDelta({300, 400});
        auto* fitter = child->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        host->Step();
        const Engine::Rect box = child->Rect().WorldRect();
        EXPECT_EQ(box.Size(), c.expected) << static_cast<int>(c.mode) << " at " << c.ratio;
        // Only the two modes that work from the parent are checked for being centred on it.
        if (c.mode == M::FitInParent || c.mode == M::EnvelopeParent) {
            EXPECT_EQ(box.Center(), parent->Rect().WorldRect().Center()) << static_cast<int>(c.mode);
        }
        scene->DestroyImmediate(parent);
    }
}

TEST_F(AspectRatioFitterTest, AFitterFollowsItsParentsNewSize)
{
    SceneObject* parent = Create("Parent");
    parent->Rect().SetSizeDelta({1000, 500});
    SceneObject* child = Create("Child", parent);
    auto* fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // The first step settles the child in the old size, so the second has to react to a change and
    // not just lay out a new object. No ratio is set here; the square result in 400 x 800 shows
    // that it starts at 1.
    host->Step();
    parent->Rect().SetSizeDelta({400, 800});
    host->Step();
    EXPECT_EQ(child->Rect().Size(), Vector2(400, 400));
}

} // namespace
