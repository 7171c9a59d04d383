/*
 * Builds the correction page and makes its cards from the same template, row height and spacing as
 * the game's column, so that the rows look alike on both pages.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"

#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::SortLevelSpace {

CorrectionSubview* CorrectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    auto* subview = MakePage<CorrectionSubview>(scene, root, "CorrectionSubview");
    Engine::SceneObject* cards = scene.CreateObject("Cards", &subview->Object());
    PlaceContents(*cards, UIStyle::NavigationBarHeight + UIStyle::PanelPadding, UIStyle::BlockSpacing, UIStyle::SideMargin);
    auto* column = cards->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(GameSubview::RowSpacing);
    column->SetChildControl(true, true);
    // Cards stretch across the width but keep their preferred height, so a short list is not
    // spread down the page.
    column->SetChildForceExpand(true, false);
    column->SetChildAlignment(Engine::Alignment::UpperCenter);
    subview->_cardsContainer = cards;
    subview->_cardTemplate = DraggableCard::Template(GameSubview::RowHeight);
    subview->AddContinueButton(scene);
    return subview;
}

// No _container is set here, unlike in GameSubview::InstantiateCard, so the card's drag and hover
// handlers return at once.
DraggableCard* CorrectionSubview::InstantiateCard() { return InstantiateIn<DraggableCard>(_cardTemplate, _cardsContainer); }

} // namespace Sprout::Levels::SortLevelSpace
