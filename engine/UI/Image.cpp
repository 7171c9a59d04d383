#include "engine/UI/Image.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Render/PainterImpl.h"
#include "engine/Render/PictureStore.h"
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

// The four corner squares of a shape's picture, side k pixels, put together in one picture of
// twice that side, when every other pixel is the fill's; otherwise the whole picture.
QImage Corners(const QImage& picture, QRgb fill, int k)
{
    const int width = picture.width(), height = picture.height();
    if (2 * k >= width || 2 * k >= height)
        return picture;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const bool cornerRow = y < k || y >= height - k;
        for (int x = cornerRow ? k : 0; x < (cornerRow ? width - k : width); ++x) {
            if (row[x] != fill)
                return picture;
        }
    }
    QImage corners(2 * k, 2 * k, QImage::Format_ARGB32_Premultiplied);
    QPainter copy(&corners);
    copy.setCompositionMode(QPainter::CompositionMode_Source);
    copy.drawImage(QPoint(0, 0), picture, QRect(0, 0, k, k));
    copy.drawImage(QPoint(k, 0), picture, QRect(width - k, 0, k, k));
    copy.drawImage(QPoint(0, k), picture, QRect(0, height - k, k, k));
    copy.drawImage(QPoint(k, k), picture, QRect(width - k, height - k, k, k));
    return corners;
}

// The sprite's picture tinted by the colour, shared by every image showing that tint of it.
PictureStore::Picture TintedPicture(const Texture::Impl& texture, const QRect& source, const QImage& picture, const Color& color)
{
    PictureStore::Key key;
    key << 't' << &texture << texture.revision << source.x() << source.y() << source.width() << source.height()
        << picture.width() << picture.height() << ToQColor({color.r, color.g, color.b, 1}).rgba();
    return PictureStore::Get(key, [&] { return Tinted(picture, color); });
}
} // namespace

// The pictures the image last drew from, shared with every image that shows the same.
struct Image::Cache {
    // The plain shape, or the sprite's picture at its drawn size and its tinted copy.
    PictureStore::Picture picture;
    PictureStore::Picture tinted;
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

void Image::SetFillCenter(bool value)
{
    if (_fillCenter == value)
        return;
    _fillCenter = value;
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
        PaintShape(painter, color, alpha);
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
        Cache& c = *_cache;
        c.picture = texture.ScaledTo(natural, source);
        c.tinted = IsWhite(color) ? nullptr : TintedPicture(texture, source, *c.picture, color);
        const QImage* art = c.tinted ? c.tinted.get() : c.picture.get();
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
    Cache& c = *_cache;
    c.picture = texture.ScaledTo(device, source);
    c.tinted = IsWhite(color) ? nullptr : TintedPicture(texture, source, *c.picture, color);
    DrawDeviceImage(p, drawn, c.tinted ? *c.tinted : *c.picture);
    q.restore();
}

void Image::PaintShape(Painter& painter, const Color& color, float alpha)
{
    Painter::Impl& p = painter.GetImpl();
    QPainter& q = *p.painter;
    const QRectF target(QPointF(0, 0), p.size);
    const QSize device = DeviceSize(p.size, p.deviceScale);
    const QColor body = ToQColor({color.r, color.g, color.b, 1});
    Cache& c = *_cache;
    // An opaque rectangle on whole device pixels is a fill, exactly as its picture would be drawn.
    if (IsOpaqueFill() && alpha >= 1) {
        if (const std::optional<QRect> fill = PlainFillRect(q.transform(), p.size, p.deviceScale)) {
            c.picture = nullptr;
            q.resetTransform();
            q.fillRect(*fill, body);
            return;
        }
    }
    const QRgb outlineRgba = ToQColor(_outlineColor).rgba();
    // An opaque shape on whole pixels is mostly of one colour: only its corners need a picture.
    const std::optional<QRect> whole =
        alpha >= 1 && _fillCenter && !(_type == Type::Filled && _fillAmount < 1) ? PlainFillRect(q.transform(), p.size, p.deviceScale)
                                                                                 : std::nullopt;
    PictureStore::Key key;
    key << 's' << device.width() << device.height() << p.deviceScale << p.size.width() << p.size.height() << body.rgba()
        << _cornerRadius << _outlineWidth << outlineRgba << _fillCenter << whole.has_value();
    c.picture = PictureStore::Get(key, [&] {
        const float inset = _outlineWidth / 2;
        const QRectF shapeInside = target.adjusted(inset, inset, -inset, -inset);
        const float radius = std::min<float>(_cornerRadius, static_cast<float>(std::min(shapeInside.width(), shapeInside.height()) / 2));
        // The shape drawn in a picture of that many device pixels, as if the rectangle had that size.
        const auto draw = [&](QSize pixels) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter shape(&image);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.scale(p.deviceScale, p.deviceScale);
            const QSizeF size = pixels == device ? p.size : QSizeF(pixels) / p.deviceScale;
            const QRectF inside = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
            if (_fillCenter)
                shape.setBrush(body);
            if (_outlineWidth > 0 && _outlineColor.a > 0)
                shape.setPen(QPen(ToQColor(_outlineColor), _outlineWidth));
            else
                shape.setPen(Qt::NoPen);
            if (radius > 0)
                shape.drawRoundedRect(inside, radius, radius);
            else
                shape.drawRect(inside);
            shape.end();
            return image;
        };
        if (!whole)
            return draw(device);
        const int k = static_cast<int>(std::ceil(radius * p.deviceScale)) + 1;
        // Without an outline the corners are the same in a shape only a little larger than they
        // are, whose straight edges lie on whole pixels too: drawn so, and checked to be of one
        // colour between the corners, it spares drawing the whole shape (a panel's megabytes).
        const QSize small(2 * k + 2, 2 * k + 2);
        if (_outlineWidth <= 0 && small.width() < device.width() && small.height() < device.height()) {
            QImage corners = Corners(draw(small), body.rgba(), k);
            if (corners.size() != small)
                return corners;
        }
        return Corners(draw(device), body.rgba(), k);
    });
    if (whole && c.picture->size() != device) {
        // The picture's own pixels: the colour's fill, and its corners copied at their places.
        const QImage& corners = *c.picture;
        const int k = corners.width() / 2;
        const QRect& r = *whole;
        q.resetTransform();
        q.fillRect(QRect(r.x(), r.y() + k, r.width(), r.height() - 2 * k), body);
        q.fillRect(QRect(r.x() + k, r.y(), r.width() - 2 * k, k), body);
        q.fillRect(QRect(r.x() + k, r.y() + r.height() - k, r.width() - 2 * k, k), body);
        q.drawImage(r.topLeft(), corners, QRect(0, 0, k, k));
        q.drawImage(QPoint(r.x() + r.width() - k, r.y()), corners, QRect(k, 0, k, k));
        q.drawImage(QPoint(r.x(), r.y() + r.height() - k), corners, QRect(0, k, k, k));
        q.drawImage(QPoint(r.x() + r.width() - k, r.y() + r.height() - k), corners, QRect(k, k, k, k));
        return;
    }
    q.setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    DrawDeviceImage(p, target, *c.picture);
}

bool Image::IsOpaqueFill() const
{
    return (!_sprite || !_sprite->GetTexture()) && _fillCenter && _cornerRadius <= 0 && (_outlineWidth <= 0 || _outlineColor.a <= 0) &&
           DisplayColor().a >= 1 && !(_type == Type::Filled && _fillAmount < 1);
}

void Image::OnDisable()
{
    // What no longer shows holds no pictures.
    *_cache = {};
    Graphic::OnDisable();
}

} // namespace Engine
