/*
 * Drives scroll views with simulated fingers, wheels and direct calls, and checks where their
 * content ends up. The fixture builds views whose content starts at the top-left corner, so the
 * content's anchored position is the measure throughout: y grows as the content moves up, and x
 * falls as it moves left. A gesture goes in through the host, frames are stepped to let coasting
 * or springing run, and the position is read again. Tests that loop over cases destroy their view
 * at the end of a pass, because the next one is built in the same place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Mask.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::SceneObject;
using Engine::ScrollRect;
using Engine::Vector2;

class ScrollRectTest : public Testing::SceneTest {
protected:
    // A masked view of the given size at the centre of its parent, scrolling a content of
    // contentSize laid from the view's top-left corner.
    ScrollRect* MakeView(const std::string& name, SceneObject* parent, Vector2 size, Vector2 contentSize,
                         bool horizontal, bool vertical)
    {
        SceneObject* view = Create(name, parent);
        view->Rect().SetSizeDelta(size);
        view->AddComponent<Engine::Image>();
        view->AddComponent<Engine::Mask>();
        SceneObject* content = Create(name + " Content", view);
        // Anchor and pivot both at the top-left corner make an anchored position of (0, 0) mean
        // that the content's corner lies on the view's. The expected positions in the tests rest
        // on this.
        content->Rect().SetAnchors({0, 1}, {0, 1});
        content->Rect().SetPivot({0, 1});
        content->Rect().SetSizeDelta(contentSize);
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        return scroll;
    }
    // A vertical page with a horizontal row of cards in it, laid out.
    std::pair<ScrollRect*, ScrollRect*> MakePageWithRow(bool rowRoutesCrossAxis)
    {
        ScrollRect* page = MakeView("Page", nullptr, {1000, 1600}, {1000, 5000}, false, true);
        ScrollRect* row = MakeView("Row", page->Content(), {1000, 300}, {4000, 300}, true, false);
        // Anchored to the top edge of the page's content, the row is carried along when the page
        // scrolls. At y -800 its centre lies halfway down the 1600-unit page view.
        row->Object().Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
        row->Object().Rect().SetAnchoredPosition({500, -800});
        row->SetRoutesCrossAxisDrags(rowRoutesCrossAxis);
        // The frame has to run before callers ask for the row's centre, which depends on the new
        // anchors.
        host->Step();
        return {page, row};
    }
    static Vector2 Position(const ScrollRect* scroll) { return scroll->Content()->Rect().AnchoredPosition(); }

    // The canvas centre, where a view created without a parent stands, so a press here lands on
    // it.
    const Vector2 center{540, 960};
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndAFlickCoastsThenStops)
{
    ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
    host->PressAt(center);
    host->MoveTo(center + Vector2{0, 30}); // the drag begins here, past the threshold
    host->MoveTo(center + Vector2{0, 130});
    host->MoveTo(center + Vector2{0, 230});
    // Travel counts from where the drag began, not from the press: 230 - 30 = 200. The content can
    // move by 4000 - 800 = 3200, so neither end interferes.
    EXPECT_FLOAT_EQ(Position(scroll).y, 200) << "the content follows the finger";
    EXPECT_FLOAT_EQ(Position(scroll).x, 0);
    host->ReleaseAt(center + Vector2{0, 230});
    const float released = Position(scroll).y;
    host->Step(5);
    EXPECT_GT(Position(scroll).y, released + 50) << "it goes on after the release";
    // Coasting has no fixed length here, so the test waits for zero velocity and then checks that
    // five more frames change nothing.
    ASSERT_TRUE(host->StepUntil([&] { return scroll->Velocity() == Vector2{}; }));
    const float rest = Position(scroll).y;
    host->Step(5);
    EXPECT_FLOAT_EQ(Position(scroll).y, rest);
}

TEST_F(ScrollRectTest, StopMovementEndsTheCoasting)
{
    ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
    host->Drag(center, center + Vector2{0, 400}, 4);
    // Without this check the test would also pass if the drag had left no speed to stop.
    ASSERT_NE(scroll->Velocity(), Vector2{});
    scroll->StopMovement();
    const float stopped = Position(scroll).y;
    host->Step(3);
    EXPECT_FLOAT_EQ(Position(scroll).y, stopped);
}

TEST_F(ScrollRectTest, PulledPastTheEndTheContentStretchesOrStopsAndComesBack)
{
    struct Case {
        ScrollRect::MovementType type;
        bool moves;
    };
    for (const Case& c : {Case{ScrollRect::MovementType::Elastic, true}, Case{ScrollRect::MovementType::Clamped, false}}) {
        ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
        scroll->SetMovementType(c.type);
        // Pulled down at the top: 400 units of finger travel past the threshold.
        host->PressAt(center);
        host->MoveTo(center - Vector2{0, 30});
        host->MoveTo(center - Vector2{0, 430});
        // At the top the position is 0 and a downward pull makes it negative, so the sign is
        // turned to give the stretch as a positive length.
        const float pulled = -Position(scroll).y;
        if (c.moves) {
            EXPECT_GT(pulled, 50);
            EXPECT_LT(pulled, 400) << "with resistance";
        } else {
            EXPECT_FLOAT_EQ(pulled, 0);
        }
        host->ReleaseAt(center - Vector2{0, 430});
        // One second is the time allowed for the spring to bring the elastic content home. The
        // clamped content never left 0 and passes the same check.
        host->StepSeconds(1);
        EXPECT_NEAR(Position(scroll).y, 0, 0.5f);
        // Destroyed at once, so that the next case's view does not share the centre with this one.
        scene->DestroyImmediate(&scroll->Object());
    }
}

TEST_F(ScrollRectTest, ADragAcrossTheAxisOfAnInnerViewScrollsTheNearestViewThatScrollsThatWay)
{
    // Of the expected moves, the page's y and the row's x are compared; the other two components
    // are there for completeness.
    struct Case {
        const char* name;
        bool routes;
        Vector2 drag;
        Vector2 outerMoved;
        Vector2 innerMoved;
    };
    const Case cases[] = {
        {"mostly vertical: the page", true, {-60, 300}, {0, 300}, {0, 0}},
        {"mostly horizontal: the row", true, {-300, 60}, {0, 0}, {-300, 0}},
        {"no routing: the row keeps the vertical drag", false, {-60, 300}, {0, 0}, {-60, 0}},
    };
    for (const Case& c : cases) {
        auto [page, row] = MakePageWithRow(c.routes);
        const Vector2 start = host->CenterOf(row->Object());
        // Just past the threshold in the drag's direction, where the drag begins, then the drag.
        const Vector2 begin = start + c.drag * (21.0f / c.drag.Length());
        host->PressAt(start);
        host->MoveTo(begin);
        host->MoveTo(begin + c.drag);
        EXPECT_NEAR(Position(page).y, c.outerMoved.y, 1) << c.name;
        EXPECT_NEAR(Position(row).x, c.innerMoved.x, 1) << c.name;
        // True in the first case alone: the second drag runs along the row's own axis, and the
        // third row does not route.
        EXPECT_EQ(row->IsRoutingDrag(), c.routes && c.outerMoved.y != 0) << c.name;
        host->ReleaseAt(begin + c.drag);
        // The release must end both halves of a routed drag, the row's routing and the page's
        // dragging.
        EXPECT_FALSE(row->IsRoutingDrag()) << c.name;
        EXPECT_FALSE(page->IsDragging()) << c.name;
        scene->DestroyImmediate(&page->Object());
    }
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomOrLeftEndToTheTopOrRightEnd)
{
    ScrollRect* scroll = MakeView("Grid", nullptr, {600, 800}, {1800, 2800}, true, true);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(Position(scroll).x, 0);
    EXPECT_FLOAT_EQ(Position(scroll).y, 0) << "the top-left corner";
    scroll->SetNormalizedPosition({1, 0});
    // The far ends are content size less view size: 1800 - 600 = 1200 to the left and 2800 - 800 =
    // 2000 up.
    EXPECT_FLOAT_EQ(Position(scroll).x, -1200);
    EXPECT_FLOAT_EQ(Position(scroll).y, 2000);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // Vertical values count from the bottom, so 0.25 leaves three quarters of the range above the
    // view: 0.75 * 2000 = 1500. The horizontal value set before must survive this.
    EXPECT_FLOAT_EQ(Position(scroll).y, 1500);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
    // A content shorter than the view rests at its pivot's end, the top.
    scroll->Content()->Rect().SetSizeDelta({1800, 300});
    // The content still stands at 1500 when it shrinks, so it needs frames to settle back.
    host->StepSeconds(1);
    EXPECT_NEAR(Position(scroll).y, 0, 0.5f);
}

TEST_F(ScrollRectTest, WhatLiesBeyondEachEdgeIsMeasuredOnTheAxesTheViewScrolls)
{
    ScrollRect* scroll = MakeView("Grid", nullptr, {600, 800}, {1800, 2800}, true, true);
    // Whole units: a view at rest may stand a hair's breadth from its end.
    auto beyond = [&] {
        const ScrollRect::Beyond b = scroll->HiddenBeyond();
        return std::vector<float>{std::round(b.left), std::round(b.right), std::round(b.bottom), std::round(b.top)};
    };
    EXPECT_EQ(beyond(), (std::vector<float>{0, 1200, 2000, 0})) << "at the top-left corner";
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    // Half of each range lies on either side: 1200 / 2 = 600 across and 2000 / 2 = 1000 up and
    // down.
    EXPECT_EQ(beyond(), (std::vector<float>{600, 600, 1000, 1000}));
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(beyond(), (std::vector<float>{1200, 0, 0, 2000}));
    // The content is still shifted by 1200 here, so the zero on the left comes from the axis being
    // off and not from the position.
    scroll->SetHorizontal(false);
    EXPECT_EQ(beyond(), (std::vector<float>{0, 0, 0, 2000})) << "nothing across an axis it does not scroll";
    scroll->Content()->Rect().SetSizeDelta({1800, 300});
    host->StepSeconds(1);
    EXPECT_EQ(beyond(), (std::vector<float>{0, 0, 0, 0})) << "a content shorter than the view";
}

TEST_F(ScrollRectTest, EveryMoveOfTheContentIsReportedSoThatAFollowerKeepsUp)
{
    ScrollRect* scroll = MakeView("Grid", nullptr, {600, 800}, {1800, 2800}, true, true);
    SceneObject* follower = Create("Names");
    int reports = 0;
    // Starts outside the 0 to 1 range, so that a report that never came cannot pass for a real
    // position.
    Vector2 last{-1, -1};
    auto follow = scroll->OnValueChanged.Subscribe([&](Vector2 normalized) {
        ++reports;
        last = normalized;
        // The position is read inside the callback, so the content must have moved before the
        // report goes out. A report sent earlier would leave the follower one move behind.
        follower->Rect().SetAnchoredPosition({0, Position(scroll).y});
    });
    host->Step(3);
    EXPECT_EQ(reports, 0) << "content at rest reports nothing";

    host->Drag(center, center + Vector2{-100, 300}, 4);
    EXPECT_GT(reports, 0);
    ASSERT_TRUE(host->StepUntil([&] { return scroll->Velocity() == Vector2{}; }));
    EXPECT_FLOAT_EQ(follower->Rect().AnchoredPosition().y, Position(scroll).y) << "coasting is followed to its end";
    EXPECT_FLOAT_EQ(last.y, scroll->VerticalNormalizedPosition());

    scroll->SetVerticalNormalizedPosition(1);
    // No frame is stepped after the call, so a position set from code has to be reported
    // immediately.
    EXPECT_FLOAT_EQ(last.y, 1);
    EXPECT_FLOAT_EQ(follower->Rect().AnchoredPosition().y, 0);
    const int before = reports;
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(reports, before) << "a position it already has is no move";
}

TEST_F(ScrollRectTest, AButtonInTheContentIsClickedByATapButNotByADrag)
{
    ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
    SceneObject* item = Create("Item", scroll->Content());
    // Anchored across the content's top edge with a width delta of 0, the item is as wide as the
    // content, 600 units, and 400 high.
    item->Rect().SetAnchors({0, 1}, {1, 1});
    item->Rect().SetPivot({0.5f, 1});
    item->Rect().SetSizeDelta({0, 400});
    item->AddComponent<Engine::Image>();
    int clicks = 0;
    auto subscription = item->AddComponent<Engine::Button>()->OnClick.Subscribe([&] { ++clicks; });
    host->Step();
    host->Tap(*item);
    EXPECT_EQ(clicks, 1);
    // The content follows the finger, so the release still comes over the item. What withholds the
    // click is the drag, and the position check below proves that the gesture did scroll.
    host->Drag(host->CenterOf(*item), host->CenterOf(*item) + Vector2{0, 150}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Position(scroll).y, 100);
}

TEST_F(ScrollRectTest, TheWheelStepsTheContentAndATouchpadFlickCoastsOn)
{
    // A fixed frame length ties the frame counts below to known times: five frames are about 0.083
    // seconds.
    host->SetFrameSeconds(1.0f / 60);
    struct Case {
        const char* name;
        bool continuous;
        bool coasts;
    };
    for (const Case& c : {Case{"wheel notches", false, false}, Case{"touchpad fingers", true, true}}) {
        ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
        for (int i = 0; i < 3; ++i)
            host->ScrollAt(center, {0, 100}, c.continuous);
        EXPECT_FLOAT_EQ(Position(scroll).y, 300) << c.name << ": the content moves as asked";
        EXPECT_TRUE(scroll->IsWheelScrolling()) << c.name;
        // The gesture ends by timeout, since a wheel has no release. The extra 0.05 seconds are
        // three frames at this rate, enough to be clearly past the limit.
        host->StepSeconds(ScrollRect::WheelGestureEnd + 0.05f);
        EXPECT_FALSE(scroll->IsWheelScrolling()) << c.name;
        const float ended = Position(scroll).y;
        host->Step(5);
        // Both outcomes are held to the same bound: more than 5 units in five frames counts as
        // coasting.
        EXPECT_EQ(Position(scroll).y > ended + 5, c.coasts) << c.name;
        ASSERT_TRUE(host->StepUntil([&] { return scroll->Velocity() == Vector2{}; })) << c.name;
        scene->DestroyImmediate(&scroll->Object());
    }
}

TEST_F(ScrollRectTest, AWheelPastTheEndStretchesThenSpringsBackOrStops)
{
    host->SetFrameSeconds(1.0f / 60);
    struct Case {
        ScrollRect::MovementType type;
        bool stretches;
    };
    for (const Case& c : {Case{ScrollRect::MovementType::Elastic, true}, Case{ScrollRect::MovementType::Clamped, false}}) {
        ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
        scroll->SetMovementType(c.type);
        // Up at the top: 400 units asked past the end.
        for (int i = 0; i < 4; ++i)
            host->ScrollAt(center, {0, -100});
        const float pulled = -Position(scroll).y;
        if (c.stretches) {
            EXPECT_GT(pulled, 50);
            EXPECT_LT(pulled, 400) << "with resistance";
        } else {
            EXPECT_FLOAT_EQ(pulled, 0);
        }
        // Two frames, about 0.033 seconds, still count as part of the wheel gesture, so the
        // stretch must hold. The spring may act once the gesture has timed out, within the second
        // that follows.
        host->Step(2);
        EXPECT_FLOAT_EQ(-Position(scroll).y, pulled) << "no spring back while the wheel turns";
        host->StepSeconds(1);
        EXPECT_NEAR(Position(scroll).y, 0, 0.5f);
        scene->DestroyImmediate(&scroll->Object());
    }
}

TEST_F(ScrollRectTest, AWheelReachesTheViewUnderThePointerAndAcrossItsAxisTheViewAroundIt)
{
    struct Case {
        const char* name;
        bool routes;
        Vector2 delta;
        float pageMoved;
        float rowMoved;
    };
    // In the last case the sign changes with the axis: 150 moves a page's content up towards its
    // end, and the same step towards a row's end moves its content left, to -150.
    const Case cases[] = {
        {"vertical wheel over a routing row: the page", true, {0, 150}, 150, 0},
        {"horizontal scroll over the row: the row", true, {-150, 0}, 0, -150},
        {"vertical wheel over a row that keeps it: the row turns", false, {0, 150}, 0, -150},
    };
    for (const Case& c : cases) {
        auto [page, row] = MakePageWithRow(c.routes);
        host->ScrollAt(host->CenterOf(row->Object()), c.delta);
        EXPECT_NEAR(Position(page).y, c.pageMoved, 0.01f) << c.name;
        EXPECT_NEAR(Position(row).x, c.rowMoved, 0.01f) << c.name;
        scene->DestroyImmediate(&page->Object());
    }
}

TEST_F(ScrollRectTest, AWheelLeavesADraggedViewToTheFinger)
{
    ScrollRect* scroll = MakeView("List", nullptr, {600, 800}, {600, 4000}, false, true);
    host->PressAt(center);
    host->MoveTo(center + Vector2{0, 30});
    host->MoveTo(center + Vector2{0, 130});
    host->ScrollAt(center + Vector2{0, 130}, {0, 500});
    // The finger accounts for 130 - 30 = 100. Had the wheel been added, the position would be 600.
    EXPECT_FLOAT_EQ(Position(scroll).y, 100);
    host->ReleaseAt(center + Vector2{0, 130});
}

} // namespace
