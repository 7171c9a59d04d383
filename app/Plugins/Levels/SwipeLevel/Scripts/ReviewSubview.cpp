/*
 * Shows the kept cards in a two-column grid headed by an add cell, and makes new cards from the
 * names typed there. SetCards rebuilds the cells from a list and keeps that list. AddCard appends
 * to it and raises the whole list but creates no cell itself, so the new card appears when
 * SetCards is next called with it. Clear removes the cells and leaves the list as it is.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"

#include <algorithm>

#include "app/Plugins/Levels/SwipeLevel/Scripts/DefinitionPopup.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewCard.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewPage.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/GridLayoutGroup.h"

namespace Sprout::Levels::SwipeLevelSpace {

ReviewSubview* ReviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = ReviewPage::Page(scene, root, "ReviewSubview");
    auto* subview = page->AddComponent<ReviewSubview>();
    Engine::SceneObject* grid = scene.CreateObject("Cards", ReviewPage::ScrollContent(scene, page));
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({ReviewCard::Width, ReviewCard::Height});
    layout->SetSpacing({UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    subview->_content = grid;
    subview->_reviewCardTemplate = ReviewCard::Template();
    subview->_addCardSprite = Engine::Sprite::Load("Pictures/SwipeLevel/AddCard.svg");
    subview->_addCardColor = UIStyle::Primary();
    subview->_continueButton = ReviewPage::ContinueButton(scene, page);
    return subview;
}

void ReviewSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void ReviewSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void ReviewSubview::SetCards(const Cards& cards, const std::string& gamePrefixTitle, bool hasInfo, int authoredCards)
{
    Clear();
    _cards = cards;
    _authoredCards = authoredCards;
    // Created before the loop, which puts the add cell first in the grid. Without a container or a
    // template CreateCell gives null, and the review stays empty.
    ReviewCard* add = CreateCell();
    if (!add)
        return;
    add->SetImage(_addCardSprite, _addCardColor);
    add->SetText(Sprout::Localization::GetString("add_card"));
    add->SetAddButton([this](const std::string& text) { AddCard(text); }, gamePrefixTitle);
    for (const std::shared_ptr<CardData>& card : _cards) {
        ReviewCard* cell = CreateCell();
        if (!cell)
            return;
        cell->SetText(card->Name);
        // An added card leaves the loop body here, so it gets the shared add picture and no info
        // button, whatever hasInfo says.
        if (card->IsCustom()) {
            cell->SetImage(_addCardSprite, _addCardColor);
            continue;
        }
        cell->SetImage(card->Sprite, Engine::Color::White());
        cell->ToggleInfoButton(hasInfo);
        // The text is copied into the listener, so a tap does not depend on the card still being
        // there.
        cell->Listen(cell->OnInfoButtonSelected, [info = card->ReviewInfo] { DefinitionPopup::Show(info); });
    }
}

void ReviewSubview::AddCard(const std::string& text)
{
    // A name of spaces only would be a card that says nothing.
    if (text.find_first_not_of(" \t\n") == std::string::npos)
        return;
    // Above every authored position and every card listed, however many there are.
    int number = std::max(CardData::CustomNumbersFrom, _authoredCards) + static_cast<int>(_cards.size());
    // Say the larger base is 100 and three cards are listed: the number starts at 103, and a
    // listed card numbered 105 lifts it to 106. Numbers must not repeat, since SwipeLevel matches
    // and stores cards by them.
    for (const std::shared_ptr<CardData>& card : _cards)
        number = std::max(number, card->Number + 1);
    auto card = std::make_shared<CardData>();
    card->Name = text;
    card->Number = number;
    card->Info = CardData::CustomInfo;
    card->Sprite = _addCardSprite;
    _cards.push_back(card);
    OnCardsAdded.Raise(_cards);
}

void ReviewSubview::Clear()
{
    if (_content)
        Utilities::UtilitiesClass::DestroyChildren(*_content);
}

std::vector<ReviewCard*> ReviewSubview::Cells() const
{
    std::vector<ReviewCard*> cells;
    if (!_content)
        return cells;
    // A child already being destroyed, as after Clear, is left out, and so is one without a
    // ReviewCard.
    for (Engine::SceneObject* child : _content->Children())
        if (auto* cell = child->GetComponent<ReviewCard>(); cell && !child->IsBeingDestroyed())
            cells.push_back(cell);
    return cells;
}

ReviewCard* ReviewSubview::CreateCell()
{
    if (Engine::Guard::Refuses(!_content || !_reviewCardTemplate, *this, "no cell container or template"))
        return nullptr;
    return GetScene().InstantiateWith<ReviewCard>(_reviewCardTemplate, _content);
}

} // namespace Sprout::Levels::SwipeLevelSpace
