#pragma once

// Inside the engine only: the Qt side of the painter.

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Render/Painter.h"

namespace Engine {

struct Painter::Impl {
    QPainter* painter = nullptr;
    float alpha = 1;
    QSizeF size;
    float deviceScale = 1;
    // Whether the graphic drew only in ways whose pixels stay the same when a clip rectangle cuts
    // through it (whole-pixel copies, shapes, text); a scaled or turned picture does not, so a
    // frame that redraws part of the canvas redraws all of such a graphic. Paint clears it.
    bool exactWhenCut = true;
};

// A size in canvas units at a device scale, in whole device pixels (one at least).
inline QSize DeviceSize(const QSizeF& size, float scale)
{
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(size.height() * scale))));
}

// Where a picture of that size in device pixels made for a rectangle of the graphic's frame is
// copied pixel for pixel: its top-left device pixel when nothing rotates or scales it, nothing
// otherwise.
inline std::optional<QPoint> WholePixelPlace(const QTransform& transform, const QRectF& target, QSize picture)
{
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0)
        return std::nullopt;
    const QRectF device = transform.mapRect(target);
    if (std::abs(device.width() - picture.width()) > 1.0 || std::abs(device.height() - picture.height()) > 1.0)
        return std::nullopt;
    return QPoint(static_cast<int>(std::round(device.x())), static_cast<int>(std::round(device.y())));
}

// Draws a picture made at device resolution over a rectangle of the graphic's frame. When nothing
// rotates or scales it, the picture is copied pixel for pixel at a whole-pixel position, which is
// both sharper and several times cheaper than a filtered draw. The picture may be the part of a
// larger one (of size whole) that is not transparent, standing at its offset in it.
inline void DrawDeviceImage(Painter::Impl& p, const QRectF& target, const QImage& image, QSize whole)
{
    QPainter& painter = *p.painter;
    if (const std::optional<QPoint> place = WholePixelPlace(painter.transform(), target, whole)) {
        painter.save();
        painter.resetTransform();
        painter.drawImage(*place + image.offset(), image);
        painter.restore();
        return;
    }
    p.exactWhenCut = false;
    if (image.size() == whole) {
        painter.drawImage(target, image);
        return;
    }
    // Filtered, the picture's edges blend with the transparent pixels around them.
    QImage full(whole, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    QPainter(&full).drawImage(image.offset(), image);
    painter.drawImage(target, full);
}
inline void DrawDeviceImage(Painter::Impl& p, const QRectF& target, const QImage& image)
{
    DrawDeviceImage(p, target, image, image.size());
}

// The device pixels a plain rectangle of that size fills when it lies on whole pixels (its size
// maps onto a whole number of them and nothing rotates or scales it): it is then drawn as a fill,
// exactly as its picture would be copied there.
inline std::optional<QRect> PlainFillRect(const QTransform& transform, const QSizeF& size, float scale)
{
    const QSize device = DeviceSize(size, scale);
    if (static_cast<double>(size.width()) * scale != device.width() || static_cast<double>(size.height()) * scale != device.height())
        return std::nullopt;
    const std::optional<QPoint> place = WholePixelPlace(transform, QRectF(QPointF(0, 0), size), device);
    if (!place)
        return std::nullopt;
    return QRect(*place, device);
}

inline float Painter::Alpha() const { return _impl.alpha; }
inline Vector2 Painter::Size() const
{
    return {static_cast<float>(_impl.size.width()), static_cast<float>(_impl.size.height())};
}
inline float Painter::DeviceScale() const { return _impl.deviceScale; }

} // namespace Engine
