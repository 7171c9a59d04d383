#include "engine/UI/Image.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Render/PainterImpl.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

namespace {
QColor ToQColor(const Color& color, float alpha = 1)
{
    QColor q;
    q.setRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
              std::clamp(color.a * alpha, 0.0f, 1.0f));
    return q;
}

QSize DeviceSize(const QSizeF& size, float scale)
{
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(size.height() * scale))));
}

// The sprite's rectangle in the texture's own (top-down) pixel rows.
QRect SourceRect(const Sprite& sprite)
{
    const Rect& r = sprite.TextureRect();
    const int textureHeight = sprite.GetTexture()->Height();
    return QRect(static_cast<int>(r.x), static_cast<int>(textureHeight - r.y - r.height), static_cast<int>(r.width),
                 static_cast<int>(r.height));
}

QImage Tinted(const QImage& image, const Color& tint)
{
    QImage result = image;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(result.rect(), ToQColor({tint.r, tint.g, tint.b, 1}));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, image);
    return result;
}

bool IsWhite(const Color& color) { return color.r >= 1 && color.g >= 1 && color.b >= 1; }

// A plain shape as drawn: its pixel size, fill, corner radius and outline.
struct ShapeKey {
    int width = 0;
    int height = 0;
    QRgb color = 0;
    float radius = 0;
    float outline = 0;
    QRgb outlineColor = 0;
    float scale = 0;
    auto operator<=>(const ShapeKey&) const = default;
};

// Plain shapes are shared between images: the many tiles of a grid or a list, made anew at each
// rebuild, are rasterised once. Bounded, so that shapes of sizes no longer drawn do not pile up.
QImage SharedShape(const ShapeKey& key, const std::function<QImage()>& draw)
{
    static std::map<ShapeKey, QImage> shapes;
    constexpr std::size_t MaxShapes = 256;
    if (const auto found = shapes.find(key); found != shapes.end())
        return found->second;
    if (shapes.size() >= MaxShapes)
        shapes.clear();
    return shapes.emplace(key, draw()).first->second;
}
} // namespace

struct Image::Cache {
    // The plain shape or the tinted picture as last drawn.
    QImage image;
    QSize size;
    QRgb color = 0;
    float radius = -1;
    float outline = -1;
    QRgb outlineColor = 0;
    std::uint64_t revision = 0;
    const void* source = nullptr;
};

Image::Image() : _cache(std::make_unique<Cache>()) {}
Image::~Image() = default;

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (_sprite == sprite)
        return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    if (Object().ActiveInHierarchy())
        LayoutRebuilder::MarkDirty(Object());
}

void Image::SetType(Type type) { _type = type; SetVerticesDirty(); }
void Image::SetFillMethod(FillMethod method) { _fillMethod = method; SetVerticesDirty(); }
void Image::SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; SetVerticesDirty(); }
void Image::SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; SetVerticesDirty(); }
void Image::SetPreserveAspect(bool value) { _preserveAspect = value; SetVerticesDirty(); }

void Image::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (_fillAmount == amount)
        return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetCornerRadius(float radius)
{
    _cornerRadius = std::max(0.0f, radius);
    SetVerticesDirty();
}

void Image::SetOutline(float width, const Color& color)
{
    _outlineWidth = std::max(0.0f, width);
    _outlineColor = color;
    SetVerticesDirty();
}

std::uint64_t Image::Revision() const
{
    const Texture* texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    return texture ? std::max(Graphic::Revision(), texture->Revision()) : Graphic::Revision();
}

float Image::PreferredWidth() const { return _sprite ? _sprite->Width() : 0; }
float Image::PreferredHeight() const { return _sprite ? _sprite->Height() : 0; }

void Image::Paint(Painter& painter)
{
    Painter::Impl& p = painter.GetImpl();
    const Color color = DisplayColor();
    const float alpha = color.a * p.alpha;
    if (alpha <= 0 || p.size.width() <= 0 || p.size.height() <= 0)
        return;
    QRectF target(QPointF(0, 0), p.size);
    QPainter& q = *p.painter;
    q.save();

    if (_type == Type::Filled && _fillAmount < 1) {
        if (_fillAmount <= 0) {
            q.restore();
            return;
        }
        QPainterPath clip;
        const double w = target.width(), h = target.height();
        switch (_fillMethod) {
        case FillMethod::Horizontal:
            clip.addRect(_fillOrigin == 1 ? QRectF(w * (1 - _fillAmount), 0, w * _fillAmount, h)
                                          : QRectF(0, 0, w * _fillAmount, h));
            break;
        case FillMethod::Vertical:
            clip.addRect(_fillOrigin == 1 ? QRectF(0, 0, w, h * _fillAmount)
                                          : QRectF(0, h * (1 - _fillAmount), w, h * _fillAmount));
            break;
        case FillMethod::Radial360: {
            // Angles in Qt's y-down frame: 90 is up; the origins go bottom, right, top, left.
            static const double startAngles[4] = {270, 0, 90, 180};
            const double start = startAngles[std::clamp(_fillOrigin, 0, 3)];
            const double sweep = (_fillClockwise ? -360.0 : 360.0) * _fillAmount;
            const QRectF big = target.adjusted(-w, -h, w, h);
            clip.moveTo(target.center());
            clip.arcTo(big, start, sweep);
            clip.closeSubpath();
            break;
        }
        }
        q.setClipPath(clip, Qt::IntersectClip);
    }

    if (!_sprite || !_sprite->GetTexture()) {
        const QSize device = DeviceSize(p.size, p.deviceScale);
        Cache& c = *_cache;
        const QRgb rgba = ToQColor(color).rgba();
        const QRgb outlineRgba = ToQColor(_outlineColor).rgba();
        if (c.size != device || c.color != rgba || c.radius != _cornerRadius || c.outline != _outlineWidth ||
            c.outlineColor != outlineRgba || c.source != nullptr) {
            const ShapeKey key{device.width(), device.height(), rgba, _cornerRadius, _outlineWidth, outlineRgba, p.deviceScale};
            c.image = SharedShape(key, [&] {
                QImage image(device, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter shape(&image);
                shape.setRenderHint(QPainter::Antialiasing);
                shape.scale(p.deviceScale, p.deviceScale);
                const float inset = _outlineWidth / 2;
                const QRectF body = target.adjusted(inset, inset, -inset, -inset);
                const float radius = std::min<float>(_cornerRadius, static_cast<float>(std::min(body.width(), body.height()) / 2));
                shape.setBrush(ToQColor({color.r, color.g, color.b, 1}));
                if (_outlineWidth > 0 && _outlineColor.a > 0)
                    shape.setPen(QPen(ToQColor(_outlineColor), _outlineWidth));
                else
                    shape.setPen(Qt::NoPen);
                if (radius > 0)
                    shape.drawRoundedRect(body, radius, radius);
                else
                    shape.drawRect(body);
                return image;
            });
            c.size = device;
            c.color = rgba;
            c.radius = _cornerRadius;
            c.outline = _outlineWidth;
            c.outlineColor = outlineRgba;
            c.source = nullptr;
        }
        q.setOpacity(std::clamp(alpha, 0.0f, 1.0f));
        DrawDeviceImage(p, target, c.image);
        q.restore();
        return;
    }

    Texture::Impl& texture = _sprite->GetTexture()->GetImpl();
    const QRect source = SourceRect(*_sprite);
    q.setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    q.setRenderHint(QPainter::SmoothPixmapTransform);

    if (_type == Type::Sliced && !_sprite->Border().IsEmpty()) {
        // Corners keep their size; edges and centre stretch. Drawn from the picture at its own size
        // times the device scale, so the corners stay sharp.
        const SpriteBorder& b = _sprite->Border();
        const QSize natural = DeviceSize(QSizeF(source.width(), source.height()), p.deviceScale);
        const QImage& full = texture.ScaledTo(natural, source);
        const QImage* art = &full;
        if (!IsWhite(color)) {
            Cache& c = *_cache;
            const QRgb rgba = ToQColor({color.r, color.g, color.b, 1}).rgba();
            if (c.size != natural || c.color != rgba || c.revision != texture.revision || c.source != &texture) {
                c.image = Tinted(full, color);
                c.size = natural;
                c.color = rgba;
                c.revision = texture.revision;
                c.source = &texture;
            }
            art = &c.image;
        }
        const double s = p.deviceScale;
        const double sl = b.left * s, sr = b.right * s, st = b.top * s, sb = b.bottom * s;
        double tl = b.left, tr = b.right, tt = b.top, tb = b.bottom;
        // A rectangle smaller than its borders shrinks them alike, so the corners meet instead of
        // overlapping.
        if (tl + tr > target.width()) {
            const double shrink = target.width() / (tl + tr);
            tl *= shrink;
            tr *= shrink;
        }
        if (tt + tb > target.height()) {
            const double shrink = target.height() / (tt + tb);
            tt *= shrink;
            tb *= shrink;
        }
        // The parts are scaled, which a cutting clip changes.
        p.exactWhenCut = false;
        const double xs[4] = {0, sl, art->width() - sr, static_cast<double>(art->width())};
        const double ys[4] = {0, st, art->height() - sb, static_cast<double>(art->height())};
        const double xt[4] = {0, tl, target.width() - tr, target.width()};
        const double yt[4] = {0, tt, target.height() - tb, target.height()};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF to(xt[column], yt[row], xt[column + 1] - xt[column], yt[row + 1] - yt[row]);
                const QRectF from(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
                if (to.width() > 0 && to.height() > 0 && from.width() > 0 && from.height() > 0)
                    q.drawImage(to, *art, from);
            }
        }
        q.restore();
        return;
    }

    QRectF drawn = target;
    if (_preserveAspect && source.width() > 0 && source.height() > 0) {
        const double aspect = static_cast<double>(source.width()) / source.height();
        if (target.width() / target.height() > aspect) {
            const double width = target.height() * aspect;
            drawn = QRectF((target.width() - width) / 2, 0, width, target.height());
        } else {
            const double height = target.width() / aspect;
            drawn = QRectF(0, (target.height() - height) / 2, target.width(), height);
        }
    }
    const QSize device = DeviceSize(drawn.size(), p.deviceScale);
    const QImage& scaled = texture.ScaledTo(device, source);
    if (IsWhite(color)) {
        DrawDeviceImage(p, drawn, scaled);
    } else {
        Cache& c = *_cache;
        const QRgb rgba = ToQColor({color.r, color.g, color.b, 1}).rgba();
        if (c.size != device || c.color != rgba || c.revision != texture.revision || c.source != &texture) {
            c.image = Tinted(scaled, color);
            c.size = device;
            c.color = rgba;
            c.revision = texture.revision;
            c.source = &texture;
        }
        DrawDeviceImage(p, drawn, c.image);
    }
    q.restore();
}

} // namespace Engine
