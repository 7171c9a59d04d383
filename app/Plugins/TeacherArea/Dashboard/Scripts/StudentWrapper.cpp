/*
 * Builds and drives one pressable student cell. Build makes the objects first, adds the
 * StudentWrapper component last and then fills in its pointers, which Awake and the setters work
 * through. A click travels from the engine button through the listener made in Awake to
 * OnSelected, and from there to the actions added with ListenSelected. Template wraps Build, so
 * that code holding just a template can make the same cell.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

namespace {
constexpr float CellHeight = 120;
// The cell is 120 high and the badge 96, which leaves 12 above and 12 below when it is centred.
constexpr float BadgeSize = 96;
constexpr float BadgeOverlap = 3;
} // namespace

void StudentWrapper::Awake()
{
    // _button has to be set by the time Awake runs, since the click is connected here. Without it
    // the cell still shows its name and badge, but OnSelected is not raised by a touch.
    if (!_button) {
        Engine::Log::Error("StudentWrapper has no button");
        return;
    }
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

// Both elements get the same number, although the badge, padding and spacing also need room. At
// 500 the name asks for 500 too, more than the row has left for it, so the width of the cell is
// what limits it.
void StudentWrapper::SetWidth(float width)
{
    if (_wrapperLayoutElement)
        _wrapperLayoutElement->SetPreferredWidth(width);
    if (_nameLayoutElement)
        _nameLayoutElement->SetPreferredWidth(width);
}

void StudentWrapper::SetName(const std::string& text)
{
    if (_name)
        _name->SetText(text);
}

// In Build the picture is a child of the disc, so hiding the disc hides both. The picture's own
// flag is switched as well, because both must be active for it to show again.
void StudentWrapper::ToggleIcon(bool shown)
{
    if (_iconPlaceholder)
        _iconPlaceholder->Object().SetActive(shown);
    if (_icon)
        _icon->Object().SetActive(shown);
}

// Without a picture the sprite and colour are dropped, not kept for later. The disc keeps its own
// colour, as the tint goes to the picture alone.
void StudentWrapper::SetIcon(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color32& color)
{
    if (!_icon)
        return;
    _icon->SetSprite(std::move(sprite));
    _icon->SetColor(color.ToColor());
}

// Joins the event that Awake feeds, so a click reaches the action once the button is wired.
void StudentWrapper::ListenSelected(std::function<void()> action) { Listen(OnSelected, std::move(action)); }

Engine::Template StudentWrapper::Template()
{
    // A template hands back the object, not the component, so its user has to fetch StudentWrapper
    // from the result.
    return {"PopupStudentWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) { return &Build(scene, parent)->Object(); }};
}

StudentWrapper* StudentWrapper::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("StudentWrapper", parent);
    object->Rect().SetSizeDelta({500, CellHeight});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color::FromHex("#EEF3FC"));
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    colors.disabled = Engine::Color::White();
    button->SetColors(colors);
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetMinHeight(CellHeight);
    element->SetPreferredHeight(CellHeight);
    // The cell keeps the width it is given; its name's flexibility must not widen it.
    element->SetFlexibleWidth(0);
    auto* row = object->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetPadding({12, 30, 12, 12});
    row->SetSpacing(UIStyle::BlockSpacing);
    row->SetChildAlignment(Engine::Alignment::MiddleLeft);
    row->SetChildForceExpand(false, false);

    // The badge: the placeholder disc, and over it the tinted picture with its letter cut out,
    // a little larger so that no rim of the disc shows around it.
    Engine::SceneObject* placeholderObject = scene.CreateObject("IconPlaceholder", object);
    auto* placeholderElement = placeholderObject->AddComponent<Engine::LayoutElement>();
    placeholderElement->SetMinWidth(BadgeSize);
    placeholderElement->SetPreferredWidth(BadgeSize);
    placeholderElement->SetPreferredHeight(BadgeSize);
    auto* placeholder = placeholderObject->AddComponent<Engine::Image>();
    placeholder->SetColor(UIStyle::Text());
    // Half of 96 is a radius of 48, which turns the square into a disc. It takes no touches, so
    // they reach the background, the graphic the button uses.
    placeholder->SetCornerRadius(BadgeSize / 2);
    placeholder->SetRaycastTarget(false);
    Engine::SceneObject* iconObject = scene.CreateObject("Icon", placeholderObject);
    iconObject->Rect().Stretch();
    // Stretched to the disc and then pushed out by 3 on each side, the picture measures 96 + 3 + 3
    // = 102.
    iconObject->Rect().SetOffsetMin({-BadgeOverlap, -BadgeOverlap});
    iconObject->Rect().SetOffsetMax({BadgeOverlap, BadgeOverlap});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    Engine::SceneObject* nameObject = scene.CreateObject("Name", object);
    Engine::Label* name =
        WidgetTemplates::AddText(*nameObject, {.bold = true, .alignment = Engine::Alignment::MiddleLeft, .wrapping = false});
    auto* nameElement = nameObject->AddComponent<Engine::LayoutElement>();
    // The name takes the width left beside the badge. Its height of 120 - 24 = 96 equals the
    // badge's, so the two line up.
    nameElement->SetFlexibleWidth(1);
    nameElement->SetPreferredHeight(CellHeight - 24);

    auto* wrapper = object->AddComponent<StudentWrapper>();
    wrapper->_wrapperLayoutElement = element;
    wrapper->_button = button;
    wrapper->_icon = icon;
    wrapper->_name = name;
    wrapper->_nameLayoutElement = nameElement;
    wrapper->_iconPlaceholder = placeholder;
    return wrapper;
}

} // namespace Sprout
