/*
 * Builds a pressable settings card and wires lists of such cards. Build creates the card's objects
 * and stores the label and button in the component, and SetText and AddListener work through those
 * two pointers. RaiseOnTouch and Caption apply them to a whole list at once, passing over null
 * entries, so a screen can describe its entries as a table.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsButton.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea::Settings {

namespace {

constexpr float PictureSize = 72;
constexpr float ArrowSize = 48;

// A picture of that size at that distance from the card's left (or, negative, right) edge.
Engine::Image* Picture(Engine::Scene& scene, Engine::SceneObject* card, const char* name, const char* path, float size, float x)
{
    Engine::SceneObject* object = scene.CreateObject(name, card);
    // The sign of x picks the edge: the picture passes inset and hangs from the left, the arrow
    // passes -inset and hangs from the right. Anchor and pivot share that side, so x is the gap
    // between the card's edge and the picture's nearest edge.
    const float side = x < 0 ? 1.f : 0.f;
    object->Rect().SetAnchors({side, 0.5f}, {side, 0.5f});
    object->Rect().SetPivot({side, 0.5f});
    object->Rect().SetSizeDelta({size, size});
    object->Rect().SetAnchoredPosition({x, 0});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprite::Load(path));
    image->SetPreserveAspect(true);
    // The pictures let touches through, so the card's own button receives them wherever it is
    // pressed.
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

SettingsButton* SettingsButton::Build(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const char* picture,
                                      const Engine::Color& captionColor)
{
    // The scope object lives until the function returns, so it also covers the fields set at the
    // end.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* card = scene.CreateObject(name, parent);
    card->Rect().SetSizeDelta({800, Height});
    auto* background = card->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* element = card->AddComponent<Engine::LayoutElement>();
    // Minimum and preferred heights are equal, so a layout short of room does not squeeze the
    // card.
    element->SetPreferredHeight(Height);
    element->SetMinHeight(Height);
    auto* button = card->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);

    const float inset = UIStyle::BlockSpacing + 15;
    Picture(scene, card, "Picture", picture, PictureSize, inset);
    Picture(scene, card, "Arrow", "Pictures/Icons/forward.svg", ArrowSize, -inset);
    Engine::SceneObject* caption = scene.CreateObject("Text", card);
    caption->Rect().Stretch();
    // The caption fills what the pictures leave. Its left offset is inset + 72 + BlockSpacing,
    // which with inset at BlockSpacing + 15 comes to 2 * BlockSpacing + 87; on the right the 48
    // wide arrow gives 2 * BlockSpacing + 63. A change to a picture's size moves the caption with
    // it.
    caption->Rect().SetOffsetMin({inset + PictureSize + UIStyle::BlockSpacing, 10});
    caption->Rect().SetOffsetMax({-(inset + ArrowSize + UIStyle::BlockSpacing), -10});
    Engine::Label* text = WidgetTemplates::AddText(*caption, {.size = UIStyle::BodySize,
                                                              .fitDownTo = UIStyle::CaptionSize,
                                                              .bold = true,
                                                              .color = captionColor,
                                                              .alignment = Engine::Alignment::MiddleLeft});

    auto* entry = card->AddComponent<SettingsButton>();
    entry->_text = text;
    entry->_button = button;
    return entry;
}

void SettingsButton::SetText(const std::string& text)
{
    if (Engine::Guard::Refuses(!_text, *this, "no caption label"))
        return;
    _text->SetText(text);
}

void SettingsButton::AddListener(std::function<void()> action)
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    // An empty std::function throws when called, so it is dropped here rather than at the press.
    if (!action)
        return;
    Listen(_button->OnClick, std::move(action));
}

void SettingsButton::RaiseOnTouch(std::initializer_list<Raising> entries)
{
    for (const auto& [button, event] : entries) {
        // The event pointer is captured by value because the list is gone by the time of a press.
        // The event is not checked for null, and it must outlive the button's listener.
        if (button)
            button->AddListener([event] { event->Raise(); });
    }
}

// The key is looked up at the time of the call and only the text is handed on, so a change of
// language shows only after another call.
void SettingsButton::Caption(std::initializer_list<Captioned> entries)
{
    for (const auto& [button, key] : entries) {
        if (button)
            button->SetText(Localization::GetString(key));
    }
}

} // namespace Sprout::TeacherArea::Settings
