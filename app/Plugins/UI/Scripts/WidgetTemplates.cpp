#include "app/Plugins/UI/Scripts/WidgetTemplates.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

namespace {

Engine::Label* Caption(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text, const Engine::Color& color)
{
    Engine::SceneObject* object = scene.CreateObject("Text", parent);
    object->Rect().Stretch();
    object->Rect().SetOffsetMin({30, 10});
    object->Rect().SetOffsetMax({-30, -10});
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText(text);
    label->SetBold(true);
    label->SetColor(color);
    label->SetAlignment(Engine::Alignment::MiddleCenter);
    label->SetAutoSize(true);
    label->SetFontSizeRange(UIStyle::CaptionSize, UIStyle::ButtonSize);
    label->SetRaycastTarget(false);
    return label;
}

// Pressed controls darken a little; a disabled one shows its own grey, untinted.
Engine::Selectable::ColorBlock ControlColors()
{
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    colors.disabled = Engine::Color::White();
    return colors;
}

} // namespace

SproutButton* WidgetTemplates::Button(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption,
                                      ButtonStyle style)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutButton", parent);
    object->Rect().SetSizeDelta({600, UIStyle::ButtonHeight});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetCornerRadius(UIStyle::ButtonRadius);
    const bool primary = style == ButtonStyle::Primary;
    background->SetColor(primary ? UIStyle::Primary() : UIStyle::Surface());
    if (!primary)
        background->SetOutline(4, UIStyle::Primary());
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(UIStyle::ButtonHeight);
    element->SetMinHeight(UIStyle::ButtonHeight);
    auto* button = object->AddComponent<SproutButton>();
    button->Background = background;
    button->Text = Caption(scene, object, caption, primary ? UIStyle::OnPrimary() : UIStyle::Primary());
    button->LayoutElement = element;
    button->SetTargetGraphic(background);
    button->SetColors(ControlColors());
    return button;
}

SproutChoice* WidgetTemplates::Choice(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutChoice", parent);
    object->Rect().SetSizeDelta({800, 120});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetCornerRadius(UIStyle::ButtonRadius);
    background->SetColor(UIStyle::Surface());
    background->SetOutline(4, UIStyle::Primary());
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(120);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    button->SetColors(ControlColors());

    Engine::Label* label = Caption(scene, object, caption, UIStyle::Text());
    label->Object().Rect().SetOffsetMax({-130, -10});

    Engine::SceneObject* mark = scene.CreateObject("Correction", object);
    mark->Rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    mark->Rect().SetPivot({1, 0.5f});
    mark->Rect().SetSizeDelta({80, 80});
    mark->Rect().SetAnchoredPosition({-30, 0});
    auto* markImage = mark->AddComponent<Engine::Image>();
    markImage->SetPreserveAspect(true);
    markImage->SetRaycastTarget(false);
    mark->SetActive(false);

    auto* choice = object->AddComponent<SproutChoice>();
    choice->_button = button;
    choice->_label = label;
    choice->_correction = mark;
    choice->_correctionImage = markImage;
    choice->_correctSprite = Engine::Sprite::Load("Pictures/Icons/correct.svg");
    choice->_incorrectSprite = Engine::Sprite::Load("Pictures/Icons/incorrect.svg");
    return choice;
}

SproutSegmentedControl* WidgetTemplates::SegmentedControl(Engine::Scene& scene, Engine::SceneObject* parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutSegmentedControl", parent);
    object->Rect().SetSizeDelta({800, 120});
    auto* track = object->AddComponent<Engine::Image>();
    track->SetColor(Engine::Color::FromHex("#E8EEF9"));
    track->SetCornerRadius(60);
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(120);

    // The highlight sits under the two halves, starting on the left.
    Engine::SceneObject* slider = scene.CreateObject("Slider", object);
    slider->Rect().SetAnchors({0, 0}, {0, 0});
    slider->Rect().SetPivot({0, 0});
    slider->Rect().SetSizeDelta({400, 120});
    auto* highlight = slider->AddComponent<Engine::Image>();
    highlight->SetColor(UIStyle::Primary());
    highlight->SetCornerRadius(60);
    highlight->SetRaycastTarget(false);
    slider->SetActive(false);

    auto* control = object->AddComponent<SproutSegmentedControl>();
    control->_rectTransform = &object->Rect();
    control->_slider = &slider->Rect();
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* half = scene.CreateObject(i == 0 ? "Segment1" : "Segment2", object);
        half->Rect().SetAnchors({i * 0.5f, 0}, {(i + 1) * 0.5f, 1});
        half->Rect().SetSizeDelta({0, 0});
        // Clear, but still hit by the pointer.
        half->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
        auto* button = half->AddComponent<Engine::Button>();
        Engine::Label* label = Caption(scene, half, "", UIStyle::Text());
        (i == 0 ? control->_button1 : control->_button2) = button;
        (i == 0 ? control->_label1 : control->_label2) = label;
    }
    return control;
}

ImageAnimator* WidgetTemplates::Animator(Engine::Scene& scene, Engine::SceneObject* parent, float size)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("ImageAnimator", parent);
    object->Rect().SetSizeDelta({size, size});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* animator = object->AddComponent<ImageAnimator>();
    animator->_image = image;
    return animator;
}

Engine::Label* WidgetTemplates::Text(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text,
                                     float size, bool bold)
{
    Engine::SceneObject* object = scene.CreateObject("Text", parent);
    object->Rect().SetSizeDelta({800, size * 1.5f});
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(UIStyle::Text());
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Sprout
