#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include <unistd.h>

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

} // namespace
