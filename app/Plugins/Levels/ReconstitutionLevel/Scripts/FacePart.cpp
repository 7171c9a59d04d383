/*
 * Carries a part through a drag: out of its parent into the drag layer, then either an event for
 * the listener to act on or a return to its row. The drop must be marked before the drag end is
 * handled, since the end reads that mark. The row layout is captured once and is what each reset
 * restores.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/FacePart.h"

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/Face.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

void FacePart::Awake()
{
    if (!_draggable)
        return;
    // The part comes back where the game says, not always where it was pressed.
    _draggable->_returnsToStart = false;
    Listen(_draggable->OnDragStarted, [this] { OnDragStarted(); });
    Listen(_draggable->OnDragEnded, [this](Engine::DropTarget* target) { OnDragEnded(target && target->GetComponent<Face>()); });
}

void FacePart::KeepPanelLayout()
{
    // Captured once only: a later drag may start from the head, whose anchors and size must not
    // replace those of the row.
    if (_layoutKept)
        return;
    _layoutKept = true;
    _originalParent = Object().Parent();
    const Engine::RectTransform& rect = Rect();
    _anchorMin = rect.AnchorMin();
    _anchorMax = rect.AnchorMax();
    _pivot = rect.Pivot();
    _sizeDelta = rect.SizeDelta();
    _anchoredPosition = rect.AnchoredPosition();
}

void FacePart::OnDragStarted()
{
    KeepPanelLayout();
    _isDrop = false;
    // Read before the move to the drag layer, which changes the parent.
    _wasPlaced = Object().Parent() != _originalParent;
    _panelPlace = Object().SiblingIndex();
    if (!_dragLayer)
        return;
    // Out of its row (or off the head) into the layer over everything, where it stood.
    const Engine::Rect where = Rect().WorldRect();
    Object().SetParent(_dragLayer);
    Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect().SetPivot({0.5f, 0.5f});
    Rect().SetSizeDelta(where.Size());
    Rect().SetWorldPosition(where.Center());
    Rect().SetLocalScale({DraggedScale, DraggedScale});
}

void FacePart::OnDragEnded(bool onTheHead)
{
    // Only the scale is undone here; the listener of either event sets parent and anchors.
    Rect().SetLocalScale({1, 1});
    if (onTheHead && _isDrop) {
        OnDropped.Raise(*this);
        return;
    }
    if (_wasPlaced) {
        OnTakenOff.Raise(*this);
        return;
    }
    // Released away: back in its row, in its own place.
    ResetPart();
    // The reset puts the part last in its row, so its old index is given back afterwards.
    Object().SetSiblingIndex(_panelPlace);
}

void FacePart::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    _image->SetEnabled(true);
    _image->SetSprite(std::move(sprite));
}

void FacePart::ResetPart()
{
    // A part never dragged has nothing kept yet; its present layout is taken, and restoring it
    // changes nothing.
    KeepPanelLayout();
    if (_originalParent && Object().Parent() != _originalParent)
        Object().SetParent(_originalParent);
    Engine::RectTransform& rect = Rect();
    rect.SetAnchors(_anchorMin, _anchorMax);
    rect.SetPivot(_pivot);
    rect.SetSizeDelta(_sizeDelta);
    rect.SetAnchoredPosition(_anchoredPosition);
    rect.SetLocalScale({1, 1});
    if (auto* group = GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    if (_draggable)
        _draggable->SetEnabled(true);
    _isDrop = false;
}

void FacePart::Lock()
{
    if (_draggable)
        _draggable->SetEnabled(false);
}

bool FacePart::IsLocked() const { return _draggable && !_draggable->Enabled(); }

} // namespace Sprout::Levels::ReconstitutionLevelSpace
