/*
 * Checks how the canvas is fitted to screens of different shapes, and what shows beside it when
 * the screen is wider than the canvas. The first test goes through a table of screens and converts
 * points both ways between device pixels and canvas units. The margin test draws on a canvas
 * centred in a wide window and compares pixels on either side of its edges, once after the first
 * frame and once after a block has moved, then sends raycasts to both areas.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/UI/Image.h"
#include "tests/support/RedrawCheck.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Vector2;

class CanvasShapeTest : public Testing::SceneTest {};

// Screens of every shape: portrait ones are filled across their width as ever; wider ones than a
// tablet held upright get a tablet's canvas, as tall as the screen, centred.
TEST_F(CanvasShapeTest, EachScreenShapeGetsItsCanvas)
{
    struct Case {
        const char* name;
        int width;
        int height;
        float scale;
        Vector2 size;
        float left;
    };
    // Portrait scale is width / 1080. The wide screens use height / 1440 instead: 1000 / 1440
    // makes the canvas 750 pixels wide, and (1600 - 750) / 2 leaves 425 on the left. For the small
    // window half the rest is 206.25, and the area starts at the whole pixel 206.
    const Case cases[] = {
        {"a phone", 1080, 1920, 1, {1080, 1920}, 0},
        {"a tall phone", 1080, 2400, 1, {1080, 2400}, 0},
        {"a tablet held upright", 1536, 2048, 1536.0f / 1080, {1080, 1440}, 0},
        {"a desktop window", 1600, 1000, 1000.0f / 1440, {1080, 1440}, 425},
        {"a small wide window", 900, 650, 650.0f / 1440, {1080, 1440}, 206},
        {"a square window", 1000, 1000, 1000.0f / 1440, {1080, 1440}, 125},
    };
    for (const Case& c : cases) {
        canvas->SetScreenSize(c.width, c.height);
        // Hides the fixture's pointer of the same name, hence the this-> on the right; the checks
        // below need only const access.
        const Engine::Canvas& canvas = *this->canvas;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.name;
        EXPECT_NEAR(canvas.Size().x, c.size.x, 1e-2f) << c.name;
        EXPECT_NEAR(canvas.Size().y, c.size.y, 1e-2f) << c.name;
        EXPECT_NEAR(canvas.Object().Rect().Height(), c.size.y, 1e-2f) << c.name << ": the root's rectangle";
        const Engine::Rect area = canvas.PixelArea();
        EXPECT_FLOAT_EQ(area.x, c.left) << c.name;
        EXPECT_NEAR(area.width, c.size.x * c.scale, 1e-2f) << c.name;
        EXPECT_FLOAT_EQ(area.height, static_cast<float>(c.height)) << c.name;
        // Device pixels (y down) and canvas points (y up) at the canvas's corners and beside it.
        const float h = static_cast<float>(c.height);
        // The top-left corner, the bottom-right corner and a point halfway into the left margin.
        // In the desktop window that last one is pixel 212.5, 500, which reads as canvas point
        // -306, 720: points beside the canvas are not clamped to it. Without a margin it falls on
        // the left edge.
        for (const auto& [pixel, point] : {std::pair{Vector2{c.left, 0}, Vector2{0, c.size.y}},
                                           std::pair{Vector2{c.left + area.width, h}, Vector2{c.size.x, 0}},
                                           std::pair{Vector2{c.left / 2, h / 2}, Vector2{-c.left / 2 / c.scale, c.size.y / 2}}}) {
            const Vector2 read = canvas.ScreenToCanvas(pixel);
            EXPECT_NEAR(read.x, point.x, 1e-2f) << c.name << " at " << pixel.ToString();
            EXPECT_NEAR(read.y, point.y, 1e-2f) << c.name << " at " << pixel.ToString();
            const Vector2 back = canvas.CanvasToScreen(point);
            EXPECT_NEAR(back.x, pixel.x, 1e-2f) << c.name;
            EXPECT_NEAR(back.y, pixel.y, 1e-2f) << c.name;
        }
    }
}

class CanvasMarginTest : public Testing::SceneTest {
protected:
    CanvasMarginTest()
    {
        // The desktop window of the table above: the canvas covers pixel columns 425 to 1175.
        canvas->SetScreenSize(1600, 1000);
        // Differs from both colours drawn by the test, so a margin pixel can't be mistaken for the
        // page or the block.
        canvas->SetClearColor(Engine::Color::FromHex("#F7F2E8"));
    }
    QImage Picture()
    {
        const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-margins.png")).string();
        // Must not be an ASSERT, which would return without a picture.
        EXPECT_TRUE(host->Screenshot(path));
        QImage picture(QString::fromStdString(path));
        std::filesystem::remove(path);
        return picture;
    }
};

// Beside a canvas centred on a wide window is only the clear colour: nothing drawn on the canvas,
// not even a block reaching past its edge (a screen sliding in), shows there, whether the frame
// is drawn whole or only where it changed.
TEST_F(CanvasMarginTest, NothingShowsBesideTheCanvas)
{
    // Made before the block, which has to appear on top of it.
    Engine::SceneObject* page = Create("Page");
    page->Rect().Stretch();
    page->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#E5484D"));
    Engine::SceneObject* block = Place(Create("Block"), {900, 600}, {500, 200});
    block->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#3F7CEB"));
    host->Step();

    const Engine::Rect area = canvas->PixelArea();
    const int left = static_cast<int>(area.x);
    const int right = static_cast<int>(area.x + area.width);
    // Takes a fresh screenshot on each call, so the same checks serve both frames; the step's name
    // tells in a failure which one it was.
    auto check = [&](const std::string& step) {
        const QImage picture = Picture();
        // Canvas row 700 from the top, scaled to pixel row 486. The block covers it before and
        // after its move.
        const int blockRow = 700 * 1000 / 1440;
        // Near the top, through the block, and near the bottom. The columns checked stay two
        // pixels away from the edges, clear of any blending there.
        for (const int y : {5, blockRow, 995}) {
            EXPECT_EQ(picture.pixelColor(left - 2, y), QColor("#F7F2E8")) << step << ", left margin at " << y;
            EXPECT_EQ(picture.pixelColor(right + 2, y), QColor("#F7F2E8")) << step << ", right margin at " << y;
            EXPECT_EQ(picture.pixelColor(left + 2, y), QColor("#E5484D")) << step << ", the canvas at " << y;
        }
        EXPECT_EQ(picture.pixelColor(right - 2, blockRow), QColor("#3F7CEB")) << step << ": the block up to the edge";
        EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), *canvas, step));
    };
    check("drawn whole");
    // Moves the block while it still crosses the right edge, so a redraw of the changed part alone
    // also has something to cut there.
    block->Rect().SetAnchoredPosition({950, -650});
    host->Step();
    check("the block moved");

    // Pixel column 212 has a negative canvas x, where even the stretched page does not reach.
    EXPECT_EQ(Engine::EventSystem::Raycast(canvas->ScreenToCanvas({static_cast<float>(left) / 2, 500})), nullptr)
        << "a press beside the canvas reaches nothing";
    // The middle of the canvas, point 540, 720: the page is hit there, not the block.
    EXPECT_EQ(Engine::EventSystem::Raycast(canvas->ScreenToCanvas({800, 500})), page);
}

} // namespace
