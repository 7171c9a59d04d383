/*
 * Compares what the renderer draws with pictures painted here directly with QPainter, pixel for
 * pixel, and watches how much PictureStore keeps meanwhile. A test sets up graphics on the
 * fixture's canvas, host->Step() draws a frame, and the renderer's image is then held against
 * ShapePicture copied onto a cleared canvas by CopiedAt. The later tests use cards to check that
 * equal graphics share pictures and that hidden ones release theirs. The store is shared by
 * everything drawn, so its count and bytes are compared with values read earlier or with a
 * picture's size.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Render/PictureStore.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/RedrawCheck.h"
#include "tests/support/SceneTest.h"

namespace {

class PictureTest : public Testing::SceneTest {
protected:
    // A plain shape's picture as the painter made it before drawing it: at the canvas's scale,
    // the fill opaque (or none), the outline #3F7CEB.
    QImage ShapePicture(Engine::Vector2 size, float radius, float outline, const Engine::Color& colour, bool filled = true) const
    {
        const float s = canvas->ScaleFactor();
        // Sides are rounded to whole device pixels and are at least one. At scale 0.5 a shape of
        // 159 x 121 units measures 79.5 x 60.5 and gets a picture of 80 x 61.
        QImage picture(QSize(std::max(1, static_cast<int>(std::lround(size.x * s))), std::max(1, static_cast<int>(std::lround(size.y * s)))),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter shape(&picture);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.scale(s, s);
        // A pen draws half its width on either side of the path, so the path is moved in by half
        // the outline to keep the stroke inside the picture. With an outline of 4, a 960 x 140
        // field has its path 2 units in, 956 x 136.
        const QRectF inside = QRectF(0, 0, size.x, size.y).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
        // A radius can be at most half the shorter side of the inset rectangle. The circle of 200
        // x 200 with radius 100 is exactly at that limit.
        const float rounded = std::min<float>(radius, static_cast<float>(std::min(inside.width(), inside.height()) / 2));
        // The fill is painted opaque here whatever the colour's alpha. CopiedAt applies the
        // opacity once, to the finished picture.
        if (filled)
            shape.setBrush(QColor::fromRgbF(colour.r, colour.g, colour.b, 1));
        shape.setPen(outline > 0 ? QPen(QColor("#3F7CEB"), outline) : QPen(Qt::NoPen));
        if (rounded > 0)
            shape.drawRoundedRect(inside, rounded, rounded);
        else
            shape.drawRect(inside);
        return picture;
    }
    // The canvas cleared to #202020 with a graphic's picture copied at its place, as the painter
    // drew graphics from their pictures.
    QImage CopiedAt(const QImage& picture, Engine::Vector2 topLeft, float opacity) const
    {
        const float s = canvas->ScaleFactor();
        QImage expected(canvas->PixelWidth(), canvas->PixelHeight(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor("#202020"));
        QPainter onto(&expected);
        onto.setOpacity(opacity);
        // The picture lands on whole pixels: at scale 0.5 the corner (30.5, 100.25) becomes
        // (15.25, 50.125) and is rounded to (15, 50).
        onto.drawImage(QPointF(std::round(topLeft.x * s), std::round(topLeft.y * s)), picture);
        return expected;
    }
    // A card: a rounded panel with a title and a tinted picture.
    Engine::SceneObject* Card(const std::string& name, Engine::SceneObject* parent, float top)
    {
        Engine::SceneObject* card = Place(Create(name, parent), {60, top}, {960, 120});
        auto* back = card->AddComponent<Engine::Image>();
        back->SetColor(Engine::Color::FromHex("#FFFFFF"));
        back->SetCornerRadius(36);
        Place(Create("Title", card), {140, 20}, {700, 80})->AddComponent<Engine::Label>()->SetText("Class of the sunflowers");
        auto* icon = Place(Create("Icon", card), {20, 20}, {80, 80})->AddComponent<Engine::Image>();
        icon->SetSprite(Engine::Sprite::Load("Pictures/Icons/correct.svg"));
        icon->SetColor(Engine::Color::FromHex("#3BB273"));
        return card;
    }
};

// A plain opaque rectangle on whole device pixels keeps no picture: it is filled, with exactly the
// pixels its picture, drawn onto the canvas, gave.
TEST_F(PictureTest, APlainRectangleOnWholePixelsIsAFillWithItsPicturesPixels)
{
    struct Case {
        const char* name;
        int screenWidth;
        Engine::Vector2 topLeft;
        Engine::Vector2 size;
        const char* colour;
    };
    const Case cases[] = {
        {"the whole canvas at half scale", 540, {0, 0}, {1080, 1920}, "#F7F2E8"},
        {"the whole canvas at full scale", 1080, {0, 0}, {1080, 1920}, "#3F7CEB"},
        {"a band between pixels", 540, {30.5f, 100.25f}, {600, 300}, "#E5484D"},
        {"a card at full scale", 1080, {60, 333}, {960, 140}, "#81C784"},
    };
    for (const Case& c : cases) {
        // Multiplying before dividing keeps the whole number exact: 540 * 16 / 9 is 960, and 810
        // gives 1440.
        canvas->SetScreenSize(c.screenWidth, c.screenWidth * 16 / 9);
        canvas->SetClearColor(Engine::Color::FromHex("#202020"));
        Engine::SceneObject* object = Place(Create("Plain"), c.topLeft, c.size);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color::FromHex(c.colour));
        // Read after the image is set up but before the frame is drawn, so a picture made by
        // drawing would show in the count.
        const std::size_t kept = Engine::PictureStore::Count();
        host->Step();
        EXPECT_EQ(Engine::PictureStore::Count(), kept) << c.name << ": a picture was kept";

        // The picture the rectangle would have been drawn from, copied at its place.
        const QImage picture = ShapePicture(c.size, 0, 0, Engine::Color::FromHex(c.colour));
        // The whole canvas is compared, so a pixel drawn outside the rectangle fails as well as a
        // wrong one inside.
        EXPECT_TRUE(host->GetRenderer().GetImpl().image == CopiedAt(picture, c.topLeft, 1)) << c.name;
        // Removed at once so that the next case's frame holds only its own rectangle.
        scene->DestroyImmediate(object);
    }
}

// A shape with rounded corners draws with exactly the pixels its whole picture gave; opaque on
// whole pixels, it keeps only its corners.
TEST_F(PictureTest, ARoundedShapeDrawsWithItsPicturesPixels)
{
    struct Case {
        const char* name;
        int screenWidth;
        Engine::Vector2 topLeft;
        Engine::Vector2 size;
        float radius;
        float outline;
        const char* colour;
        // Whether the store should hold much less than the whole picture, which is so for opaque,
        // filled shapes without an outline whose edges fall on whole pixels.
        bool cornersOnly;
        bool filled = true;
    };
    // At three quarters the panel still lies on whole pixels: 60, 200, 960 and 1400 become 45,
    // 150, 720 and 1050. The chip starts at 15.25 pixels and does not. A radius of 37 at half
    // scale is 18.5 pixels, so there the corner's curve ends inside a pixel although the edges do
    // not.
    const Case cases[] = {
        {"a panel on whole pixels", 540, {60, 200}, {960, 1400}, 48, 0, "#FFFFFF", true},
        {"a button on whole pixels at full scale", 1080, {60, 333}, {960, 140}, 36, 0, "#3F7CEB", true},
        {"a panel on whole pixels at three quarters", 810, {60, 200}, {960, 1400}, 48, 0, "#FFFFFF", true},
        {"a card whose radius ends between pixels", 540, {60, 200}, {960, 300}, 37, 0, "#3F7CEB", true},
        {"a bar hardly taller than its corners", 1080, {60, 333}, {960, 76}, 36, 0, "#3F7CEB", true},
        {"a chip between pixels", 540, {30.5f, 100.25f}, {159, 121}, 24, 0, "#3BB273", false},
        {"a translucent card", 1080, {60, 333}, {960, 140}, 36, 0, "#3F7CEB80", false},
        {"an outlined field", 540, {60, 400}, {960, 140}, 36, 4, "#FFFFFF", false},
        {"a circle", 1080, {100, 100}, {200, 200}, 100, 0, "#F06292", false},
        {"a ring, its inside clear", 540, {51, 391}, {978, 158}, 45, 6, "#FFFFFF", false, false},
    };
    for (const Case& c : cases) {
        canvas->SetScreenSize(c.screenWidth, c.screenWidth * 16 / 9);
        canvas->SetClearColor(Engine::Color::FromHex("#202020"));
        Engine::SceneObject* object = Place(Create("Shape"), c.topLeft, c.size);
        auto* image = object->AddComponent<Engine::Image>();
        const Engine::Color colour = Engine::Color::FromHex(c.colour);
        image->SetColor(colour);
        image->SetCornerRadius(c.radius);
        image->SetOutline(c.outline, Engine::Color::FromHex("#3F7CEB"));
        image->SetFillCenter(c.filled);
        host->Step();

        // The whole picture of the shape, copied at its place with the colour's opacity.
        const QImage picture = ShapePicture(c.size, c.radius, c.outline, colour, c.filled);
        EXPECT_TRUE(host->GetRenderer().GetImpl().image == CopiedAt(picture, c.topLeft, colour.a)) << c.name;
        // Tested both ways: corners alone must stay under a quarter of the whole picture, and the
        // other shapes must not. The first panel is 480 x 700 pixels at four bytes each, 1,344,000
        // bytes, so its limit is 336,000, while four corners of 24 x 24 pixels come to 9,216.
        EXPECT_EQ(Engine::PictureStore::Bytes() < static_cast<std::size_t>(picture.sizeInBytes()) / 4, c.cornersOnly) << c.name;
        scene->DestroyImmediate(object);
    }
}

TEST_F(PictureTest, EqualShapesAndTextsShareOnePicture)
{
    Card("First", nullptr, 100);
    host->Step();
    // The pictures after one card are the measure for the rest, whatever number a card needs.
    const std::size_t one = Engine::PictureStore::Count();
    for (int row = 1; row < 12; ++row)
        Card("Card" + std::to_string(row), nullptr, 100 + row * 140.0f);
    host->Step();
    EXPECT_EQ(Engine::PictureStore::Count(), one) << "eleven more equal cards, no more pictures";
    // Its panel and icon equal those of the other cards, so the new title accounts for the single
    // extra picture.
    Card("Other", nullptr, 1800)->FindChild("Title")->GetComponent<Engine::Label>()->SetText("Another class");
    host->Step();
    EXPECT_EQ(Engine::PictureStore::Count(), one + 1) << "another text is a picture of its own";
}

// What no longer shows holds no picture, and shows as before when it comes back.
TEST_F(PictureTest, AHiddenScreenHoldsNoPictures)
{
    canvas->SetScreenSize(540, 960);
    const std::size_t before = Engine::PictureStore::Bytes();
    Engine::SceneObject* screen = Place(Create("Screen"), {0, 0}, {1080, 1920});
    screen->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#F7F2E8"));
    auto* panel = Place(Create("Panel", screen), {0, 200}, {1080, 1400})->AddComponent<Engine::Image>();
    panel->SetColor(Engine::Color::FromHex("#3F7CEB"));
    panel->SetCornerRadius(48);
    for (int row = 0; row < 5; ++row)
        Card("Card" + std::to_string(row), screen, 300 + row * 250.0f)->FindChild("Title")->GetComponent<Engine::Label>()->SetText(
            "Row " + std::to_string(row));
    host->Step();
    EXPECT_GT(Engine::PictureStore::Bytes(), before);
    // QImage shares its pixels until one side is painted on, so this copy keeps the frame while
    // the renderer draws later ones.
    const QImage shown = host->GetRenderer().GetImpl().image;

    screen->SetActive(false);
    host->Step();
    // One frame after hiding is enough, and the bytes must return exactly to the earlier value,
    // not just fall.
    EXPECT_EQ(Engine::PictureStore::Bytes(), before);

    screen->SetActive(true);
    host->Step();
    EXPECT_TRUE(host->GetRenderer().GetImpl().image == shown);
    EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), *canvas, "shown again"));
}

} // namespace
