#pragma once

// Inside the engine only: the Qt side of the painter.

#include <QPainter>

#include <cmath>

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

// Draws a picture made at device resolution over a rectangle of the graphic's frame. When nothing
// rotates or scales it, the picture is copied pixel for pixel at a whole-pixel position, which is
// both sharper and several times cheaper than a filtered draw.
inline void DrawDeviceImage(Painter::Impl& p, const QRectF& target, const QImage& image)
{
    QPainter& painter = *p.painter;
    const QTransform transform = painter.transform();
    if (transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0) {
        const QRectF device = transform.mapRect(target);
        if (std::abs(device.width() - image.width()) <= 1.0 && std::abs(device.height() - image.height()) <= 1.0) {
            painter.save();
            painter.resetTransform();
            painter.drawImage(QPointF(std::round(device.x()), std::round(device.y())), image);
            painter.restore();
            return;
        }
    }
    p.exactWhenCut = false;
    painter.drawImage(target, image);
}

inline float Painter::Alpha() const { return _impl.alpha; }
inline Vector2 Painter::Size() const
{
    return {static_cast<float>(_impl.size.width()), static_cast<float>(_impl.size.height())};
}
inline float Painter::DeviceScale() const { return _impl.deviceScale; }

} // namespace Engine
