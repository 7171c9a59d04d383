#include "engine/UI/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Render/PainterImpl.h"

namespace Engine {

namespace {
QColor Opaque(const Color& color)
{
    QColor q;
    q.setRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f), 1);
    return q;
}

// The uv rectangle in the texture's own (top-down) pixel rows, kept inside the texture.
QRect SourceRect(const Rect& uv, int width, int height)
{
    const QRect wanted(static_cast<int>(std::lround(uv.x * width)),
                       static_cast<int>(std::lround((1 - uv.y - uv.height) * height)),
                       static_cast<int>(std::lround(uv.width * width)), static_cast<int>(std::lround(uv.height * height)));
    return wanted.intersected(QRect(0, 0, width, height));
}
} // namespace

struct RawImage::Cache {
    // The tinted picture as last drawn.
    QImage image;
    QSize size;
    QRect source;
    QRgb color = 0;
    std::uint64_t revision = 0;
    const void* texture = nullptr;
};

RawImage::RawImage() : _cache(std::make_unique<Cache>()) {}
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
    const QSize device(std::max(1, static_cast<int>(std::lround(p.size.width() * p.deviceScale))),
                       std::max(1, static_cast<int>(std::lround(p.size.height() * p.deviceScale))));
    const QImage& scaled = texture.ScaledTo(device, source);
    const QRectF target(QPointF(0, 0), p.size);
    QPainter& q = *p.painter;
    // The texture is drawn filtered over the rectangle, which a cutting clip changes.
    p.exactWhenCut = false;
    q.save();
    q.setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    if (color.r >= 1 && color.g >= 1 && color.b >= 1) {
        q.drawImage(target, scaled);
    } else {
        Cache& c = *_cache;
        const QRgb rgb = Opaque(color).rgba();
        if (c.size != device || c.source != source || c.color != rgb || c.revision != texture.revision || c.texture != &texture) {
            // Multiplies the colour in, then restores the picture's own transparency.
            QImage tinted = scaled;
            QPainter tint(&tinted);
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(tinted.rect(), Opaque(color));
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, scaled);
            tint.end();
            c = {std::move(tinted), device, source, rgb, texture.revision, &texture};
        }
        q.drawImage(target, c.image);
    }
    q.restore();
}

} // namespace Engine
