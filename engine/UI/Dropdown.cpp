/*
 * Keeps a list of text options with one selected index, and builds the pop-up list from scene
 * objects each time it opens. Show makes a transparent blocker and then the list, with one button
 * per option; a row's click goes through Choose, which hides the list and sets the value. Hide is
 * the one way out for a choice, an outside press, Escape and disabling. The row and cancel
 * callbacks hold handles to the drop-down, and their subscriptions live in _listEvents until Hide
 * clears them.
 */
#include "engine/UI/Dropdown.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Mask.h"
#include "engine/UI/ScrollRect.h"

namespace Engine {

namespace {

// Covers the canvas under an open list: a press outside the list lands here and closes it.
class DropdownBlocker : public Component, public PointerDownHandler {
public:
    Handle<Dropdown> owner;
    void OnPointerDown(PointerEventData&) override
    {
        if (Dropdown* dropdown = owner.Get())
            dropdown->Hide();
    }
};

constexpr float ListGap = 8;

} // namespace

Dropdown::Dropdown() = default;
Dropdown::~Dropdown() = default;

Label* Dropdown::CaptionLabel() const { return _caption.Get(); }

void Dropdown::SetCaptionLabel(Label* label)
{
    _caption = label;
    // With no selection the label's own text stays, as a placeholder would.
    if (label && _value >= 0)
        label->SetText(_options[static_cast<std::size_t>(_value)]);
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions()
{
    _options.clear();
    // The caption is not touched and OnValueChanged is not raised.
    _value = -1;
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify)
{
    if (index < -1 || index >= static_cast<int>(_options.size())) {
        Log::Warning("Drop-down " + Object().Name() + " has no option " + std::to_string(index) +
                     "; the selection stays");
        return;
    }
    // Choosing the selected option again raises nothing.
    if (index == _value)
        return;
    _value = index;
    // Going back to -1 leaves the last caption in place.
    if (Label* caption = _caption.Get(); caption && index >= 0)
        caption->SetText(_options[static_cast<std::size_t>(index)]);
    if (notify)
        OnValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(PointerEventData&) { Activate(); }

bool Dropdown::Activate()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    EventSystem* system = EventSystem::Current();
    // Noted before the list opens, while the selection is still the one the key acted on.
    const bool fromKeyboard = system && system->FocusVisible() && system->CurrentSelected() == &Object();
    Show();
    // Opened from the keyboard, the keyboard goes on to the chosen option (the first without one).
    if (SceneObject* list = _list.Get(); list && fromKeyboard) {
        // With no selection, max turns -1 into 0, so the first row gets the focus.
        if (SceneObject* row = list->FindDescendant("Option " + std::to_string(std::max(0, _value))))
            system->Focus(row);
    }
    return true;
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Choose(int index)
{
    // The list closes first, so a handler of OnValueChanged finds the drop-down collapsed and may
    // open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Show()
{
    // Only one list at a time: a second call while it is open does nothing.
    if (_list || !IsActiveAndEnabled())
        return;
    Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) {
        Log::Error("Drop-down " + Object().Name() + " is not on a canvas: its list cannot open");
        return;
    }
    // Tested before anything is created, so an empty drop-down leaves no blocker over the canvas.
    if (_options.empty())
        return;
    Scene& scene = GetScene();
    SceneObject& root = canvas->Object();

    SceneObject* blocker = scene.CreateObject("Dropdown Blocker", &root);
    blocker->Rect().Stretch();
    // Invisible, but still a graphic: the event system hits only objects that have one.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<DropdownBlocker>()->owner = this;

    // Placed in the canvas's frame, under the drop-down, as wide as it.
    const Engine::Rect box = Object().Rect().WorldRect();
    // The drop-down may sit under scaled or moved parents, so its world corners are brought into
    // the canvas's own frame.
    const Matrix2D toCanvas = root.Rect().WorldFromLocal().Inverted();
    const Vector2 bottomLeft = toCanvas.Map(box.Min());
    const Vector2 topRight = toCanvas.Map(box.Max());
    // Between 1 and the number of options. Three options with five visible rows show 3, and the
    // default style gives a height of 3 * 120 + 2 * 15 = 390.
    const int shown = std::max(1, std::min(_style.visibleRows, static_cast<int>(_options.size())));
    const float height = static_cast<float>(shown) * _style.rowHeight + 2 * _style.padding;
    const float canvasHeight = root.Rect().Height();
    float top = bottomLeft.y - ListGap;
    // The list flips above only when it overflows below and fits above. With a height of 630 and a
    // drop-down from 200 to 320, the top below would be 192, so it becomes 320 + 8 + 630 = 958 if
    // the canvas is that tall.
    if (top - height < 0 && topRight.y + ListGap + height <= canvasHeight)
        top = topRight.y + ListGap + height;
    // The lower bound is capped at the canvas height to keep the clamp's bounds in order; a list
    // taller than the canvas then starts at its top edge.
    top = std::clamp(top, std::min(height, canvasHeight), canvasHeight);

    SceneObject* list = scene.CreateObject("Dropdown List", &root);
    list->Rect().SetAnchors({0, 0}, {0, 0});
    // The pivot is the top-left corner, so the position set below is the list's upper edge.
    list->Rect().SetPivot({0, 1});
    list->Rect().SetSizeDelta({topRight.x - bottomLeft.x, height});
    list->Rect().SetAnchoredPosition({bottomLeft.x, top});
    auto* panel = list->AddComponent<Image>();
    panel->SetColor(_style.background);
    panel->SetCornerRadius(_style.cornerRadius);
    panel->SetOutline(3, _style.outline);
    const Handle<Dropdown> owner(this);
    _listEvents.push_back(list->AddComponent<FocusScope>()->OnCancel.Subscribe([owner] {
        if (Dropdown* dropdown = owner.Get())
            dropdown->Hide();
    }));

    SceneObject* viewport = scene.CreateObject("Viewport", list);
    viewport->Rect().Stretch();
    viewport->Rect().SetOffsetMin({_style.padding, _style.padding});
    viewport->Rect().SetOffsetMax({-_style.padding, -_style.padding});
    // The mask limits hits as well: rows scrolled outside the viewport cannot be pressed.
    viewport->AddComponent<Mask>();

    SceneObject* content = scene.CreateObject("Content", viewport);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    // Full height of all the rows, whatever number is shown; the difference is what scrolls.
    content->Rect().SetSizeDelta({0, static_cast<float>(_options.size()) * _style.rowHeight});
    content->Rect().SetAnchoredPosition({0, 0});

    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    for (std::size_t i = 0; i < _options.size(); ++i) {
        SceneObject* row = scene.CreateObject("Option " + std::to_string(i), content);
        row->Rect().SetAnchors({0, 1}, {1, 1});
        row->Rect().SetPivot({0.5f, 1});
        row->Rect().SetSizeDelta({0, _style.rowHeight});
        // Rows hang from the content's top edge, so y grows more negative with each one.
        row->Rect().SetAnchoredPosition({0, -static_cast<float>(i) * _style.rowHeight});
        auto* background = row->AddComponent<Image>();
        const bool selected = static_cast<int>(i) == _value;
        background->SetColor(selected ? _style.selectedRow : _style.background);
        // Less the padding, the row's corners follow the panel's: 36 - 15 = 21.
        background->SetCornerRadius(_style.cornerRadius - _style.padding);
        auto* button = row->AddComponent<Button>();
        button->SetTargetGraphic(background);
        const int index = static_cast<int>(i);
        _listEvents.push_back(button->OnClick.Subscribe([owner, index] {
            if (Dropdown* dropdown = owner.Get())
                dropdown->Choose(index);
        }));

        SceneObject* text = scene.CreateObject("Text", row);
        text->Rect().Stretch();
        text->Rect().SetOffsetMin({30, 0});
        text->Rect().SetOffsetMax({-30, 0});
        auto* label = text->AddComponent<Label>();
        label->SetText(_options[i]);
        label->SetFontSize(_style.fontSize);
        label->SetBold(selected);
        label->SetColor(_style.text);
        label->SetWrapping(false);
        label->SetAlignment(Alignment::MiddleLeft);
        // Presses over the text land on the row behind it.
        label->SetRaycastTarget(false);
    }
    // The selected option in view.
    if (_value >= 0) {
        const float row = _style.rowHeight;
        // The unsigned subtraction cannot wrap, because shown never exceeds the number of options.
        const float hidden = static_cast<float>(_options.size() - static_cast<std::size_t>(shown)) * row;
        // Puts the selected row in the middle where it can. With ten rows of 120 and five shown,
        // option 4 gives 480 - 240 = 240, two rows above it; option 9 gives 840, clamped to the
        // 600 that are hidden.
        const float wanted = static_cast<float>(_value) * row - static_cast<float>(shown - 1) * row / 2;
        content->Rect().SetAnchoredPosition({0, std::clamp(wanted, 0.0f, std::max(0.0f, hidden))});
    }
    _blocker = blocker;
    _list = list;
}

void Dropdown::Hide()
{
    // Unsubscribed first, so no row or cancel callback reaches the drop-down while its list is
    // taken down.
    _listEvents.clear();
    for (Handle<SceneObject>* part : {&_list, &_blocker}) {
        if (SceneObject* object = part->Get()) {
            // Gone from the screen and from hits at once; freed at the end of the frame.
            object->SetActive(false);
            object->GetScene().Destroy(object);
        }
        part->Reset();
    }
}

} // namespace Engine
