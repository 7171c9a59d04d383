/*
 * Builds a row label with two faces and switches between them. The template puts a badge with its
 * text, a rung and an icon under one row object; SetText shows the badge and hides the rung and
 * icon, SetIcon does the reverse. The template itself picks neither face, so one of the two
 * setters has to be called after a label is instantiated.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/Number.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::SortLevelSpace {

namespace {

constexpr float BadgeSize = 96;

} // namespace

Engine::Template Number::Template(float height)
{
    // The height is captured by value because the lambda runs later, when a label is instantiated,
    // and Template's argument is gone by then.
    return {"Number", [height](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* row = scene.CreateObject("Number", parent);
                row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
                auto* number = row->AddComponent<Number>();

                Engine::SceneObject* badge = scene.CreateObject("Badge", row);
                badge->Rect().SetSizeDelta({BadgeSize, BadgeSize});
                number->_backgroundImage = badge->AddComponent<Engine::Image>();
                number->_backgroundImage->SetColor(UIStyle::Primary());
                // Half the side as the radius turns the 96-unit square into a circle of radius 48.
                number->_backgroundImage->SetCornerRadius(BadgeSize / 2);
                number->_backgroundImage->SetRaycastTarget(false);
                TextStyle style;
                style.size = UIStyle::ButtonSize;
                style.bold = true;
                style.color = UIStyle::OnPrimary();
                style.alignment = Engine::Alignment::MiddleCenter;
                style.wrapping = false;
                Engine::SceneObject* text = scene.CreateObject("Text", badge);
                text->Rect().Stretch();
                number->_text = WidgetTemplates::AddText(*text, style);

                Engine::SceneObject* rung = scene.CreateObject("Rung", row);
                // Anchored across the row at mid height: a width delta of 0 makes the rung as wide
                // as the row, while its height is LadderWidth, 16, with ends rounded by a radius
                // of 8.
                rung->Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
                rung->Rect().SetSizeDelta({0, LadderWidth});
                number->_rung = rung->AddComponent<Engine::Image>();
                number->_rung->SetColor(LadderColor());
                number->_rung->SetCornerRadius(LadderWidth / 2);
                number->_rung->SetRaycastTarget(false);

                Engine::SceneObject* icon = scene.CreateObject("Icon", row);
                icon->Rect().Stretch();
                // An inset of 8 on every side: a row 150 high leaves the icon 134, and the
                // preserved aspect fits the picture into that without distorting it.
                icon->Rect().SetOffsetMin({8, 8});
                icon->Rect().SetOffsetMax({-8, -8});
                number->_icon = icon->AddComponent<Engine::Image>();
                number->_icon->SetPreserveAspect(true);
                number->_icon->SetRaycastTarget(false);
                return row;
            }};
}

void Number::SetText(const std::string& text)
{
    if (_icon)
        _icon->Object().SetActive(false);
    if (_rung)
        _rung->Object().SetActive(false);
    if (_backgroundImage)
        _backgroundImage->Object().SetActive(true);
    if (_text) {
        // The text sits under the badge and SetIcon switches both off, so both have to come back
        // on for the text to be seen.
        _text->Object().SetActive(true);
        _text->SetText(text);
    }
}

void Number::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (_text)
        _text->Object().SetActive(false);
    if (_backgroundImage)
        _backgroundImage->Object().SetActive(false);
    if (_rung)
        _rung->Object().SetActive(true);
    if (_icon) {
        _icon->Object().SetActive(true);
        _icon->SetSprite(std::move(sprite));
    }
}

} // namespace Sprout::Levels::SortLevelSpace
