#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"

#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::SortLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::PanelPadding;
constexpr float ButtonBottom = 90;

} // namespace

CorrectionSubview* CorrectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("CorrectionSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<CorrectionSubview>();
    Engine::SceneObject* cards = scene.CreateObject("Cards", page);
    cards->Rect().Stretch();
    cards->Rect().SetOffsetMin({UIStyle::SideMargin, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    cards->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    auto* column = cards->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(GameSubview::RowSpacing);
    column->SetChildControl(true, true);
    column->SetChildForceExpand(true, false);
    column->SetChildAlignment(Engine::Alignment::UpperCenter);
    subview->_cardsContainer = cards;
    subview->_cardTemplate = DraggableCard::Template(GameSubview::RowHeight);
    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    return subview;
}

void CorrectionSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void CorrectionSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinued.Raise(); });
}

void CorrectionSubview::ClearCards()
{
    if (_cardsContainer)
        Sprout::Utilities::UtilitiesClass::DestroyChildren(*_cardsContainer);
}

DraggableCard* CorrectionSubview::InstantiateCard()
{
    if (Engine::Guard::Refuses(!_cardsContainer, *this, "no cards container"))
        return nullptr;
    DraggableCard* card = GetScene().InstantiateWith<DraggableCard>(_cardTemplate, _cardsContainer);
    if (Engine::Guard::Refuses(!card, *this, "the card template makes no card"))
        return nullptr;
    return card;
}

} // namespace Sprout::Levels::SortLevelSpace
