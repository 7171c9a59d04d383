/*
 * Builds one row per value and works out the chosen row from how far the content has been
 * scrolled. Dragging and wheel turns cancel a pending snap; once they end, a delayed call stops
 * the scroll view and slides the nearest row to the centre. Update watches the content's position,
 * so OnItemSelected is raised for movement by finger, wheel or snap alike.
 */
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"

#include <cmath>

#include "app/Plugins/UI/Scripts/PickerItem.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

// The first row is centred at position 0 and each further row needs 85 more: 200 / 85 is about
// 2.35 and gives row 2. Halfway positions go to the even row, so 42.5 gives 0 and 127.5 gives 2.
// The result is not clamped to the number of rows.
int SproutVerticalPicker::RowIndexAt(float contentPosition)
{
    // nearbyint rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(contentPosition / RowSpacing));
}

void SproutVerticalPicker::Initialize(const std::vector<std::string>& values)
{
    // The row pointers go before the rows are destroyed, so SetTextMargin and SetTextAlignment
    // cannot reach the old rows through them.
    _rowRects.clear();
    _rows.clear();
    _values = values;
    Clear();
    for (const std::string& value : _values)
        AddValue(value, false);
}

void SproutVerticalPicker::Clear()
{
    if (!_content)
        return;
    const auto& children = _content->Object().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        GetScene().Destroy(*it);
}

void SproutVerticalPicker::AddValue(const std::string& value, bool isCentered)
{
    if (!_content || !_rowTemplate)
        return;
    Engine::SceneObject* row = GetScene().Instantiate(_rowTemplate, &_content->Object());
    auto* item = row ? row->GetComponent<PickerItem>() : nullptr;
    // A row without a PickerItem is not recorded, so later margin and alignment changes pass it
    // by.
    if (!item)
        return;
    _rowRects.push_back(&row->Rect());
    _rows.push_back(item);
    if (!item->Text)
        return;
    item->Text->SetText(value);
    if (isCentered) {
        item->Text->Object().Rect().SetOffsetMin({0, 0});
        item->Text->Object().Rect().SetOffsetMax({0, 0});
        item->Text->SetAlignment(Engine::Alignment::MiddleCenter);
    }
}

std::string SproutVerticalPicker::Value() const
{
    if (!_content)
        return {};
    // Rows being destroyed still stand in the content until the end of the frame.
    std::vector<const Engine::SceneObject*> rows;
    for (const Engine::SceneObject* child : _content->Object().Children()) {
        if (!child->IsBeingDestroyed())
            rows.push_back(child);
    }
    if (rows.empty())
        return {};
    // This index counts live rows only, so it is right even in the frame in which Initialize
    // replaced the old ones.
    int index = RowIndexAt(_content->AnchoredPosition().y);
    // Pulled past either end, the nearest row is the one at the centre.
    index = std::max(0, std::min(index, static_cast<int>(rows.size()) - 1));
    const auto* item = rows[static_cast<std::size_t>(index)]->GetComponent<PickerItem>();
    return item && item->Text ? item->Text->Text() : std::string();
}

void SproutVerticalPicker::AddDescriptionText(const std::string& text)
{
    if (!_description)
        return;
    _description->SetText(text);
    _description->Object().SetActive(true);
}

void SproutVerticalPicker::SetTextMargin(const Engine::Padding& margins)
{
    for (PickerItem* row : _rows) {
        if (!row->Text)
            continue;
        // Offsets are measured from the parent's lower left and upper right corners, so the right
        // and top margins are negated: a right margin of 10 becomes -10.
        row->Text->Object().Rect().SetOffsetMin({margins.left, margins.bottom});
        row->Text->Object().Rect().SetOffsetMax({-margins.right, -margins.top});
    }
}

void SproutVerticalPicker::SetTextAlignment(Engine::Alignment alignment)
{
    for (PickerItem* row : _rows) {
        if (row->Text)
            row->Text->SetAlignment(alignment);
    }
}

void SproutVerticalPicker::OnEnable()
{
    // The padding is set up on the first enabling only; a later one keeps the scroll position.
    if (_initialized)
        return;
    _initialized = true;
    // Measured once laid out: the padding puts the first row at the picker's centre.
    StartRoutine([](SproutVerticalPicker* self) -> Engine::Routine {
        co_await Engine::EndOfFrame{};
        if (!self->_content || !self->_contentLayout)
            co_return;
        // A picker 245 high with rows of 75 gets (245 - 75) / 2 = 85 above and below, which lets
        // the first and the last row both reach the centre.
        const float padding = std::nearbyint((self->Rect().Height() - RowHeight) / 2);
        Engine::Padding contentPadding = self->_contentLayout->GetPadding();
        contentPadding.top = padding;
        contentPadding.bottom = padding;
        self->_contentLayout->SetPadding(contentPadding);
        self->_content->SetAnchoredPosition({0, 0});
        Engine::LayoutRebuilder::ForceRebuild(self->_content->Object());
    }(this));
}

void SproutVerticalPicker::Update()
{
    if (!_content)
        return;
    const float position = _content->AnchoredPosition().y;
    if (position == _lastContentPosition)
        return;
    // Stored before the event goes out. The event follows position, not row, so one drag can
    // report the same text several times, and a picker at rest reports nothing.
    _lastContentPosition = position;
    if (OnItemSelected.HasSubscribers())
        OnItemSelected.Raise(Value());
}

void SproutVerticalPicker::OnBeginDrag(Engine::PointerEventData&) { CancelSnap(); }

void SproutVerticalPicker::OnEndDrag(Engine::PointerEventData&) { ScheduleSnap(); }

void SproutVerticalPicker::OnScroll(Engine::PointerEventData&)
{
    // Each wheel step restarts the half-second wait, so the rows settle after the last step rather
    // than between two.
    CancelSnap();
    ScheduleSnap();
}

void SproutVerticalPicker::CancelSnap()
{
    if (_snap)
        _snap->Kill();
    // A snap scheduled by an earlier release would yank the rows out from under the finger.
    if (_scheduledSnap)
        _scheduledSnap->Kill();
}

void SproutVerticalPicker::ScheduleSnap()
{
    // The delayed call may outlive the picker, so it holds a handle and checks it instead of using
    // a bare pointer.
    Engine::Handle<SproutVerticalPicker> self(this);
    _scheduledSnap = Engine::Tweens::DelayedCall(SnapDelay, [self] {
        if (SproutVerticalPicker* picker = self.Get())
            picker->Snap();
    });
    _scheduledSnap->SetOwner(this);
}

void SproutVerticalPicker::Snap()
{
    if (!_content)
        return;
    // Leftover scroll speed would work against the slide that starts below.
    if (_scrollRect)
        _scrollRect->StopMovement();
    // From position 200 the nearest row is 2, so the content slides to 85 * 2 = 170.
    const float target = RowSpacing * static_cast<float>(RowIndexAt(_content->AnchoredPosition().y));
    _snap = Engine::Tweens::MoveAnchoredY(*_content, target, SnapTime);
}

} // namespace Sprout
