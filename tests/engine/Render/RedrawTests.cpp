/*
 * Checks that drawing only what changed gives the same picture as drawing everything, and that
 * little is redrawn for a little change. The fixture builds one crowded canvas and draws it once,
 * so that each test starts from a finished frame. A test then makes a change and calls
 * host->Step(), after which it looks at the picture, at the changed region or at whether the frame
 * drew at all. Changes are made one after another on the same canvas, so each one starts from what
 * the previous ones left.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputFieldCaret.h"
#include "engine/UI/Label.h"
#include "engine/UI/Mask.h"
#include "engine/UI/RawImage.h"
#include "tests/support/RedrawCheck.h"
#include "tests/support/SceneTest.h"

namespace {

// Pixels of one colour with a lighter square in the middle, width x height.
std::vector<std::uint8_t> Pixels(int width, int height, std::uint8_t red)
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both bounds are exclusive and use whole-number division. At 16 x 12 the square
            // covers x 5 to 11 and y 4 to 8; at 8 x 6 it covers x 3 to 5 and y 2 to 3.
            const bool middle = x > width / 4 && x < 3 * width / 4 && y > height / 4 && y < 3 * height / 4;
            // Four bytes for each pixel, row by row: 8 x 6 pixels make 192 bytes. The square
            // differs only in green, and alpha is full throughout.
            rgba.insert(rgba.end(), {red, static_cast<std::uint8_t>(middle ? 220 : 40), 90, 255});
        }
    }
    return rgba;
}

// A canvas with a little of everything the painter draws, overlapping, at a scale that puts most
// edges between pixels: a full-canvas background, a translucent rounded panel with an outline,
// pictures (SVG, tinted, nine-sliced, partly filled), texts (one running past its rectangle), a
// masked list inside a mask, a faded group, a turned and a grown card, a texture with changing
// pixels and a text field's caret and selection.
class RedrawTest : public Testing::SceneTest {
protected:
    RedrawTest()
    {
        // Half of the 1080 x 1920 units, so a scale of 0.5. The panel's corner at (60.3, 1200.7)
        // then falls at (30.15, 600.35) pixels. Objects made later on the canvas lie in front of
        // earlier ones.
        canvas->SetScreenSize(540, 960);
        canvas->SetClearColor(Engine::Color::FromHex("#F7F2E8"));
        Place(Create("Background"), {0, 0}, {1080, 1920})->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#FFF8EE"));

        panel = Place(Create("Panel"), {60.3f, 1200.7f}, {700, 500})->AddComponent<Engine::Image>();
        panel->SetColor(Engine::Color::FromHex("#3F7CEBC0"));
        panel->SetCornerRadius(48);
        panel->SetOutline(4, Engine::Color::FromHex("#2E3440"));

        icon = Place(Create("Icon", &panel->Object()), {40.5f, 40.5f}, {180, 180})->AddComponent<Engine::Image>();
        icon->SetSprite(Engine::Sprite::Load("Pictures/Icons/correct.svg"));
        icon->SetPreserveAspect(true);
        auto* tinted = Place(Create("Tinted", &panel->Object()), {260, 40}, {200, 150})->AddComponent<Engine::Image>();
        tinted->SetSprite(Engine::Sprite::FromTexture(Engine::Texture::FromPixels(16, 12, Pixels(16, 12, 200))));
        tinted->SetColor(Engine::Color::FromHex("#FF8A65"));
        sliced = Place(Create("Sliced"), {500.25f, 900.5f}, {450, 161})->AddComponent<Engine::Image>();
        // Borders of 10 on each side of a 30 x 30 texture leave a middle of 10 x 10 to stretch.
        sliced->SetSprite(Engine::Sprite::FromTexture(Engine::Texture::FromPixels(30, 30, Pixels(30, 30, 30)), {10, 10, 10, 10}));
        sliced->SetType(Engine::Image::Type::Sliced);
        filled = Place(Create("Filled"), {820, 1500}, {200, 200})->AddComponent<Engine::Image>();
        filled->SetColor(Engine::Color::FromHex("#3BB273"));
        filled->SetType(Engine::Image::Type::Filled);
        filled->SetFillAmount(0.4f);

        title = Place(Create("Title", &panel->Object()), {40, 260}, {620, 90})->AddComponent<Engine::Label>();
        title->SetText("<b>Hello</b> there");
        title->SetFontSize(56);
        title->SetColor(Engine::Color::White());
        // The rectangle is 40 high and the font size 44, so even one line hardly fits. Centred
        // text of several lines runs out both above and below, and a redraw limited to the
        // rectangle would leave parts of the old text behind.
        overflowing = Place(Create("Overflowing"), {100, 1750}, {300, 40})->AddComponent<Engine::Label>();
        overflowing->SetText("A text much longer than its little rectangle, on three lines at least");
        overflowing->SetFontSize(44);
        overflowing->SetAlignment(Engine::Alignment::MiddleCenter);
        overflowing->SetColor(Engine::Color::FromHex("#2E3440"));

        // A list in a view in a view: the inner mask clips to the outer one.
        Engine::SceneObject* outer = Place(Create("Outer"), {40, 200}, {600, 600});
        outer->AddComponent<Engine::Mask>();
        outer->AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#FFFFFF"));
        // The outer view covers x 40 to 640 and y 200 to 800 of the canvas, the inner one x 140 to
        // 740 and y 100 to 700. Rows may show only where both overlap, x 140 to 640 and y 200 to
        // 700.
        Engine::SceneObject* inner = Place(Create("Inner", outer), {100, -100}, {600, 600});
        inner->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
        inner->AddComponent<Engine::Image>();
        content = Place(Create("Content", inner), {0, 0}, {600, 1200});
        for (int row = 0; row < 8; ++row) {
            // The step of 140.5 units is 70.25 pixels, so the rows meet the pixel grid at
            // different fractions.
            Engine::SceneObject* item = Place(Create("Row" + std::to_string(row), content), {10, 10 + row * 140.5f}, {560, 120});
            auto* back = item->AddComponent<Engine::Image>();
            back->SetColor(Engine::Color::FromHex(row % 2 ? "#4FC3F7" : "#FFD54F"));
            back->SetCornerRadius(36);
            auto* text = Place(Create("Text", item), {20, 20}, {500, 80})->AddComponent<Engine::Label>();
            text->SetText("Row " + std::to_string(row));
            text->SetColor(Engine::Color::FromHex("#2E3440"));
        }

        // The alpha covers the group's own image and the text below it, so a change of it must
        // redraw both.
        faded = Place(Create("Faded"), {700, 300}, {300, 300})->AddComponent<Engine::CanvasGroup>();
        faded->SetAlpha(0.6f);
        faded->Object().AddComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#BA68C8"));
        auto* fadedText = Place(Create("Text", &faded->Object()), {10, 10}, {280, 100})->AddComponent<Engine::Label>();
        fadedText->SetText("Faded");

        turned = Place(Create("Turned"), {700, 700}, {240, 160});
        turned->Rect().SetLocalRotation(12);
        auto* turnedBack = turned->AddComponent<Engine::Image>();
        turnedBack->SetColor(Engine::Color::FromHex("#F06292"));
        turnedBack->SetCornerRadius(24);
        Place(Create("Text", turned), {10, 10}, {220, 80})->AddComponent<Engine::Label>()->SetText("Turned");

        // The fixture keeps its own reference, so that a test can later give the texture on show
        // new pixels without touching the RawImage.
        video = Engine::Texture::FromPixels(8, 6, Pixels(8, 6, 100));
        Place(Create("Video"), {60, 1000}, {320, 180})->AddComponent<Engine::RawImage>()->SetTexture(video);

        caret = Place(Create("Caret"), {420, 1100}, {500, 60})->AddComponent<Engine::InputFieldCaret>();
        // Draws the first frame in full; without it the first change of a test would be mixed with
        // the drawing of the whole canvas.
        host->Step();
    }

    // The region the last frame redrew, in device pixels.
    QRegion Changed() const { return host->GetRenderer().GetImpl().changed; }
    Engine::SceneObject* Find(const std::string& path) const { return canvasObject->FindChild(path); }

    Engine::Image* panel = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* sliced = nullptr;
    Engine::Image* filled = nullptr;
    Engine::Label* title = nullptr;
    Engine::Label* overflowing = nullptr;
    Engine::SceneObject* content = nullptr;
    Engine::CanvasGroup* faded = nullptr;
    Engine::SceneObject* turned = nullptr;
    std::shared_ptr<Engine::Texture> video;
    Engine::InputFieldCaret* caret = nullptr;
};

TEST_F(RedrawTest, EveryChangeRedrawnOnlyWhereItShowsGivesTheWholePicture)
{
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The order matters: each change works on the state left by those before it, and "overflowing"
    // must not be used after the step that destroys its object. Anchored positions count upwards,
    // so the title placed 260 down has y -260, and -260.6 moves it 0.6 down, 0.3 of a pixel. The
    // nine-sliced picture shrinks to 17 x 13, less than its two borders of 10 together.
    const Step steps[] = {
        {"a text moves by a fraction of a unit", [&] { title->Rect().SetAnchoredPosition({40.3f, -260.6f}); }},
        {"a text gets longer", [&] { title->SetText("<b>Hello</b> there, and welcome back to the class"); }},
        {"a text overflowing its rectangle changes", [&] { overflowing->SetText("Short now"); }},
        {"and overflows again", [&] { overflowing->SetText("Long again, much longer than the rectangle it is in"); }},
        {"a translucent panel changes colour", [&] { panel->SetColor(Engine::Color::FromHex("#81C78480")); }},
        {"the caret shows", [&] { caret->SetShape({120, true, 0, 0, 6, 48}); }},
        {"the caret moves to the very edge", [&] { caret->SetShape({0, true, 0, 0, 6, 48}); }},
        {"a selection shows", [&] { caret->SetShape({0, false, 40, 300, 6, 48}); }},
        {"the caret hides", [&] { caret->SetShape({}); }},
        {"a group fades", [&] { faded->SetAlpha(0.25f); }},
        {"a group fades out", [&] { faded->SetAlpha(0); }},
        {"and back in", [&] { faded->SetAlpha(0.9f); }},
        {"the list scrolls inside its masks", [&] { content->Rect().SetAnchoredPosition({0, 133.7f}); }},
        {"the list scrolls past its end", [&] { content->Rect().SetAnchoredPosition({0, 900}); }},
        {"the inner view moves", [&] { Find("Outer/Inner")->Rect().SetAnchoredPosition({-80, 60}); }},
        {"a card turns", [&] { turned->Rect().SetLocalRotation(-21); }},
        {"a card grows", [&] { turned->Rect().SetLocalScale({1.37f, 1.37f}); }},
        {"a picture is filled further", [&] { filled->SetFillAmount(0.83f); }},
        {"a nine-sliced picture is tinted", [&] { sliced->SetColor(Engine::Color::FromHex("#FFD54F")); }},
        {"a nine-sliced picture shrinks", [&] { sliced->Object().Rect().SetSizeDelta({17, 13}); }},
        {"a texture gets new pixels", [&] { video->SetPixels(8, 6, Pixels(8, 6, 250)); }},
        {"a picture hides", [&] { icon->Object().SetActive(false); }},
        {"and shows again", [&] { icon->Object().SetActive(true); }},
        {"a graphic is switched off", [&] { panel->SetEnabled(false); }},
        {"and on", [&] { panel->SetEnabled(true); }},
        {"a card comes to the front", [&] { turned->SetAsLastSibling(); }},
        {"a panel goes to the back", [&] { panel->Object().SetSiblingIndex(1); }},
        {"an object goes", [&] { scene->DestroyImmediate(&overflowing->Object()); }},
        {"a new one comes where it was",
         [&] {
             // Has the rectangle of the text destroyed one step before, so leftovers of the old
             // text would show around the new one.
             auto* label = Place(Create("New"), {100, 1750}, {300, 40})->AddComponent<Engine::Label>();
             label->SetText("A new text in the same place");
         }},
        {"a picture moves off the canvas", [&] { sliced->Object().Rect().SetAnchoredPosition({1000, -1900}); }},
        {"the clear colour changes", [&] { canvas->SetClearColor(Engine::Color::FromHex("#E8F2F7")); }},
        {"the background goes", [&] { Find("Background")->SetActive(false); }},
        {"the canvas changes size", [&] { canvas->SetScreenSize(720, 1280); }},
        {"a text moves at the new size", [&] { title->Rect().SetAnchoredPosition({41, -262}); }},
    };
    for (const Step& step : steps) {
        step.change();
        host->Step();
        // Checked after every step, so that a wrong pixel is reported under the change that caused
        // it.
        EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), *canvas, step.name));
    }
}

// What a small change redraws stays near it: a caret's blink or one text is a few pixels of the
// picture, not all of it.
TEST_F(RedrawTest, ASmallChangeRedrawsOnlyNearIt)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        Engine::SceneObject* object;
        int largest; // pixels redrawn at most
    };
    // The caret's limit of 240 pixels is well below its object's rectangle, 500 x 60 units or 250
    // x 30 pixels, so redrawing that whole rectangle fails. The title's 620 x 90 units are 310 x
    // 45 pixels; its limit of 315 x 50 allows the full rectangle and a few pixels of edge. The
    // canvas has 518,400 pixels.
    const Case cases[] = {
        {"the caret blinks on", [&] { caret->SetShape({120, true, 0, 0, 6, 48}); }, &caret->Object(), 8 * 30},
        {"the caret blinks off", [&] { caret->SetShape({120, false, 0, 0, 6, 48}); }, &caret->Object(), 8 * 30},
        {"a text changes", [&] { title->SetText("Bye"); }, &title->Object(), 315 * 50},
    };
    for (const Case& c : cases) {
        c.change();
        host->Step();
        EXPECT_TRUE(host->LastFrameDrew()) << c.name;
        // The object's rectangle in device pixels, with its smoothed edges.
        const Engine::Rect world = c.object->Rect().WorldRect();
        // World coordinates grow upwards and screen pixels downwards, so the top left corner is
        // taken at y plus the height.
        const Engine::Vector2 topLeft = canvas->CanvasToScreen({world.x, world.y + world.height});
        const Engine::Vector2 bottomRight = canvas->CanvasToScreen({world.x + world.width, world.y});
        // toAlignedRect rounds outwards to whole pixels, and three more on each side leave room
        // for smoothed edges.
        const QRect near = QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y)).toAlignedRect().adjusted(-3, -3, 3, 3);
        // The bounding rectangle counts the space between separate patches too, so a stray patch
        // far from the object fails both checks.
        const QRect changed = Changed().boundingRect();
        EXPECT_TRUE(near.contains(changed)) << c.name << ": redrew " << changed.width() << " x " << changed.height() << " at "
                                            << changed.x() << ", " << changed.y();
        EXPECT_LE(changed.width() * changed.height(), c.largest) << c.name;
        EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), *canvas, c.name));
    }
}

TEST_F(RedrawTest, AChangeThatShowsNowhereDrawsNothing)
{
    Engine::SceneObject* hidden = Place(Create("Hidden"), {0, 0}, {100, 100});
    hidden->AddComponent<Engine::Image>();
    hidden->SetActive(false);
    // Lets the scene settle with the hidden object in it, so that the first case's frame has only
    // the move to answer for.
    host->Step();
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a hidden picture moves", [&] { hidden->Rect().SetAnchoredPosition({300, -300}); }},
        {"an empty object moves", [&] { Create("Empty")->Rect().SetAnchoredPosition({10, 10}); }},
        {"a list row scrolled out of its view changes colour",
         [&] {
             // The scroll itself shows, so it gets a frame of its own here. Row0 then lies at y
             // -790 to -670, far above the view's top edge at 200, and the Step in the loop sees
             // only the change of colour.
             content->Rect().SetAnchoredPosition({0, 900});
             host->Step();
             Find("Outer/Inner/Content/Row0")->GetComponent<Engine::Image>()->SetColor(Engine::Color::FromHex("#000000"));
         }},
    };
    for (const auto& c : cases) {
        c.change();
        host->Step();
        EXPECT_FALSE(host->LastFrameDrew()) << c.name;
    }
}

} // namespace
