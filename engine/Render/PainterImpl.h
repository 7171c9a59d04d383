#pragma once

// Inside the engine only: the Qt side of the painter.

#include <QPainter>

#include "engine/Render/Painter.h"

namespace Engine {

struct Painter::Impl {
    QPainter* painter = nullptr;
    float alpha = 1;
    QSizeF size;
    float deviceScale = 1;
};

inline float Painter::Alpha() const { return _impl.alpha; }
inline Vector2 Painter::Size() const
{
    return {static_cast<float>(_impl.size.width()), static_cast<float>(_impl.size.height())};
}
inline float Painter::DeviceScale() const { return _impl.deviceScale; }

} // namespace Engine
