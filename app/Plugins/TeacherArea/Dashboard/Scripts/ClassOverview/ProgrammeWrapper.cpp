/*
 * Builds a pill-shaped button and switches it between two colour pairs. The template makes the
 * objects, hands the parts and colours to the component and leaves the pill unselected; its owner
 * then sets the caption, adds click actions and asks for one look or the other. Being selected is
 * only paint: no flag is kept and a click alone changes no colour, so the owner must see to it
 * that one pill of a row is chosen.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeWrapper.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

void ProgrammeWrapper::SetName(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

// Calls add up: a further action joins the list and replaces none. Without a button the action is
// dropped.
void ProgrammeWrapper::AddListener(std::function<void()> action)
{
    if (_button)
        _listeners.push_back(_button->OnClick.Subscribe(std::move(action)));
}

void ProgrammeWrapper::Select() { Show(_selectedBackgroundColor, _selectedTextColor); }

void ProgrammeWrapper::Unselect() { Show(_unselectedBackgroundColor, _unselectedTextColor); }

// Both looks pass through here, so fill and caption change together and the caption stays readable
// on its fill.
void ProgrammeWrapper::Show(const Engine::Color32& background, const Engine::Color32& text)
{
    if (_background)
        _background->SetColor(background.ToColor());
    if (_text)
        _text->SetColor(text.ToColor());
}

Engine::Template ProgrammeWrapper::Template()
{
    return {"ProgrammeWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ProgrammeWrapper", parent);
                object->Rect().SetSizeDelta({300, Height});
                auto* background = object->AddComponent<Engine::Image>();
                // Half the height, 100 / 2 = 50, rounds each end into a full half circle.
                background->SetCornerRadius(Height / 2);
                // The outline has the colour of the selected fill, so it stands out only while the
                // pill is unselected.
                background->SetOutline(4, UIStyle::Primary());
                auto* button = object->AddComponent<Engine::Button>();
                button->SetTargetGraphic(background);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetMinHeight(Height);
                element->SetPreferredHeight(Height);
                // The pill is as wide as its caption and its padding.
                auto* row = object->AddComponent<Engine::HorizontalLayoutGroup>();
                row->SetPadding({UIStyle::PanelPadding, UIStyle::PanelPadding, 0, 0});
                row->SetChildAlignment(Engine::Alignment::MiddleCenter);
                row->SetChildControl(true, true);
                // Spare width is not given to the caption, while its height fills the pill.
                row->SetChildForceExpand(false, true);
                Engine::SceneObject* textObject = scene.CreateObject("Text", object);
                auto* wrapper = object->AddComponent<ProgrammeWrapper>();
                wrapper->_background = background;
                wrapper->_text = WidgetTemplates::AddText(*textObject, {.size = UIStyle::CaptionSize,
                                                                        .bold = true,
                                                                        .alignment = Engine::Alignment::MiddleCenter,
                                                                        .wrapping = false});
                wrapper->_button = button;
                wrapper->_selectedBackgroundColor = Engine::Color32::FromColor(UIStyle::Primary());
                wrapper->_selectedTextColor = Engine::Color32::FromColor(UIStyle::OnPrimary());
                wrapper->_unselectedBackgroundColor = Engine::Color32::FromColor(UIStyle::Surface());
                wrapper->_unselectedTextColor = Engine::Color32::FromColor(UIStyle::Primary());
                // Must follow the colour assignments above, since it paints with them.
                wrapper->Unselect();
                return object;
            }};
}

} // namespace Sprout
