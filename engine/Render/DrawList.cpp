/*
 * Flattens a canvas tree into an ordered list of drawings, then compares two such lists and paints
 * from one. Collect walks each parent before its children, so list order is drawing order, and
 * stores masks as a chain of parent indexes. ChangesSince finds what differs from an earlier list
 * and carries over what painting learnt about unchanged graphics; Paint then draws what meets a
 * rectangle and learns it anew. Items hold bare pointers, so a list can be painted only while its
 * graphics live.
 */
#include "engine/Render/DrawList.h"

#include <cmath>
#include <unordered_map>

#include "engine/Core/SceneObject.h"
#include "engine/Render/PainterImpl.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Mask.h"

namespace Engine {

namespace {

// Qt reads these as x' = a*x + c*y + tx and y' = b*x + d*y + ty, so b and c are zero when nothing
// is turned or skewed.
QTransform ToQTransform(const Matrix2D& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

// Device pixels a drawing may touch: besides the mapped area, its smoothed edges and pictures
// placed on whole pixels reach up to a pixel and a half further.
constexpr int EdgePixels = 2;

QRect DeviceBounds(const QTransform& transform, const QRectF& area)
{
    // A mapped span of 10.3 to 20.6 first widens to whole pixels, 10 to 21, and then by the margin
    // to 8 to 23.
    return transform.mapRect(area).toAlignedRect().adjusted(-EdgePixels, -EdgePixels, EdgePixels, EdgePixels);
}

} // namespace

DrawList DrawList::Collect(SceneObject& root, const Matrix2D& parentWorld, float parentAlpha, const Matrix2D& device,
                           const QRect& area)
{
    DrawList list;
    list._device = device;
    list.Add(root, parentWorld, parentAlpha, -1, area);
    return list;
}

void DrawList::Add(SceneObject& object, const Matrix2D& parentWorld, float parentAlpha, int clip, const QRect& clipBounds)
{
    if (!object.ActiveSelf())
        return;
    const Matrix2D world = parentWorld * object.Rect().ParentFromLocal();
    float alpha = parentAlpha;
    const Mask* mask = nullptr;
    // Opacities multiply: an inherited 0.5 and a group of 0.5 give 0.25, while a group that
    // ignores its parents starts again from its own. The result holds for this object's graphics
    // and its children. The first mask found is the one used.
    for (const auto& component : object.Components()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            if (group->Enabled())
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        } else if (!mask) {
            mask = dynamic_cast<const Mask*>(component.get());
        }
    }
    if (alpha <= 0.001f)
        return;
    const Vector2 size = object.Rect().Size();
    // Graphics draw top-down from their rectangle's top-left corner.
    const Matrix2D flip{1, 0, 0, -1, 0, size.y};
    // Applied from right to left: a top-down point is flipped to y up, placed in the canvas, then
    // mapped to the device. With a height of 50 the flip takes y 0 to 50 and y 50 to 0.
    const Matrix2D toDevice = _device * world * flip;
    const QTransform transform = ToQTransform(toDevice);

    QRect bounds = clipBounds;
    // A mask that hides its own graphic still clips what lies below it.
    bool hideGraphics = false;
    if (mask && mask->Enabled()) {
        hideGraphics = !mask->ShowMaskGraphic();
        Clip& added = _clips.emplace_back();
        added.transform = toDevice;
        added.size = QSizeF(size.x, size.y);
        added.parent = clip;
        if (toDevice.b == 0 && toDevice.c == 0) {
            // A plain rectangle of whole pixels, which the painter keeps as such instead of a path
            // every later drawing is tested against.
            const Rect mapped = toDevice.MapBounds({0, 0, size.x, size.y});
            added.wholePixels = true;
            added.pixels = QRectF(mapped.x, mapped.y, mapped.width, mapped.height).toRect();
            bounds &= added.pixels;
        } else {
            // This is a box around the turned mask, used to leave out what can't show; ApplyClip
            // later cuts to the true shape.
            bounds &= DeviceBounds(transform, QRectF(0, 0, size.x, size.y));
        }
        // From here the new mask applies to this object's graphics and its children. clip is this
        // call's own copy, so siblings keep the parent's mask.
        clip = static_cast<int>(_clips.size()) - 1;
        // Nothing below a mask that is off the device shows.
        if (bounds.isEmpty())
            return;
    }

    if (!hideGraphics) {
        // The determinant is the area factor, so scales of 2 across and 8 down give 16 and a
        // single scale of 4. A mirrored object has a negative one, hence the fabs.
        const float scale = std::sqrt(std::fabs(toDevice.Determinant()));
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->Enabled())
                continue;
            const Rect drawn = graphic->DrawnArea();
            if (drawn.width <= 0 || drawn.height <= 0)
                continue;
            const QRect itemBounds = DeviceBounds(transform, QRectF(drawn.x, drawn.y, drawn.width, drawn.height)) & bounds;
            if (itemBounds.isEmpty())
                continue;
            Item& item = _items.emplace_back();
            item.graphic = graphic;
            item.transform = toDevice;
            item.size = QSizeF(size.x, size.y);
            item.alpha = alpha;
            item.scale = scale;
            item.clip = clip;
            // Taken at collection, so content that changes afterwards shows as a difference in the
            // next list.
            item.revision = graphic->Revision();
            item.bounds = itemBounds;
            // What a mask clips or a group fades covers less.
            if (clip < 0 && alpha >= 1 && graphic->IsOpaqueFill()) {
                // Without such a rectangle opaque stays empty, and an empty QRect contains
                // nothing, so the item hides nothing below it.
                if (const std::optional<QRect> fill = PlainFillRect(transform, item.size, scale))
                    item.opaque = *fill & itemBounds;
            }
        }
    }
    // Children follow the object's own graphics in the list and so draw over them.
    for (SceneObject* child : object.Children())
        Add(*child, world, alpha, clip, bounds);
}

// Compares masks by geometry from the innermost outwards, because indexes shift when a mask comes
// or goes elsewhere: clip 3 here may be clip 4 there. Both chains must end together, or one
// graphic lies under more masks.
bool DrawList::SameClip(int clip, const DrawList& other, int otherClip) const
{
    while (clip >= 0 && otherClip >= 0) {
        const Clip& a = _clips[static_cast<std::size_t>(clip)];
        const Clip& b = other._clips[static_cast<std::size_t>(otherClip)];
        if (!(a.transform == b.transform) || a.size != b.size || a.pixels != b.pixels)
            return false;
        clip = a.parent;
        otherClip = b.parent;
    }
    return clip < 0 && otherClip < 0;
}

// The revision stands for the content: without it, a graphic redrawn differently in the same place
// would pass as unchanged.
bool DrawList::Same(const Item& item, const DrawList& other, const Item& otherItem) const
{
    return item.graphic == otherItem.graphic && item.transform == otherItem.transform && item.size == otherItem.size &&
           item.alpha == otherItem.alpha && item.scale == otherItem.scale && item.revision == otherItem.revision &&
           item.bounds == otherItem.bounds && SameClip(item.clip, other, otherItem.clip);
}

std::vector<QRect> DrawList::Joined(const std::vector<QRect>& changes, const QRect& picture) const
{
    std::vector<QRect> joined;
    // Takes in each rectangle it meets and searches again, since the box around both may reach
    // others. With spans 0 to 10 and 20 to 30 held, adding 8 to 22 grows to 0 to 22, then to 0 to
    // 30. The held rectangles therefore don't overlap.
    auto add = [&](QRect rect) {
        for (bool grew = true; grew;) {
            grew = false;
            for (auto it = joined.begin(); it != joined.end(); ++it) {
                if (it->intersects(rect)) {
                    rect |= *it;
                    joined.erase(it);
                    grew = true;
                    break;
                }
            }
        }
        joined.push_back(rect);
    };
    // Many changes (a whole list moving) are one rectangle around them all, not joined pairwise.
    constexpr std::size_t ManyChanges = 32;
    // 32 changes are still joined one by one; 33 become a single box.
    if (changes.size() > ManyChanges) {
        QRect around;
        for (const QRect& change : changes)
            around |= change & picture;
        if (!around.isEmpty())
            joined.push_back(around);
    } else {
        for (const QRect& change : changes) {
            if (const QRect rect = change & picture; !rect.isEmpty())
                add(rect);
        }
    }
    // A rectangle that cuts a graphic whose cut pixels would differ takes all of it, unless the
    // graphic does not show there, under one that covers the rectangle.
    for (bool grew = true; grew;) {
        // Taking in one graphic may cut another, so passes repeat until one adds nothing. This
        // ends because the rectangles only grow and the item bounds are fixed.
        grew = false;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            // A graphic not yet drawn has this false and is therefore taken whole.
            if (item.exactWhenCut)
                continue;
            for (const QRect& rect : joined) {
                if (rect.intersects(item.bounds) && !rect.contains(item.bounds) && FirstShowing(rect) <= i) {
                    add(item.bounds);
                    // add has changed joined, which the inner loop is walking, so that loop must
                    // be left at once.
                    grew = true;
                    break;
                }
            }
        }
    }
    return joined;
}

std::optional<std::vector<QRect>> DrawList::ChangesSince(const DrawList& earlier, const QRect& picture)
{
    // Another mapping can move every pixel, so nothing of the earlier picture is reused.
    if (!(_device == earlier._device))
        return std::nullopt;
    std::vector<QRect> changes;
    auto changed = [&](const Item& now, const Item& before) {
        if (Same(now, earlier, before)) {
            // An unchanged graphic may not be painted this frame, so without this copy its flag
            // would fall back to unknown.
            now.exactWhenCut = before.exactWhenCut;
            return;
        }
        // A moved graphic spoils two places: where it was, which must show what lies below, and
        // where it is now.
        changes.push_back(before.bounds);
        if (now.bounds != before.bounds)
            changes.push_back(now.bounds);
    };
    bool sameGraphics = _items.size() == earlier._items.size();
    for (std::size_t i = 0; sameGraphics && i < _items.size(); ++i)
        sameGraphics = _items[i].graphic == earlier._items[i].graphic;
    // The same graphics in the same order compare index by index, without the map below.
    if (sameGraphics) {
        for (std::size_t i = 0; i < _items.size(); ++i)
            changed(_items[i], earlier._items[i]);
        return Joined(changes, picture);
    }
    // Graphics came or went: those drawn in both frames must keep their order, or what overlaps
    // would change places.
    std::unordered_map<const Graphic*, std::size_t> before;
    before.reserve(earlier._items.size());
    for (std::size_t i = 0; i < earlier._items.size(); ++i)
        before.emplace(earlier._items[i].graphic, i);
    std::vector<bool> kept(earlier._items.size(), false);
    std::size_t last = 0;
    bool first = true;
    for (const Item& item : _items) {
        const auto found = before.find(item.graphic);
        if (found == before.end()) {
            changes.push_back(item.bounds);
            continue;
        }
        // Earlier positions must rise. After A, B, C, a list of A, X, C finds 0 and 2 and passes;
        // C, A finds 2 then 0 and gives up. The first flag is needed because position 0 would fail
        // against last's starting 0.
        if (!first && found->second <= last)
            return std::nullopt;
        first = false;
        last = found->second;
        kept[found->second] = true;
        changed(item, earlier._items[found->second]);
    }
    for (std::size_t i = 0; i < earlier._items.size(); ++i) {
        // A graphic that is gone leaves its old place to be redrawn.
        if (!kept[i])
            changes.push_back(earlier._items[i].bounds);
    }
    return Joined(changes, picture);
}

// clip must be a real index, not -1. Each mask narrows the clip already set, so the caller's area
// still holds; the painter's transform is left changed.
void DrawList::ApplyClip(QPainter& painter, int clip) const
{
    // The masks apply from the outermost in, as they nest in the tree.
    const Clip& mask = _clips[static_cast<std::size_t>(clip)];
    if (mask.parent >= 0)
        ApplyClip(painter, mask.parent);
    if (mask.wholePixels) {
        // The pixels are already device coordinates, so the transform is reset before they are
        // used.
        painter.setTransform(QTransform());
        painter.setClipRect(mask.pixels, Qt::IntersectClip);
        return;
    }
    painter.setTransform(ToQTransform(mask.transform));
    painter.setClipRect(QRectF(QPointF(0, 0), mask.size), Qt::IntersectClip);
}

// Besides drawing, this notes on the item whether a cut would change its pixels, which Joined uses
// once ChangesSince has carried it to a later list.
void DrawList::PaintItem(QPainter& painter, const Item& item) const
{
    Painter::Impl impl;
    impl.painter = &painter;
    impl.alpha = item.alpha;
    impl.size = item.size;
    impl.deviceScale = item.scale;
    Painter drawing(impl);
    if (item.clip < 0) {
        painter.setTransform(ToQTransform(item.transform));
        item.graphic->Paint(drawing);
    } else {
        // save and restore keep this item's masks from clipping the next one. An unclipped item
        // needs neither, as each item sets its own transform.
        painter.save();
        ApplyClip(painter, item.clip);
        painter.setTransform(ToQTransform(item.transform));
        item.graphic->Paint(drawing);
        painter.restore();
    }
    // Anything turned is drawn in ways a cut changes.
    item.exactWhenCut = impl.exactWhenCut && item.transform.b == 0 && item.transform.c == 0;
}

std::size_t DrawList::FirstShowing(const QRect& area) const
{
    // Searches from the topmost item down; testing before the decrement keeps the unsigned index
    // from wrapping, also for an empty list. The 0 below can mean that item 0 covers the area or
    // that nothing does, and Covers tells the two apart.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (_items[i].opaque.contains(area))
            return i;
    }
    return 0;
}

bool DrawList::Covers(const QRect& area) const
{
    for (const Item& item : _items) {
        if (item.opaque.contains(area))
            return true;
    }
    return false;
}

void DrawList::Paint(QPainter& painter, const QRect& area) const
{
    // If item 4 of 10 covers the area, items 0 to 3 are skipped and 4 to 9 are drawn where they
    // meet it.
    for (std::size_t i = FirstShowing(area); i < _items.size(); ++i) {
        if (_items[i].bounds.intersects(area))
            PaintItem(painter, _items[i]);
    }
}

} // namespace Engine
