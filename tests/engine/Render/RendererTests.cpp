/*
 * Checks painting from both ends: how often a graphic's Paint runs, and which colours reach the
 * picture. Each test builds objects on the fixture's canvas, steps the host one frame so that they
 * are painted, then reads counters or takes a screenshot through Picture. Pixels are given as
 * offsets from 540, 960, the middle of the picture, with y counted downwards.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Render/Painter.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/Mask.h"
#include "tests/support/SceneTest.h"

namespace {

// A graphic that only counts how often it is painted.
class CountingGraphic : public Engine::Graphic {
public:
    int paints = 0;
    void Paint(Engine::Painter&) override { ++paints; }
};

class RendererTest : public Testing::SceneTest {
protected:
    QImage Picture()
    {
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-renderer.png")).string();
        // EXPECT, not ASSERT: a fatal assertion returns void, which a method returning a picture
        // can't do.
        EXPECT_TRUE(host->Screenshot(path));
        QImage picture(QString::fromStdString(path));
        std::filesystem::remove(path);
        return picture;
    }
};

TEST_F(RendererTest, AGraphicWhollyOutsideItsMaskOrTheScreenIsNotPaintedAndTheMaskStillClips)
{
    canvas->SetClearColor(Engine::Color::White());
    Engine::SceneObject* view = Create("View");
    view->Rect().SetSizeDelta({400, 400});
    view->AddComponent<Engine::Mask>();
    view->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#F7F2E8"));
    auto place = [&](const char* name, Engine::Vector2 position, Engine::SceneObject* parent) {
        Engine::SceneObject* object = Create(name, parent);
        object->Rect().SetSizeDelta({200, 200});
        object->Rect().SetAnchoredPosition(position);
        return object;
    };
    auto* inside = place("Inside", {0, 0}, view)->AddComponent<CountingGraphic>();
    // The view ends 200 units below its centre and this square begins at 500, so the mask hides
    // all of it.
    auto* below = place("Below", {0, -600}, view)->AddComponent<CountingGraphic>();
    // Outside the view, so only the screen's edge can rule it out.
    auto* offScreen = place("OffScreen", {0, 3000}, nullptr)->AddComponent<CountingGraphic>();
    // Half in the view: painted, and cut at the view's edge.
    Engine::SceneObject* across = place("Across", {200, 0}, view);
    across->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#3F7CEB"));
    host->Step();

    // Read before Picture is called, so a paint made for the screenshot could not add to the
    // counts.
    EXPECT_EQ(inside->paints, 1);
    EXPECT_EQ(below->paints, 0);
    EXPECT_EQ(offScreen->paints, 0);
    const QImage picture = Picture();
    // The block spans 100 to 300 from the centre and the view ends at 200: 150 is kept, 250 is
    // cut.
    EXPECT_EQ(picture.pixelColor(540 + 150, 960), QColor("#3F7CEB")) << "the part in the view";
    EXPECT_EQ(picture.pixelColor(540 + 250, 960), QColor(Qt::white)) << "the part past the view's edge";
}

TEST_F(RendererTest, ShapesOfTheSameLookShareOnePictureAndEachKeepsItsOwnColour)
{
    canvas->SetClearColor(Engine::Color::White());
    // The third tile differs in colour alone, so a shared picture with its colour baked in would
    // show there.
    const char* colours[] = {"#3BB273", "#3BB273", "#F5A524"};
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* tile = Create("Tile" + std::to_string(i));
        tile->Rect().SetSizeDelta({159, 120});
        tile->Rect().SetAnchoredPosition({-300.0f + 300 * i, 0});
        auto* image = tile->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color::FromHex(colours[i]));
        // The last tile's right and top edges lie at 919.5 and 900. The pixel checked at 919, 901
        // is about 33 from the centre of the corner's arc, so a radius of 24 leaves it bare.
        image->SetCornerRadius(24);
    }
    host->Step();
    const QImage picture = Picture();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(picture.pixelColor(540 - 300 + 300 * i, 960), QColor(colours[i])) << i;
    // The rounded corner of the last tile leaves the background.
    EXPECT_EQ(picture.pixelColor(540 + 300 + 79, 960 - 59), QColor(Qt::white));
}

} // namespace
