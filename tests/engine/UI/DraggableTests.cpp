/*
 * Drags a card over a board and checks where it follows, where it ends up and which events are
 * raised. The fixture builds the board, card and drop box for each parameter and records events as
 * text, so that tests can compare their order too. Tests press, move and release through the host
 * in canvas units; OnBoard turns board points into these, so the same numbers hold at every scale.
 * The screen's width affects only the device pixels beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Vector2;

// A card on a board and a drop box, the board at a chosen scale, on a screen of a chosen width.
struct BoardCase {
    const char* name;
    int pixelWidth;
    float boardScale;
};

class DraggableTest : public Testing::SceneTest, public ::testing::WithParamInterface<BoardCase> {
protected:
    DraggableTest()
    {
        canvas->SetScreenSize(GetParam().pixelWidth, GetParam().pixelWidth * 16 / 9);
        board = Create("Board");
        board->Rect().SetAnchors({0, 0}, {0, 0});
        // With pivot and anchors at the canvas's origin, scaling leaves that corner in place, so
        // OnBoard needs only a multiplication: at 0.6 the card's 300, 600 becomes 180, 360.
        board->Rect().SetPivot({0, 0});
        board->Rect().SetSizeDelta({1080, 1920});
        board->Rect().SetLocalScale({GetParam().boardScale, GetParam().boardScale});
        card = Create("Card", board);
        card->Rect().SetAnchors({0, 0}, {0, 0});
        card->Rect().SetAnchoredPosition({300, 600});
        card->Rect().SetSizeDelta({200, 120});
        card->AddComponent<Engine::Image>();
        draggable = card->AddComponent<Engine::Draggable>();
        Engine::SceneObject* box = Create("Box", board);
        box->Rect().SetAnchors({0, 0}, {0, 0});
        box->Rect().SetAnchoredPosition({700, 1400});
        box->Rect().SetSizeDelta({300, 300});
        box->AddComponent<Engine::Image>();
        target = box->AddComponent<Engine::DropTarget>();
        subscriptions.push_back(target->OnDropped.Subscribe([this](Engine::Draggable& dropped) {
            events.push_back("box heard " + dropped.Object().Name());
        }));
        subscriptions.push_back(draggable->OnDragEnded.Subscribe([this](Engine::DropTarget* on) {
            // A null target means the card was released away from any drop target.
            events.push_back(on ? "ended on " + on->Object().Name() : "ended away");
        }));
        host->Step();
    }
    // A point of the board, in canvas units.
    Vector2 OnBoard(Vector2 point) const { return point * GetParam().boardScale; }
    Vector2 CardCentre() const { return card->Rect().WorldPosition(); }

    Engine::SceneObject* board = nullptr;
    Engine::SceneObject* card = nullptr;
    Engine::Draggable* draggable = nullptr;
    Engine::DropTarget* target = nullptr;
    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the list that the handlers write to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_P(DraggableTest, TheCardStaysUnderTheFingerAndGoesBackWhenReleasedAway)
{
    // Taken off its centre, as a finger takes a card.
    const Vector2 grip = OnBoard({300, 600}) + Vector2{30, -20};
    // Ends outside the box in each case. At 0.6 the finger stops at 460, 740, just under the box,
    // whose lower edge is at 750.
    const Vector2 to = grip + Vector2{250, 400};
    host->PressAt(grip);
    for (int i = 1; i <= 8; ++i) {
        const Vector2 finger = Vector2::Lerp(grip, to, static_cast<float>(i) / 8);
        host->MoveTo(finger);
        // The first moves may be too short to count as a drag. The assertion after the loop makes
        // sure that one did begin.
        if (draggable->IsDragged()) {
            // The finger took the card 30 right of its centre and 20 below it, and that distance
            // must hold all the way.
            EXPECT_NEAR(CardCentre().x, finger.x - 30, 0.01f);
            EXPECT_NEAR(CardCentre().y, finger.y + 20, 0.01f);
        }
    }
    ASSERT_TRUE(draggable->IsDragged());
    // While it is carried, the card lies under the pointer and would otherwise be hit instead of
    // the box beneath it.
    EXPECT_FALSE(card->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts()) << "the card lets the pointer through";
    host->ReleaseAt(to);

    EXPECT_EQ(events, (std::vector<std::string>{"ended away"}));
    EXPECT_NEAR(CardCentre().x, OnBoard({300, 600}).x, 0.01f);
    EXPECT_NEAR(CardCentre().y, OnBoard({300, 600}).y, 0.01f);
    EXPECT_TRUE(card->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_P(DraggableTest, ACardReleasedOverTheBoxIsDroppedThereAndStays)
{
    const Vector2 over = OnBoard({700, 1400});
    // Taken exactly at its centre, so the card's centre ends where the finger does, on the middle
    // of the box.
    host->Drag(OnBoard({300, 600}), over, 6);
    host->Step();
    // The box hears of the drop before the card reports the end of its drag.
    EXPECT_EQ(events, (std::vector<std::string>{"box heard Card", "ended on Box"}));
    EXPECT_NEAR(CardCentre().x, over.x, 0.01f);
    EXPECT_NEAR(CardCentre().y, over.y, 0.01f);
    EXPECT_TRUE(card->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_P(DraggableTest, ACardOnOneAxisKeepsTheOther)
{
    draggable->_horizontal = false;
    const Vector2 from = OnBoard({300, 600});
    host->PressAt(from);
    // Both moves go sideways as well, by 200 and then 240, and none of that may reach the card.
    host->MoveTo(from + Vector2{200, 150});
    host->MoveTo(from + Vector2{240, 300});
    EXPECT_NEAR(CardCentre().x, from.x, 0.01f);
    EXPECT_NEAR(CardCentre().y, from.y + 300, 0.01f);
    // Called with the finger still down; the release afterwards ends the press.
    draggable->ReturnToStart();
    EXPECT_NEAR(CardCentre().y, from.y, 0.01f);
    host->ReleaseAt(from + Vector2{240, 300});
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Scales, DraggableTest,
                         ::testing::Values(BoardCase{"Phone", 1080, 1}, BoardCase{"LargeScreen", 2160, 1},
                                           BoardCase{"SmallScreenShrunkBoard", 540, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
