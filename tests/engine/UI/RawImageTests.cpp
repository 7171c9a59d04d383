/*
 * Draws a two-texel texture through a RawImage and reads pixels back from the renderer's image, to
 * check which part of the texture appears and how the colour tints it. A case supplies the UV
 * rectangle, the tint and the two colours expected. The test body sets these on the component,
 * steps the host so that a frame is drawn, and then samples one pixel in either half.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

#include "engine/Assets/Texture.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/RawImage.h"
#include "tests/support/SceneTest.h"

namespace {

// Two texels side by side: red on the left, blue on the right.
std::shared_ptr<Engine::Texture> RedBlue()
{
    return Engine::Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
}

// The name becomes the GoogleTest suffix, so it must be unique here and hold just letters, digits
// or underscores.
struct RawImageCase {
    const char* name;
    Engine::Rect uv;
    Engine::Color color;
    QColor left;  // drawn at a quarter of the rectangle's width
    QColor right; // at three quarters
};

class RawImageTest : public Testing::SceneTest, public ::testing::WithParamInterface<RawImageCase> {};

TEST_P(RawImageTest, ShowsItsUvRectangleOfTheTextureTinted)
{
    const RawImageCase& c = GetParam();
    canvas->SetScreenSize(540, 960);
    canvas->SetClearColor(Engine::Color::White());
    Engine::SceneObject* object = Create("Frame");
    object->Rect().SetSizeDelta({800, 400});
    auto* image = object->AddComponent<Engine::RawImage>();
    image->SetTexture(RedBlue());
    image->SetUvRect(c.uv);
    image->SetColor(c.color);
    host->Step();

    ASSERT_TRUE(host->LastFrameDrew());
    const QImage& picture = host->GetRenderer().GetImpl().image;
    // The rectangle spans 400 pixels around the centre at half scale; sample inside each half.
    auto near = [](QColor a, QColor b) {
        // The margin absorbs rounding, such as 255 * 0.5 = 127.5 against an expected 128. Alpha is
        // not compared.
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
    };
    EXPECT_TRUE(near(picture.pixelColor(270 - 130, 480), c.left)) << picture.pixelColor(270 - 130, 480).name().toStdString();
    EXPECT_TRUE(near(picture.pixelColor(270 + 130, 480), c.right)) << picture.pixelColor(270 + 130, 480).name().toStdString();
}

// Over the white clear colour, red at alpha 0.5 blends to 255, 127.5, 127.5. The last case covers
// u from 2 to 3 and expects bare background, so the texture must neither repeat nor extend its
// edge colour there.
INSTANTIATE_TEST_SUITE_P(
    Texture, RawImageTest,
    ::testing::Values(RawImageCase{"Whole", {0, 0, 1, 1}, Engine::Color::White(), QColor(255, 0, 0), QColor(0, 0, 255)},
                      RawImageCase{"RightHalf", {0.5f, 0, 0.5f, 1}, Engine::Color::White(), QColor(0, 0, 255), QColor(0, 0, 255)},
                      RawImageCase{"Tinted", {0, 0, 1, 1}, Engine::Color(0.5f, 1, 1, 1), QColor(128, 0, 0), QColor(0, 0, 255)},
                      RawImageCase{"HalfTransparent", {0, 0, 1, 1}, Engine::Color(1, 1, 1, 0.5f), QColor(255, 128, 128), QColor(128, 128, 255)},
                      RawImageCase{"OutsideTheTexture", {2, 0, 1, 1}, Engine::Color::White(), QColor(255, 255, 255), QColor(255, 255, 255)}),
    [](const ::testing::TestParamInfo<RawImageCase>& info) { return std::string(info.param.name); });

} // namespace
