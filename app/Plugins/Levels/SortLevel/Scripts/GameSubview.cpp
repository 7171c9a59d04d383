/*
 * Builds the game page and makes or removes its rows for GameController. Two columns stand side by
 * side, row labels on the left and cards on the right, and they line up only because they share
 * the same top, row height and spacing. Behind the labels lies the ladder, shown or hidden for
 * each game, and below the columns the validate button, whose press is raised as OnValidated. The
 * floating copy used during drags is made once, in Build, as a child of the card column.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/SortLevel/Scripts/CardsContainer.h"
#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/HoveredCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/Number.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::SortLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::PanelPadding;
constexpr float ButtonBottom = 90;
// The columns stop one block gap above the validate button: its distance from the bottom, plus its
// height, plus the gap.
constexpr float Bottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing;
constexpr float NumbersWidth = 150;
constexpr float CardsLeft = UIStyle::SideMargin + NumbersWidth + UIStyle::BlockSpacing;

// The left and right arguments are distances inward from the page's edges. The upper offsets are
// negated because they are measured from the page's upper right corner.
Engine::SceneObject* Column(Engine::Scene& scene, Engine::SceneObject* page, const char* name, float left, float right)
{
    Engine::SceneObject* column = scene.CreateObject(name, page);
    column->Rect().Stretch();
    column->Rect().SetOffsetMin({left, Bottom});
    column->Rect().SetOffsetMax({-right, -Top});
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(GameSubview::RowSpacing);
    layout->SetChildControl(true, true);
    // Rows keep their own height and gather at the top. Both columns need the same setting, or the
    // labels would drift away from their cards.
    layout->SetChildForceExpand(true, false);
    layout->SetChildAlignment(Engine::Alignment::UpperCenter);
    return column;
}

// Repeats the look of the face in DraggableCard::Template: spacing, padding, text style and
// picture width. Change both together, or a card will seem to change shape when it is picked up.
HoveredCard* Copy(Engine::Scene& scene, Engine::SceneObject* cards)
{
    Engine::SceneObject* object = scene.CreateObject("HoveredCard", cards);
    // Without this the column would give the copy a row of its own and push the cards around.
    object->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    // Both anchors sit on one point, the column's top center, so the copy's size does not follow
    // the column's.
    object->Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* copy = object->AddComponent<HoveredCard>();
    copy->_rectTransform = &object->Rect();
    copy->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    // It follows the finger without hiding the cards under it from the pointer.
    copy->_canvasGroup->SetBlocksRaycasts(false);
    // Invisible at rest; DraggableCard::OnBeginDrag shows it once it is filled in.
    copy->_canvasGroup->SetAlpha(0);
    copy->_background = object->AddComponent<Engine::Image>();
    copy->_background->SetColor(UIStyle::Surface());
    copy->_background->SetCornerRadius(UIStyle::ButtonRadius);
    copy->_background->SetOutline(4, UIStyle::Primary());
    copy->_horizontalLayoutGroup = object->AddComponent<Engine::HorizontalLayoutGroup>();
    copy->_horizontalLayoutGroup->SetSpacing(UIStyle::BlockSpacing / 2);
    copy->_horizontalLayoutGroup->SetChildControl(true, true);
    copy->_horizontalLayoutGroup->SetChildForceExpand(false, true);
    copy->_horizontalLayoutGroup->SetChildAlignment(Engine::Alignment::MiddleLeft);
    copy->_horizontalLayoutGroup->SetPadding({UIStyle::BlockSpacing, 0, 12, 12});
    Engine::SceneObject* text = scene.CreateObject("Text", object);
    TextStyle style;
    style.fitDownTo = 32;
    style.bold = true;
    style.alignment = Engine::Alignment::MiddleLeft;
    copy->_text = WidgetTemplates::AddText(*text, style);
    text->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
    Engine::SceneObject* picture = scene.CreateObject("Picture", object);
    copy->_image = ScreenTemplate::Picture(*picture);
    auto* pictureSize = picture->AddComponent<Engine::LayoutElement>();
    // The same width as PictureSize in DraggableCard.cpp, which is local to that file and has to
    // be matched by hand.
    pictureSize->SetPreferredWidth(110);
    pictureSize->SetMinWidth(110);
    return copy;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    // Behind the row labels: the rails of the ladder whose rungs (the labels') carry the pictures.
    Engine::SceneObject* ladder = scene.CreateObject("Ladder", page);
    ladder->Rect().SetAnchors({0, 1}, {0, 1});
    ladder->Rect().SetPivot({0, 1});
    // Begins one row gap above the first row, so that the rails stick out over the top rung.
    ladder->Rect().SetAnchoredPosition({UIStyle::SideMargin, -(Top - RowSpacing)});
    for (float side : {0.0f, 1.0f}) {
        Engine::SceneObject* rail = scene.CreateObject("Rail", ladder);
        // One rail for each side, 0 being the left edge and 1 the right. The pivot takes the same
        // value, which keeps the rail's thickness inside the ladder, and the zero height delta
        // makes it as tall as its parent.
        rail->Rect().SetAnchors({side, 0}, {side, 1});
        rail->Rect().SetPivot({side, 0.5f});
        rail->Rect().SetSizeDelta({Number::LadderWidth, 0});
        auto* image = rail->AddComponent<Engine::Image>();
        image->SetColor(Number::LadderColor());
        image->SetCornerRadius(Number::LadderWidth / 2);
        image->SetRaycastTarget(false);
    }
    subview->_ladderImage = ladder;

    // The last argument is what remains to the right of the labels: on a page 1080 wide, the
    // column comes out exactly NumbersWidth, 150, wide.
    subview->_numbersContainer = Column(scene, page, "Numbers", UIStyle::SideMargin, 1080 - UIStyle::SideMargin - NumbersWidth);
    subview->_numberTemplate = Number::Template(RowHeight);

    Engine::SceneObject* cards = Column(scene, page, "Cards", CardsLeft, UIStyle::SideMargin);
    subview->_cardsContainer = cards->AddComponent<CardsContainer>();
    // Cards reach the copy through their container, so this link is what lets a drag show it.
    subview->_cardsContainer->_hoveredCard = Copy(scene, cards);
    subview->_cardTemplate = DraggableCard::Template(RowHeight);

    subview->_validateButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_validateButton)
        _validateButton->SetText(Sprout::Localization::GetStringToUpper("validate"));
}

void GameSubview::AddListeners()
{
    if (_validateButton)
        _validateButton->AddListener([this] { OnValidated.Raise(); });
}

void GameSubview::ClearCards()
{
    if (!_cardsContainer)
        return;
    for (DraggableCard* card : _cardsContainer->Object().GetComponentsInChildren<DraggableCard>(true)) {
        // The search goes through the whole subtree, but only the column's direct children are
        // rows to remove.
        if (card->Object().Parent() != &_cardsContainer->Object())
            continue;
        // Switched off before being destroyed, so that it no longer shows even if the object is
        // removed later. ClearNumbers does the same.
        card->Object().SetActive(false);
        GetScene().Destroy(&card->Object());
    }
}

void GameSubview::ClearNumbers()
{
    if (!_numbersContainer)
        return;
    for (Number* number : _numbersContainer->GetComponentsInChildren<Number>(true)) {
        number->Object().SetActive(false);
        GetScene().Destroy(&number->Object());
    }
}

DraggableCard* GameSubview::InstantiateCard()
{
    if (Engine::Guard::Refuses(!_cardsContainer, *this, "no cards container"))
        return nullptr;
    DraggableCard* card = GetScene().InstantiateWith<DraggableCard>(_cardTemplate, &_cardsContainer->Object());
    if (Engine::Guard::Refuses(!card, *this, "the card template makes no card"))
        return nullptr;
    // A card without its container ignores drags and hovering, so this must be set before the
    // child can touch it.
    card->_container = _cardsContainer;
    return card;
}

// Nothing ties a label to a card except its place in the column, so the caller makes one label for
// each card, in row order.
Number* GameSubview::InstantiateNumber()
{
    if (Engine::Guard::Refuses(!_numbersContainer, *this, "no numbers container"))
        return nullptr;
    Number* number = GetScene().InstantiateWith<Number>(_numberTemplate, _numbersContainer);
    if (Engine::Guard::Refuses(!number, *this, "the number template makes no label"))
        return nullptr;
    return number;
}

void GameSubview::SetHoveredCardAsLastSibling()
{
    if (_cardsContainer && _cardsContainer->_hoveredCard)
        _cardsContainer->_hoveredCard->Object().SetAsLastSibling();
}

void GameSubview::ShowLadder(bool shown, std::size_t rows)
{
    if (!_ladderImage)
        return;
    _ladderImage->SetActive(shown);
    // Counts one more gap than rows: 4 rows give 4 heights and 5 gaps, three between the rows, one
    // above and one below. This matches the raised starting point set in Build.
    const float height = static_cast<float>(rows) * (RowHeight + RowSpacing) + RowSpacing;
    _ladderImage->Rect().SetSizeDelta({NumbersWidth, height});
}

} // namespace Sprout::Levels::SortLevelSpace
