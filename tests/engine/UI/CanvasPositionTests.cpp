#include <gtest/gtest.h>

#include <string>

#include "tests/support/SceneTest.h"

namespace {

using Engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual.ToString() << " for " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual.ToString() << " for " << expected.ToString();
}

// The same screen at a phone's width, at half of it and at twice it: canvas units never change.
class CanvasPositionTest : public Testing::SceneTest, public ::testing::WithParamInterface<int> {
protected:
    CanvasPositionTest() { canvas->SetScreenSize(GetParam(), GetParam() * 16 / 9); }
    float Scale() const { return static_cast<float>(GetParam()) / 1080.0f; }
};

TEST_P(CanvasPositionTest, DevicePixelsBecomeCanvasPointsWithYUp)
{
    // What a pointer's input action reads: device pixels from the top-left corner, y down.
    ExpectNear(canvas->ScreenToCanvas({0, 0}), {0, 1920});
    ExpectNear(canvas->ScreenToCanvas({540 * Scale(), 1920 * Scale()}), {540, 0});
    ExpectNear(canvas->ScreenToCanvas(canvas->CanvasToScreen({123, 456})), {123, 456});
}

TEST_P(CanvasPositionTest, ARectangleIsPlacedAndReadAtCanvasPointsWhateverItsParents)
{
    Engine::SceneObject* panel = Create("Panel");
    panel->Rect().SetAnchors({0, 0}, {0, 0});
    panel->Rect().SetSizeDelta({400, 400});
    panel->Rect().SetAnchoredPosition({300, 800});
    panel->Rect().SetLocalScale({0.5f, 0.5f});
    panel->Rect().SetLocalRotation(90);
    Engine::SceneObject* card = Create("Card", panel);
    card->Rect().SetSizeDelta({200, 100});
    card->Rect().SetLocalScale({2, 2});

    ExpectNear(card->Rect().WorldPosition(), {300, 800});
    card->Rect().SetWorldPosition({350, 700});
    ExpectNear(card->Rect().WorldPosition(), {350, 700});
    // The parent turned a quarter and halved: 100 canvas units down are 200 of its units along x.
    ExpectNear(card->Rect().AnchoredPosition(), {-200, -100});

    // A point of the card's own frame, from its pivot: its top-right corner, turned with it.
    const Vector2 corner = card->Rect().WorldFromLocal().Map({200, 100});
    ExpectNear(card->Rect().WorldToLocal(corner), {100, 50});
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, CanvasPositionTest, ::testing::Values(1080, 540, 2160),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

} // namespace
