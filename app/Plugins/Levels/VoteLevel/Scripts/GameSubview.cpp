/*
 * Builds the page of the vote game, a centred grid of cards with a continue button, and adjusts it
 * while the game runs. Build makes the fixed parts once and stores the card template and its
 * container. InstantiateCard later fills that container, one card per call, and UpdateGridSize
 * gives the cells their shape once the pictures are known.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::VoteLevelSpace {

namespace {

constexpr float CardPadding = 24;
constexpr float OutlineWidth = 10;
constexpr float TickSize = 84;

} // namespace

Engine::Template GameSubview::CardTemplate()
{
    return {"Card", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Card", parent);
                Engine::Button* button = WidgetTemplates::TappableCard(*object);

                auto* card = object->AddComponent<Card>();
                // Card::SetSprite shows nothing unless both the image and the fitter are set, so
                // both fields are handled here.
                card->_image = Sprout::LevelPicture::Framed(scene, *object, CardPadding, card->_aspectRatioFitter);
                // Card::Awake refuses a card without a button and would then never listen for
                // taps, so this must be set before Awake runs.
                card->_button = button;
                card->_outline = WidgetTemplates::SelectionOutlineWithTick(scene, object, OutlineWidth, TickSize, CardPadding / 2);
                return object;
            }};
}

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    auto* subview = MakePage<GameSubview>(scene, root, "GameSubview");
    Engine::SceneObject* cards = scene.CreateObject("Cards", &subview->Object());
    PlaceContents(*cards, UIStyle::NavigationBarHeight + UIStyle::BlockSpacing, UIStyle::PanelPadding, UIStyle::SideMargin);
    auto* grid = cards->AddComponent<Engine::GridLayoutGroup>();
    grid->SetSpacing({UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
    // CellHeight is only the starting size; many pictures would not fit at that height without
    // shrinking.
    grid->SetShrinksToFit(true);
    subview->_cardsContainer = cards;
    subview->_grid = grid;
    subview->_cardTemplate = CardTemplate();
    subview->AddContinueButton(scene);
    return subview;
}

Card* GameSubview::InstantiateCard() { return InstantiateIn<Card>(_cardTemplate, _cardsContainer); }

void GameSubview::UpdateGridSize(float averageWidth, float averageHeight)
{
    // A zero height would divide by zero below; a refused size leaves the grid's cells as they
    // were.
    if (!_grid || averageWidth <= 0 || averageHeight <= 0)
        return;
    // The height is fixed and the width follows the average shape: 400 by 300 gives 400 / 300 *
    // 750, a cell 1000 wide and 750 high.
    _grid->SetCellSize({averageWidth / averageHeight * CellHeight, CellHeight});
}

void GameSubview::SetContinueButtonInteractable(bool value)
{
    if (_continueButton)
        _continueButton->SetInteractable(value);
}

} // namespace Sprout::Levels::VoteLevelSpace
