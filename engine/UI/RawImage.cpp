/*
 * Draws the part of a texture chosen by the uv rectangle over the object's rectangle. The setters
 * mark the graphic dirty only when a value really changes. Paint then takes a picture scaled to
 * device pixels from the texture, has it tinted through PictureStore unless the colour is white,
 * and draws it with the combined alpha. The pictures last used stay in the cache until the next
 * paint replaces them or the component is disabled.
 */
#include "engine/UI/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Render/PainterImpl.h"
#include "engine/Render/PictureStore.h"

namespace Engine {

namespace {
// Alpha is fixed at 1 because Paint applies it as the painter's opacity; carrying it here too
// would fade the picture twice.
QColor Opaque(const Color& color)
{
    QColor q;
    q.setRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f), 1);
    return q;
}

// The uv rectangle in the texture's own (top-down) pixel rows, kept inside the texture.
QRect SourceRect(const Rect& uv, int width, int height)
{
    // The uv origin is at the bottom but pixel rows run downwards, so y is flipped. In a texture
    // 200 rows high, uv y 0.75 with height 0.25 gives row 0 and 50 rows: the top quarter.
    const QRect wanted(static_cast<int>(std::lround(uv.x * width)),
                       static_cast<int>(std::lround((1 - uv.y - uv.height) * height)),
                       static_cast<int>(std::lround(uv.width * width)), static_cast<int>(std::lround(uv.height * height)));
    return wanted.intersected(QRect(0, 0, width, height));
}
} // namespace

// The pictures the texture was last drawn from: at its drawn size, and tinted.
struct RawImage::Cache {
    PictureStore::Picture scaled;
    PictureStore::Picture tinted;
};

RawImage::RawImage() : _cache(std::make_unique<Cache>()) {}
// Defined here because unique_ptr needs the complete Cache type to delete it.
RawImage::~RawImage() = default;

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (_texture == texture)
        return;
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Engine::Rect& rect)
{
    if (_uvRect == rect)
        return;
    _uvRect = rect;
    SetVerticesDirty();
}

std::uint64_t RawImage::Revision() const
{
    return _texture ? std::max(Graphic::Revision(), _texture->Revision()) : Graphic::Revision();
}

void RawImage::Paint(Painter& painter)
{
    Painter::Impl& p = painter.GetImpl();
    const Color color = DisplayColor();
    const float alpha = color.a * p.alpha;
    if (!_texture || alpha <= 0 || p.size.width() <= 0 || p.size.height() <= 0)
        return;
    Texture::Impl& texture = _texture->GetImpl();
    const QRect source = SourceRect(_uvRect, texture.Width(), texture.Height());
    if (source.isEmpty())
        return;
    // Thin rectangles still get one device pixel: a width of 0.3 at scale 1 rounds to 0 and is
    // raised to 1.
    const QSize device(std::max(1, static_cast<int>(std::lround(p.size.width() * p.deviceScale))),
                       std::max(1, static_cast<int>(std::lround(p.size.height() * p.deviceScale))));
    Cache& c = *_cache;
    c.scaled = texture.ScaledTo(device, source);
    const QImage& scaled = *c.scaled;
    const QRectF target(QPointF(0, 0), p.size);
    QPainter& q = *p.painter;
    // The texture is drawn filtered over the rectangle, which a cutting clip changes.
    p.exactWhenCut = false;
    q.save();
    q.setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    if (color.r >= 1 && color.g >= 1 && color.b >= 1) {
        c.tinted = nullptr;
        q.drawImage(target, scaled);
    } else {
        PictureStore::Key key;
        // The key holds what the tinted pixels depend on; without the revision, a new video frame
        // would get the old frame's picture. Alpha is left out, so a fade reuses one picture.
        key << 'r' << &texture << texture.revision << source.x() << source.y() << source.width() << source.height()
            << device.width() << device.height() << Opaque(color).rgba();
        c.tinted = PictureStore::Get(key, [&] {
            // Multiplies the colour in, then restores the picture's own transparency.
            QImage tinted = scaled;
            // QImage shares its pixels until one copy is painted on, so scaled stays untinted for
            // the alpha step below.
            QPainter tint(&tinted);
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(tinted.rect(), Opaque(color));
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, scaled);
            return tinted;
        });
        q.drawImage(target, *c.tinted);
    }
    q.restore();
}

void RawImage::OnDisable()
{
    // What no longer shows holds no pictures.
    *_cache = {};
    Graphic::OnDisable();
}

} // namespace Engine
