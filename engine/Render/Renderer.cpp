#include "engine/Render/Renderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/Redraw.h"
#include "engine/Core/SceneObject.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"

namespace Engine {

namespace {

// Beyond this share of the picture, one drawing of everything costs less than the parts.
constexpr double RepaintAllShare = 0.5;

// The picture's pixel for the canvas's clear colour, as a fill of the whole picture makes it.
QRgb ClearPixel(const Canvas& canvas)
{
    const Color& clear = canvas.ClearColor();
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(QColor::fromRgbF(clear.r, clear.g, clear.b, clear.a));
    return *reinterpret_cast<const QRgb*>(pixel.constBits());
}

void SetHints(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Canvas units (y up) to device pixels (y down) at the canvas's scale, for a picture that tall,
// the canvas's left edge that far in.
Matrix2D DeviceFromCanvas(float scale, int height, float left = 0)
{
    return Matrix2D{scale, 0, 0, -scale, left, static_cast<float>(height)};
}

// The device pixels the canvas covers in its picture (y down); beside them only the clear colour.
QRect CanvasPixels(const Canvas& canvas)
{
    const Rect area = canvas.PixelArea();
    const int left = static_cast<int>(std::lround(area.x));
    const int width = static_cast<int>(std::lround(area.x + area.width)) - left;
    return QRect(left, canvas.PixelHeight() - static_cast<int>(std::lround(area.y + area.height)), width,
                 static_cast<int>(std::lround(area.height)));
}

} // namespace

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::Invalidate() { _impl->invalid = true; }

bool Renderer::Render(Canvas& canvas)
{
    Impl& impl = *_impl;
    const QSize size(canvas.PixelWidth(), canvas.PixelHeight());
    if (impl.image.size() != size) {
        impl.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        impl.invalid = true;
    }
    if (!impl.invalid && impl.drawnRevision == Redraw::Revision())
        return false;
    const QRect picture(QPoint(0, 0), size);
    const QRect drawn = CanvasPixels(canvas) & picture;
    SceneObject& root = canvas.Object();
    DrawList list;
    if (root.ActiveInHierarchy()) {
        // The canvas object itself sits at the origin; its parents do not move it.
        const Matrix2D parentWorld = root.Parent() ? root.Parent()->Rect().WorldFromLocal() : Matrix2D{};
        list = DrawList::Collect(root, parentWorld, 1.0f,
                                 DeviceFromCanvas(canvas.ScaleFactor(), size.height(), canvas.PixelArea().x), drawn);
    }
    const QRgb clear = ClearPixel(canvas);
    std::optional<std::vector<QRect>> changes;
    if (!impl.invalid && clear == impl.clear)
        changes = list.ChangesSince(impl.drawn, picture);
    impl.drawnRevision = Redraw::Revision();
    impl.invalid = false;
    impl.clear = clear;
    impl.changed = QRegion();

    if (changes) {
        double area = 0;
        for (const QRect& part : *changes)
            area += static_cast<double>(part.width()) * part.height();
        if (area > RepaintAllShare * size.width() * size.height())
            changes.reset();
    }
    if (changes && changes->empty()) {
        // Something changed that shows nowhere (a hidden object moved).
        impl.drawn = std::move(list);
        return false;
    }
    QPainter painter(&impl.image);
    SetHints(painter);
    if (!changes) {
        if (!list.Covers(picture))
            impl.image.fill(clear);
        // Nothing reaches beside the canvas: a screen sliding in stays out of the margins.
        if (drawn != picture)
            painter.setClipRect(drawn);
        list.Paint(painter, drawn);
        impl.changed = picture;
    } else {
        for (const QRect& part : *changes) {
            if (!list.Covers(part)) {
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    QRgb* row = reinterpret_cast<QRgb*>(impl.image.scanLine(y)) + part.left();
                    std::fill(row, row + part.width(), clear);
                }
            }
            painter.resetTransform();
            painter.setClipRect(part);
            list.Paint(painter, part);
            impl.changed += part;
        }
    }
    painter.end();
    impl.drawn = std::move(list);
    return true;
}

std::shared_ptr<Texture> Renderer::Snapshot(const SceneObject& object, const Canvas& canvas)
{
    const float s = canvas.ScaleFactor();
    const Vector2 size = object.Rect().Size();
    const int width = std::max(1, static_cast<int>(std::lround(size.x * s)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * s)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The object drawn at the origin of its own picture, with the opacity its groups give it.
        const Matrix2D undo = object.Rect().ParentFromLocal().Inverted();
        const float alpha = object.Parent() ? CanvasGroup::EffectiveAlpha(*object.Parent()) : 1.0f;
        const DrawList list = DrawList::Collect(const_cast<SceneObject&>(object), undo, alpha, DeviceFromCanvas(s, height),
                                                QRect(0, 0, width, height));
        QPainter painter(&image);
        SetHints(painter);
        list.Paint(painter, QRect(0, 0, width, height));
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> pixels(rgba.constBits(), rgba.constBits() + static_cast<std::size_t>(rgba.sizeInBytes()));
    return Texture::FromPixels(width, height, pixels);
}

bool Renderer::SavePng(const std::string& path) const
{
    if (_impl->image.isNull()) {
        Log::Error("Nothing drawn yet: no picture written to " + path);
        return false;
    }
    // Quick compression (zlib's first level): half the time of the default for a sixth more bytes,
    // as tests write many pictures.
    constexpr int QuickCompression = 80;
    if (!_impl->image.save(QString::fromStdString(path), "PNG", QuickCompression)) {
        Log::Error("Could not write the picture " + path);
        return false;
    }
    return true;
}

int Renderer::PixelWidth() const { return _impl->image.width(); }
int Renderer::PixelHeight() const { return _impl->image.height(); }

} // namespace Engine
