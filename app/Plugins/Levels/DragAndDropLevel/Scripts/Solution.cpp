/*
 * Builds one correction row and fills it. Template lays a picture of fixed preferred size beside a
 * text that takes the remaining width, and Set puts the content in.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Solution.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

constexpr float PictureSize = 150;

} // namespace

Engine::Template Solution::Template()
{
    return {"Solution", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* line = scene.CreateObject("Solution", parent);
                auto* solution = line->AddComponent<Solution>();
                auto* background = line->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Surface());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                // Neither the background nor the picture takes raycasts, so they do not stop a
                // pointer meant for what lies beneath the row.
                background->SetRaycastTarget(false);
                auto* row = line->AddComponent<Engine::HorizontalLayoutGroup>();
                row->SetSpacing(UIStyle::BlockSpacing);
                row->SetChildControl(true, true);
                // Spare width is not shared out evenly: it goes to the text through its flexible
                // width, and the picture keeps its 150.
                row->SetChildForceExpand(false, false);
                row->SetChildAlignment(Engine::Alignment::MiddleLeft);
                row->SetPadding({UIStyle::BlockSpacing, UIStyle::BlockSpacing, UIStyle::BlockSpacing / 2, UIStyle::BlockSpacing / 2});

                Engine::SceneObject* picture = scene.CreateObject("Picture", line);
                solution->_image = picture->AddComponent<Engine::Image>();
                solution->_image->SetPreserveAspect(true);
                solution->_image->SetRaycastTarget(false);
                auto* pictureSize = picture->AddComponent<Engine::LayoutElement>();
                pictureSize->SetPreferredWidth(PictureSize);
                pictureSize->SetPreferredHeight(PictureSize);

                Engine::SceneObject* text = scene.CreateObject("Text", line);
                TextStyle style;
                style.alignment = Engine::Alignment::MiddleLeft;
                solution->_text = WidgetTemplates::AddText(*text, style);
                auto* textSize = text->AddComponent<Engine::LayoutElement>();
                textSize->SetFlexibleWidth(1);
                // The text is at least as tall as the picture, so a row without a picture is no
                // shorter than 150 plus its padding.
                textSize->SetMinHeight(PictureSize);
                return line;
            }};
}

// Can be called again on the same row: a picture switched off by a null sprite comes back with the
// next real one.
void Solution::Set(std::shared_ptr<Engine::Sprite> sprite, const std::string& text)
{
    if (_image) {
        // This test must come before the move below, which leaves the pointer empty and would
        // switch the picture off every time.
        _image->Object().SetActive(sprite != nullptr);
        _image->SetSprite(std::move(sprite));
    }
    if (_text)
        _text->SetText(text);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
