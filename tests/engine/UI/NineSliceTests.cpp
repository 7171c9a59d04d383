/*
 * Renders a sliced sprite at two sizes and reads single pixels to see where its corners end up.
 * The sprite is built in memory with a different colour in each corner, so a probe tells both
 * which corner was drawn and how far it reaches.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

// A 30 x 30 picture with 10-pixel borders: each corner its own colour, edges and centre black.
std::shared_ptr<Engine::Sprite> CornerSprite()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool left = x < 10, right = x >= 20, top = y < 10, bottom = y >= 20;
            std::uint8_t r = 0, g = 0, b = 0;
            if (top && left) r = 255;                   // red
            else if (top && right) g = 255;             // green
            else if (bottom && left) b = 255;           // blue
            else if (bottom && right) r = g = b = 255;  // white
            // Pixels go in row by row from the top, four bytes each, with full opacity.
            rgba.insert(rgba.end(), {r, g, b, 255});
        }
    }
    return Engine::Sprite::FromTexture(Engine::Texture::FromPixels(30, 30, rgba), {10, 10, 10, 10});
}

class NineSliceTest : public Testing::SceneTest {};

TEST_F(NineSliceTest, CornersKeepTheirSizeAndShrinkTogetherInASmallRectangle)
{
    struct Probe {
        int x;
        int y;
        const char* colour;
    };
    struct Case {
        Engine::Vector2 size;
        std::vector<Probe> probes;
    };
    // At 16 x 16 two borders of 10 would need 20, so each corner shrinks to 8: a probe at 7 is
    // still in the first corner and one at 12 is in the next.
    const Case cases[] = {
        // Stretched: the corners stay 10 units, the edges and the centre take the rest.
        {{300, 150}, {{5, 5, "#ff0000"}, {15, 5, "#000000"}, {150, 75, "#000000"}, {295, 5, "#00ff00"},
                      {285, 5, "#000000"}, {5, 145, "#0000ff"}, {295, 145, "#ffffff"}}},
        // Smaller than the borders: the four corners share the rectangle.
        {{16, 16}, {{3, 3, "#ff0000"}, {7, 3, "#ff0000"}, {3, 7, "#ff0000"}, {12, 3, "#00ff00"}, {3, 12, "#0000ff"},
                    {12, 12, "#ffffff"}}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* object = Create("Panel");
        // Anchor and pivot at the canvas's top left corner make the panel's coordinates the same
        // as the picture's, so the probes need no offset.
        object->Rect().SetAnchors({0, 1}, {0, 1});
        object->Rect().SetPivot({0, 1});
        object->Rect().SetSizeDelta(c.size);
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(CornerSprite());
        image->SetType(Engine::Image::Type::Sliced);
        host->GetRenderer().Invalidate();
        host->Step();
        const QImage& picture = host->GetRenderer().GetImpl().image;
        for (const Probe& p : c.probes) {
            EXPECT_EQ(picture.pixelColor(p.x, p.y).name().toStdString(), p.colour)
                << c.size.x << " x " << c.size.y << " at " << p.x << ", " << p.y;
        }
        // The panel goes at once, so the larger one cannot show around the smaller one in the next
        // picture.
        scene->DestroyImmediate(object);
    }
}

} // namespace
