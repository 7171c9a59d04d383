/*
 * Builds and drives one clickable chip: a rounded tile whose width, text and colour are set from
 * outside. The lambda in Template assembles the object and fills the wrapper's fields, Awake
 * passes the button's clicks on as OnSelected, and the setters reach the parts through those
 * fields. A setter whose part is missing does nothing, so callers can treat chips with and without
 * a label alike.
 */
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::TeacherArea {

namespace {
constexpr float ChipRadius = 24;
constexpr float TextInset = 12;
} // namespace

void ModuleWrapper::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

void ModuleWrapper::SetWidth(float value)
{
    if (_layoutElement)
        _layoutElement->SetPreferredWidth(value);
}

// A chip built with ChipText::Hidden has a null _text, so the text is dropped and no label is made
// for it.
void ModuleWrapper::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void ModuleWrapper::SetColor(const Engine::Color32& color)
{
    if (_background)
        _background->SetColor(color.ToColor());
}

Engine::Template ModuleWrapper::Template(ChipText text)
{
    return {"ModuleWrapper", [text](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ModuleWrapper", parent);
                object->Rect().SetSizeDelta({Height, Height});
                auto* background = object->AddComponent<Engine::Image>();
                background->SetCornerRadius(ChipRadius);
                auto* button = object->AddComponent<Engine::Button>();
                button->SetTargetGraphic(background);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetMinHeight(Height);
                element->SetPreferredHeight(Height);
                // With no flexible width the chip claims none of a row's spare space, so the width
                // given to SetWidth decides.
                element->SetFlexibleWidth(0);
                // _button is filled only after AddComponent has returned, and Awake refuses a null
                // one, so Awake has to run after the assignments below.
                auto* wrapper = object->AddComponent<ModuleWrapper>();
                wrapper->_background = background;
                if (text == ChipText::Shown) {
                    Engine::SceneObject* textObject = scene.CreateObject("Text", object);
                    textObject->Rect().Stretch();
                    // The stretched label is pulled in by 12 on each side, which leaves 120 - 2 *
                    // 12 = 96 of the chip's height for the text.
                    textObject->Rect().SetOffsetMin({TextInset, TextInset});
                    textObject->Rect().SetOffsetMax({-TextInset, -TextInset});
                    wrapper->_text = WidgetTemplates::AddText(*textObject, {.size = UIStyle::CaptionSize,
                                                                            .fitDownTo = 28,
                                                                            .bold = true,
                                                                            .alignment = Engine::Alignment::MiddleCenter});
                }
                wrapper->_button = button;
                wrapper->_layoutElement = element;
                wrapper->_doneColor = Engine::Color32::FromColor(UIStyle::Done());
                wrapper->_inProgressColor = Engine::Color32::FromColor(UIStyle::InProgress());
                wrapper->_notDoneColor = Engine::Color32::FromColor(UIStyle::Disabled());
                return object;
            }};
}

} // namespace Sprout::TeacherArea
