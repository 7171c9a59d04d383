#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::VoteLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
constexpr float GridBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
constexpr float CardPadding = 24;
constexpr float OutlineWidth = 10;
constexpr float TickSize = 84;

// The ring and tick of a picked card, over its edge.
Engine::SceneObject* Outline(Engine::Scene& scene, Engine::SceneObject* card)
{
    Engine::SceneObject* outline = scene.CreateObject("Outline", card);
    outline->Rect().Stretch();
    auto* ring = outline->AddComponent<Engine::Image>();
    ring->SetColor(UIStyle::Primary());
    ring->SetFillCenter(false);
    ring->SetOutline(OutlineWidth, UIStyle::Primary());
    ring->SetCornerRadius(UIStyle::ButtonRadius);
    ring->SetRaycastTarget(false);
    Engine::SceneObject* tick = scene.CreateObject("Tick", outline);
    tick->Rect().SetAnchors({1, 1}, {1, 1});
    tick->Rect().SetPivot({1, 1});
    tick->Rect().SetSizeDelta({TickSize, TickSize});
    tick->Rect().SetAnchoredPosition({-CardPadding / 2, -CardPadding / 2});
    auto* disc = tick->AddComponent<Engine::Image>();
    disc->SetColor(UIStyle::Primary());
    disc->SetCornerRadius(TickSize / 2);
    disc->SetRaycastTarget(false);
    Engine::SceneObject* mark = scene.CreateObject("Mark", tick);
    mark->Rect().Stretch();
    mark->Rect().SetOffsetMin({18, 18});
    mark->Rect().SetOffsetMax({-18, -18});
    ScreenTemplate::Picture(*mark)->SetSprite(Engine::Sprite::Load("Pictures/YNLevel/Yes.svg"));
    outline->SetActive(false);
    return outline;
}

} // namespace

Engine::Template GameSubview::CardTemplate()
{
    return {"Card", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Card", parent);
                auto* background = object->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Surface());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                auto* button = object->AddComponent<Engine::Button>();
                button->SetTargetGraphic(background);
                // A card keeps its white: the outline says whether it is picked.
                Engine::Selectable::ColorBlock colors;
                colors.highlighted = Engine::Color::White();
                colors.pressed = {0.9f, 0.9f, 0.9f, 1};
                colors.disabled = Engine::Color::White();
                button->SetColors(colors);

                Engine::SceneObject* frame = scene.CreateObject("Frame", object);
                frame->Rect().Stretch();
                frame->Rect().SetOffsetMin({CardPadding, CardPadding});
                frame->Rect().SetOffsetMax({-CardPadding, -CardPadding});
                Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
                Engine::Image* image = ScreenTemplate::Picture(*picture);
                // Rounds the placeholder of a picture that could not be had.
                image->SetCornerRadius(UIStyle::ButtonRadius / 2);

                auto* card = object->AddComponent<Card>();
                card->_image = image;
                card->_aspectRatioFitter = picture->AddComponent<Engine::AspectRatioFitter>();
                card->_button = button;
                card->_outline = Outline(scene, object);
                return object;
            }};
}

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    Engine::SceneObject* cards = scene.CreateObject("Cards", page);
    cards->Rect().Stretch();
    cards->Rect().SetOffsetMin({UIStyle::SideMargin, GridBottom});
    cards->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    auto* grid = cards->AddComponent<Engine::GridLayoutGroup>();
    grid->SetSpacing({UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
    grid->SetShrinksToFit(true);
    subview->_cardsContainer = cards;
    subview->_grid = grid;
    subview->_cardTemplate = CardTemplate();

    Sprout::SproutButton* button = WidgetTemplates::Button(scene, page, "");
    Engine::RectTransform& rect = button->Object().Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, ButtonBottom});
    subview->_continueButton = button;
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void GameSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnCompleted.Raise(); });
}

void GameSubview::ClearCards()
{
    if (!_cardsContainer)
        return;
    // Hidden now, so that the grid lays out the new cards alone before the old ones go.
    for (Engine::SceneObject* card : _cardsContainer->Children())
        card->SetActive(false);
    GetScene().DestroyChildren(_cardsContainer);
}

Card* GameSubview::InstantiateCard()
{
    if (Engine::Guard::Refuses(!_cardsContainer || !_cardTemplate, *this, "no card container or template"))
        return nullptr;
    Engine::SceneObject* made = GetScene().Instantiate(_cardTemplate, _cardsContainer);
    return made ? made->GetComponent<Card>() : nullptr;
}

void GameSubview::UpdateGridSize(float averageWidth, float averageHeight)
{
    if (!_grid || averageWidth <= 0 || averageHeight <= 0)
        return;
    _grid->SetCellSize({averageWidth / averageHeight * CellHeight, CellHeight});
}

void GameSubview::SetContinueButtonInteractable(bool value)
{
    if (_continueButton)
        _continueButton->SetInteractable(value);
}

} // namespace Sprout::Levels::VoteLevelSpace
