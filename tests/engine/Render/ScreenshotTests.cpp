#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/SceneTest.h"

namespace {

class ScreenshotTest : public Testing::SceneTest {};

TEST_F(ScreenshotTest, PictureShowsTheCanvasBackgroundShapesAndText)
{
    canvas->SetScreenSize(540, 960); // half scale, as on a phone
    canvas->SetClearColor(Engine::Color::FromHex("#F7F2E8"));
    Engine::SceneObject* card = Create("Card");
    card->Rect().SetSizeDelta({600, 300});
    auto* image = card->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color::FromHex("#3F7CEB"));
    image->SetCornerRadius(36);
    Engine::SceneObject* text = Create("Text", card);
    text->Rect().Stretch();
    auto* label = text->AddComponent<Engine::Label>();
    label->SetText("<b>Hello</b>");
    label->SetFontSize(96);
    label->SetAlignment(Engine::Alignment::MiddleCenter);
    label->SetColor(Engine::Color::White());
    host->Step();

    const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-screenshot.png")).string();
    ASSERT_TRUE(host->Screenshot(path));
    QImage picture(QString::fromStdString(path));
    ASSERT_EQ(picture.size(), QSize(540, 960));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor("#F7F2E8")) << "the background";
    // The card's edge, inside its rounded corners, is the primary colour.
    EXPECT_EQ(picture.pixelColor(270 - 140, 480), QColor("#3F7CEB"));
    // Somewhere in the middle there is white text.
    int white = 0;
    for (int x = 200; x < 340; ++x) {
        for (int y = 450; y < 510; ++y)
            white += picture.pixelColor(x, y).lightness() > 240 ? 1 : 0;
    }
    EXPECT_GT(white, 50);
    // A rounded corner leaves the background in the card's very corner.
    EXPECT_EQ(picture.pixelColor(270 - 149, 480 - 74), QColor("#F7F2E8"));
    std::filesystem::remove(path);
}

// A sprite cut from a drawing shows that part of it, filling its rectangle, as a part cut from a
// raster picture does.
TEST_F(ScreenshotTest, ASpriteCutFromADrawingShowsOnlyItsPart)
{
    const std::string svg = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-quarters.svg")).string();
    std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                          "<rect width=\"100\" height=\"50\" fill=\"#FF0000\"/><rect x=\"100\" width=\"100\" height=\"50\" fill=\"#00FF00\"/>"
                          "<rect y=\"50\" width=\"100\" height=\"50\" fill=\"#0000FF\"/><rect x=\"100\" y=\"50\" width=\"100\" height=\"50\" fill=\"#FFFF00\"/></svg>";
    const auto whole = Engine::Sprite::Load(svg);
    ASSERT_NE(whole, nullptr);
    std::filesystem::remove(svg);
    struct Case {
        Engine::Rect rect; // texture pixels from the bottom-left
        const char* colour;
    };
    int x = 0;
    for (const Case& c : {Case{{0, 50, 100, 50}, "#FF0000"}, Case{{100, 50, 100, 50}, "#00FF00"}, Case{{0, 0, 100, 50}, "#0000FF"},
                          Case{{100, 0, 100, 50}, "#FFFF00"}}) {
        Engine::SceneObject* part = Create("Part" + std::to_string(x));
        part->Rect().SetSizeDelta({200, 200});
        part->Rect().SetAnchoredPosition({-300.0f + 200 * static_cast<float>(x++), 0});
        part->AddComponent<Engine::Image>()->SetSprite(std::make_shared<Engine::Sprite>(whole->GetTexture(), c.rect));
    }
    host->Step();
    const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-parts.png")).string();
    ASSERT_TRUE(host->Screenshot(path));
    QImage picture(QString::fromStdString(path));
    std::filesystem::remove(path);
    const int scale = picture.width() / 1080;
    for (int i = 0; i < 4; ++i) {
        const char* expected[] = {"#FF0000", "#00FF00", "#0000FF", "#FFFF00"};
        // Near the corners and the middle of each part: one colour all over it.
        for (int dx : {-80, 0, 80})
            for (int dy : {-80, 0, 80})
                EXPECT_EQ(picture.pixelColor((540 - 300 + 200 * i + dx) * scale, (960 - dy) * scale), QColor(expected[i]))
                    << "part " << i << " at " << dx << ", " << dy;
    }
}

} // namespace
