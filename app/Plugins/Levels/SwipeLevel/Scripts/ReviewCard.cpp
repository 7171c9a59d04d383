/*
 * Builds a review cell that plays one of two parts: a card with an optional info button, or the
 * cell that adds a card. The template leaves both buttons inactive, and SetAddButton or
 * ToggleInfoButton switches on the one the part needs. Awake connects their clicks: an info tap is
 * raised as an event, while an add tap opens a popup that collects a name and hands it to the
 * callback stored by SetAddButton.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewCard.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

constexpr float PictureSize = 280;
constexpr float PictureTop = 45;
constexpr float InfoButtonSize = 96;
constexpr float InfoButtonInset = 15;

} // namespace

Engine::Template ReviewCard::Template()
{
    return {"ReviewCard", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ReviewCard", parent);
                object->Rect().SetSizeDelta({Width, Height});
                auto* background = object->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Surface());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                // The background lets taps through; the transparent image of AddButton takes them
                // once that object is active.
                background->SetRaycastTarget(false);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetPreferredWidth(Width);
                element->SetPreferredHeight(Height);
                auto* cell = object->AddComponent<ReviewCard>();

                Engine::SceneObject* picture = ScreenTemplate::PlaceAtTop(scene, object, "Image", {PictureSize, PictureSize}, PictureTop);
                cell->_image = ScreenTemplate::Picture(*picture);
                // The text takes what the picture leaves: with a BlockSpacing of 40, for instance,
                // it starts at 45 + 280 + 20 = 345 and is 480 - 345 - 40 = 95 high.
                const float textTop = PictureTop + PictureSize + UIStyle::BlockSpacing / 2;
                Engine::SceneObject* text = ScreenTemplate::PlaceAtTop(
                    scene, object, "Text", {Width - 2 * UIStyle::BlockSpacing, Height - textTop - UIStyle::BlockSpacing}, textTop);
                cell->_text = WidgetTemplates::AddText(*text, {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize,
                                                               .bold = true, .alignment = Engine::Alignment::MiddleCenter});

                // The add cell takes a tap anywhere on it.
                Engine::SceneObject* add = scene.CreateObject("AddButton", object);
                add->Rect().Stretch();
                auto* target = add->AddComponent<Engine::Image>();
                target->SetColor(Engine::Color::Clear());
                cell->_addButton = add->AddComponent<Engine::Button>();
                // Only the add cell and the cells that explain take those taps.
                add->SetActive(false);

                cell->_infoButton = WidgetTemplates::RoundButton(scene, object, "InfoButton", InfoButtonSize, UIStyle::Background(),
                                                                 "Pictures/Icons/info.svg", UIStyle::IconSize * 0.6f);
                Engine::RectTransform& rect = cell->_infoButton->Object().Rect();
                rect.SetAnchors({1, 1}, {1, 1});
                rect.SetPivot({1, 1});
                rect.SetAnchoredPosition({-InfoButtonInset, -InfoButtonInset});
                cell->_infoButton->Object().SetActive(false);
                return object;
            }};
}

void ReviewCard::Awake()
{
    // Both buttons have to be set before Awake runs, as one that is null here gets no listener.
    if (_infoButton)
        Listen(_infoButton->OnClick, [this] { OnInfoButtonSelected.Raise(); });
    if (_addButton)
        Listen(_addButton->OnClick, [this] { OpenAddPopup(); });
}

void ReviewCard::SetAddButton(std::function<void(const std::string&)> onAdded, const std::string& gamePrefixTitle)
{
    // The callback and the prefix are read only when the popup opens or is continued, so a second
    // call replaces both.
    _onAdded = std::move(onAdded);
    _gamePrefixTitle = gamePrefixTitle;
    if (_addButton)
        _addButton->Object().SetActive(true);
}

void ReviewCard::OpenAddPopup()
{
    // Each opening starts afresh: what was typed before and taken back is not added unseen.
    _inputString.clear();
    // The popup can outlive the cell, so its callbacks reach the cell through a handle and test it
    // before each use.
    const Engine::Handle<ReviewCard> self(this);
    A::Popup()
        ->WithTitle(Sprout::Localization::GetString(_gamePrefixTitle + "_review_new"))
        .WithInputField(
            "",
            [self](const std::string& text) {
                if (self)
                    self->_inputString = text;
            },
            "", NameLimit)
        .WithContinueButton([self] {
            // The addition rebuilds the review, this cell with it: the name is taken first.
            if (self && self->_onAdded) {
                const std::string name = self->_inputString;
                // The function is copied too: otherwise it would run from a member of the cell
                // that its own call may destroy.
                const auto onAdded = self->_onAdded;
                // An untouched field hands over an empty name, which ReviewSubview::AddCard drops.
                onAdded(name);
            }
            // Outside the test above, so the popup closes even when the cell is gone.
            A::Popup()->Dismiss();
        })
        .WithBackButton()
        .Request();
}

void ReviewCard::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void ReviewCard::SetImage(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& color)
{
    if (!_image)
        return;
    // Tested before the move empties the pointer; a null sprite hides the picture and leaves the
    // text alone.
    _image->Object().SetActive(sprite != nullptr);
    _image->SetSprite(std::move(sprite));
    _image->SetColor(color);
}

void ReviewCard::ToggleInfoButton(bool value)
{
    if (_infoButton)
        _infoButton->Object().SetActive(value);
}

} // namespace Sprout::Levels::SwipeLevelSpace
