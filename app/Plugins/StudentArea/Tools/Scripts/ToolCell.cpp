/*
 * Builds a card for one tool, with a picture, a caption and a chevron, and reports when it is
 * touched. The template lays the parts out in a row and fills the component's fields; Awake then
 * forwards the button's click as OnSelected. The caption starts empty and is set through SetText,
 * while the picture is fixed when the template is made.
 */
#include "app/Plugins/StudentArea/Tools/Scripts/ToolCell.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::StudentArea {

namespace {
constexpr float PictureSize = 200;
} // namespace

Engine::Template ToolCell::Template(std::shared_ptr<Engine::Sprite> picture)
{
    // The picture is captured by value, so the template shares ownership of it and each cell made
    // from the template shows the same sprite.
    return {"ToolCell", [picture](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Row(scene, parent, "ToolCell", UIStyle::BlockSpacing);
                object->GetComponent<Engine::HorizontalLayoutGroup>()->SetPadding(
                    {UIStyle::PanelPadding, UIStyle::PanelPadding, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
                auto* size = object->AddComponent<Engine::LayoutElement>();
                size->SetMinHeight(Height);
                // The same value as minimum and preferred height keeps the cards equally high,
                // whatever their text.
                size->SetPreferredHeight(Height);
                auto* background = object->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Surface());
                background->SetCornerRadius(UIStyle::PanelRadius);
                auto* button = object->AddComponent<Engine::Button>();
                // The button sits on the row object and uses its background as the graphic, so the
                // whole card answers a touch and not just the chevron.
                button->SetTargetGraphic(background);

                Engine::SceneObject* pictureObject = scene.CreateObject("Picture", object);
                auto* pictureSize = pictureObject->AddComponent<Engine::LayoutElement>();
                pictureSize->SetPreferredWidth(PictureSize);
                // The minimum width keeps the picture's space when a long caption asks for more
                // room.
                pictureSize->SetMinWidth(PictureSize);
                pictureSize->SetPreferredHeight(PictureSize);
                ScreenTemplate::Picture(*pictureObject)->SetSprite(picture);

                Engine::SceneObject* caption = scene.CreateObject("Text", object);
                // The caption takes all the free width, which pushes the chevron to the far end of
                // the card.
                caption->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
                // A chevron says that the card opens the tool.
                Engine::SceneObject* chevron = scene.CreateObject("Chevron", object);
                auto* chevronSize = chevron->AddComponent<Engine::LayoutElement>();
                chevronSize->SetPreferredWidth(UIStyle::IconSize * 0.6f);
                chevronSize->SetPreferredHeight(UIStyle::IconSize * 0.6f);
                ScreenTemplate::Picture(*chevron)->SetSprite(Engine::Sprite::Load("Pictures/Icons/forward.svg"));
                auto* cell = object->AddComponent<ToolCell>();
                cell->_background = background;
                // Awake needs this field, so it has to be set before the cell wakes.
                cell->_button = button;
                // The caption starts at the button text size and may shrink to the caption size.
                // Wrapping is not turned off here, unlike in the homework rows.
                cell->_text = WidgetTemplates::AddText(*caption, {.size = UIStyle::ButtonSize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                                  .alignment = Engine::Alignment::MiddleLeft});
                return object;
            }};
}

void ToolCell::Awake()
{
    // Without a button the cell can still show its text, but it never raises OnSelected.
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

void ToolCell::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

} // namespace Sprout::StudentArea
