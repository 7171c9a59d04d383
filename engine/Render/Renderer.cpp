#include "engine/Render/Renderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/Redraw.h"
#include "engine/Core/SceneObject.h"
#include "engine/Render/PainterImpl.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Mask.h"

namespace Engine {

namespace {

QTransform ToQTransform(const Matrix2D& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

struct DrawContext {
    QPainter& painter;
    Matrix2D device; // canvas (y up) to device pixels (y down)
    // What can still show, in device pixels: the picture, narrowed by every mask on the way down.
    // A graphic wholly outside it is not painted (the rows of a long list out of its view).
    QRectF visible;
};

QRectF DeviceBounds(const Matrix2D& toDevice, Vector2 size)
{
    const Rect bounds = toDevice.MapBounds({0, 0, size.x, size.y});
    return QRectF(bounds.x, bounds.y, bounds.width, bounds.height);
}

void DrawObject(DrawContext& context, SceneObject& object, const Matrix2D& parentWorld, float parentAlpha)
{
    if (!object.ActiveSelf())
        return;
    const Matrix2D world = parentWorld * object.Rect().ParentFromLocal();
    // One pass over the components finds the groups, the mask and the graphics of the object.
    float alpha = parentAlpha;
    const Mask* mask = nullptr;
    bool hasGraphic = false;
    for (const auto& component : object.Components()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            if (group->Enabled())
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        } else if (const auto* found = dynamic_cast<const Mask*>(component.get())) {
            mask = mask ? mask : found;
        } else if (dynamic_cast<const Graphic*>(component.get())) {
            hasGraphic = true;
        }
    }
    if (alpha <= 0.001f)
        return;
    const Vector2 size = object.Rect().Size();
    // Graphics draw top-down from their rectangle's top-left corner.
    const Matrix2D flip{1, 0, 0, -1, 0, size.y};
    const Matrix2D toDevice = context.device * world * flip;
    const float scale = std::sqrt(std::fabs(toDevice.Determinant()));

    // A mask that hides its own graphic still clips what lies below it.
    const bool hideGraphics = mask && mask->Enabled() && !mask->ShowMaskGraphic();
    const QRectF bounds = DeviceBounds(toDevice, size);
    const QRectF outerVisible = context.visible;
    const bool shows = bounds.intersects(context.visible);
    bool clipped = false;
    if (mask && mask->Enabled()) {
        context.painter.save();
        clipped = true;
        if (toDevice.b == 0 && toDevice.c == 0) {
            // Unrotated: a clip of whole device pixels, which the painter keeps as a plain
            // rectangle instead of a path that every later drawing is tested against.
            context.painter.setTransform(QTransform());
            context.painter.setClipRect(bounds.toRect(), Qt::IntersectClip);
        } else {
            context.painter.setTransform(ToQTransform(toDevice));
            context.painter.setClipRect(QRectF(0, 0, size.x, size.y), Qt::IntersectClip);
        }
        context.visible = context.visible.intersected(bounds);
    }

    Painter::Impl impl;
    impl.painter = &context.painter;
    impl.alpha = alpha;
    impl.size = QSizeF(size.x, size.y);
    impl.deviceScale = scale;
    for (const auto& component : object.Components()) {
        if (!hasGraphic || hideGraphics || !shows)
            break;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled())
            continue;
        context.painter.setTransform(ToQTransform(toDevice));
        Painter painter(impl);
        graphic->Paint(painter);
    }
    for (SceneObject* child : object.Children())
        DrawObject(context, *child, world, alpha);
    if (clipped)
        context.painter.restore();
    context.visible = outerVisible;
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
    const Color& clear = canvas.ClearColor();
    impl.image.fill(QColor::fromRgbF(clear.r, clear.g, clear.b, clear.a));
    QPainter painter(&impl.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const float s = canvas.ScaleFactor();
    DrawContext context{painter, Matrix2D{s, 0, 0, -s, 0, static_cast<float>(size.height())}, QRectF(QPointF(0, 0), size)};
    SceneObject& root = canvas.Object();
    if (root.ActiveInHierarchy()) {
        // The canvas object itself sits at the origin; its parents do not move it.
        const Matrix2D parentWorld = root.Parent() ? root.Parent()->Rect().WorldFromLocal() : Matrix2D{};
        DrawObject(context, root, parentWorld, 1.0f);
    }
    painter.end();
    impl.drawnRevision = Redraw::Revision();
    impl.invalid = false;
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
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawContext context{painter, Matrix2D{s, 0, 0, -s, 0, static_cast<float>(height)}, QRectF(0, 0, width, height)};
        // The object drawn at the origin of its own picture, with the opacity its groups give it.
        const Matrix2D undo = object.Rect().ParentFromLocal().Inverted();
        const float alpha = object.Parent() ? CanvasGroup::EffectiveAlpha(*object.Parent()) : 1.0f;
        DrawObject(context, const_cast<SceneObject&>(object), undo, alpha);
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
    if (!_impl->image.save(QString::fromStdString(path), "PNG")) {
        Log::Error("Could not write the picture " + path);
        return false;
    }
    return true;
}

int Renderer::PixelWidth() const { return _impl->image.width(); }
int Renderer::PixelHeight() const { return _impl->image.height(); }

} // namespace Engine
