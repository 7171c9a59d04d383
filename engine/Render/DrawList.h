#pragma once

// Inside the engine only: what one frame draws, in order, for the renderer to compare frames.

#include <QPainter>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Core/Matrix2D.h"

namespace Engine {

class Graphic;
class SceneObject;

// Every graphic a canvas tree shows, in drawing order, with all that decides its pixels: where it
// stands on the device, its opacity, the masks that clip it and the revision of its content. Two
// lists tell which device rectangles differ between two frames, and a list paints all of itself or
// only what meets one rectangle, which is how a frame repaints just what changed.
class DrawList {
public:
    // The graphics under root (which its parents place by parentWorld, with the opacity they give
    // it), mapped by device from canvas units (y up) to device pixels (y down); what lies outside
    // the device rectangle area is left out.
    static DrawList Collect(SceneObject& root, const Matrix2D& parentWorld, float parentAlpha, const Matrix2D& device,
                            const QRect& area);

    // The device rectangles inside picture in which this list's picture may differ from the
    // earlier one's, joined where they overlap and grown over any graphic they would cut whose
    // pixels a cut changes; nothing when the graphics changed their order (the whole picture is
    // then to be drawn). Unchanged graphics keep what the earlier list knew of them.
    std::optional<std::vector<QRect>> ChangesSince(const DrawList& earlier, const QRect& picture);
    // Draws the graphics that show in the area (the painter's clip must already be that area):
    // those that meet it, from the last one that covers it with opaque colour, if any.
    void Paint(QPainter& painter, const QRect& area) const;
    // Whether a graphic covers the whole area with opaque colour, so that what lies below it,
    // the clear colour too, need not be drawn.
    bool Covers(const QRect& area) const;

private:
    // Transforms map a rectangle's top-down units to device pixels.
    // A mask that nothing turns clips to whole device pixels; a turned one to its rectangle.
    struct Clip {
        Matrix2D transform;
        QSizeF size;
        bool wholePixels = false;
        QRect pixels;
        int parent = -1;
    };
    struct Item {
        Graphic* graphic = nullptr;
        Matrix2D transform;
        QSizeF size;
        float alpha = 1;
        float scale = 1;
        int clip = -1;
        std::uint64_t revision = 0;
        // The device pixels it may touch.
        QRect bounds;
        // Whether its last drawing came out the same when cut by a clip; until drawn, unknown.
        mutable bool exactWhenCut = false;
        // The device pixels it covers with opaque colour.
        QRect opaque;
    };

    void Add(SceneObject& object, const Matrix2D& parentWorld, float parentAlpha, int clip, const QRect& clipBounds);
    std::vector<QRect> Joined(const std::vector<QRect>& changes, const QRect& picture) const;
    bool SameClip(int clip, const DrawList& other, int otherClip) const;
    bool Same(const Item& item, const DrawList& other, const Item& otherItem) const;
    void ApplyClip(QPainter& painter, int clip) const;
    void PaintItem(QPainter& painter, const Item& item) const;
    // The first graphic to draw in the area: the last one covering it, or the first of all.
    std::size_t FirstShowing(const QRect& area) const;

    Matrix2D _device;
    std::vector<Clip> _clips;
    std::vector<Item> _items;
};

} // namespace Engine
