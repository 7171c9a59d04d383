/*
 * Lays out a review page with two titled columns and a continue button, then fills the columns
 * with one cell per card. Build stores the columns, titles, cell template and button on the
 * subview, and the later calls work through those pointers. Each new set of cards replaces the
 * last. Cleared cells may linger among a column's children, so Cells passes over those being
 * destroyed.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/DefinitionPopup.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewCard.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewPage.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

constexpr float TitleHeight = 90;

// One column: its title over its cells.
Engine::SceneObject* Column(Engine::Scene& scene, Engine::SceneObject* row, const char* name, Engine::Label*& title)
{
    Engine::SceneObject* column = WidgetTemplates::Column(scene, row, name, UIStyle::BlockSpacing);
    // The group has to size its children for the heading's preferred width and height to count.
    column->GetComponent<Engine::VerticalLayoutGroup>()->SetChildControl(true, true);
    Engine::SceneObject* heading = scene.CreateObject("Title", column);
    auto* element = heading->AddComponent<Engine::LayoutElement>();
    element->SetPreferredWidth(ReviewCard::Width);
    element->SetPreferredHeight(TitleHeight);
    // The title keeps to one line: a long one shrinks from ButtonSize towards CaptionSize instead
    // of wrapping.
    title = WidgetTemplates::AddText(*heading, {.size = UIStyle::ButtonSize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                .alignment = Engine::Alignment::MiddleCenter, .wrapping = false});
    return column;
}

} // namespace

TrueOrFalseReviewSubview* TrueOrFalseReviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = ReviewPage::Page(scene, root, "TrueOrFalseReviewSubview");
    auto* subview = page->AddComponent<TrueOrFalseReviewSubview>();
    Engine::SceneObject* row = WidgetTemplates::Row(scene, ReviewPage::ScrollContent(scene, page), "Columns", UIStyle::BlockSpacing);
    // Aligning to the top keeps both titles level when the columns differ in length, such as 5
    // cards against 2.
    row->GetComponent<Engine::HorizontalLayoutGroup>()->SetChildAlignment(Engine::Alignment::UpperCenter);
    // The column is the return value, and its title comes back through the last argument, a
    // reference to the pointer.
    subview->_trueContent = Column(scene, row, "TrueColumn", subview->_trueTitle);
    subview->_falseContent = Column(scene, row, "FalseColumn", subview->_falseTitle);
    subview->_reviewCardTemplate = ReviewCard::Template();
    subview->_continueButton = ReviewPage::ContinueButton(scene, page);
    return subview;
}

void TrueOrFalseReviewSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void TrueOrFalseReviewSubview::AddListeners()
{
    // The button only passes the press on; SwipeLevelState subscribes to the event and completes
    // the level.
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void TrueOrFalseReviewSubview::SetTitles(const std::string& trueTitle, const std::string& falseTitle)
{
    if (_trueTitle)
        _trueTitle->SetText(trueTitle);
    if (_falseTitle)
        _falseTitle->SetText(falseTitle);
}

void TrueOrFalseReviewSubview::SetTrueOrFalseCards(const Cards& trueCards, const Cards& falseCards, bool hasInfo)
{
    // Without this a second call would add to the earlier cells. After a call with 3 true and 2
    // false cards the columns show 3 and 2, whatever they held before.
    Clear();
    Fill(_trueContent, trueCards, hasInfo);
    Fill(_falseContent, falseCards, hasInfo);
}

void TrueOrFalseReviewSubview::Fill(Engine::SceneObject* column, const Cards& cards, bool hasInfo)
{
    if (Engine::Guard::Refuses(!column || !_reviewCardTemplate, *this, "no column or cell template"))
        return;
    for (const std::shared_ptr<CardData>& card : cards) {
        auto* cell = GetScene().InstantiateWith<ReviewCard>(_reviewCardTemplate, column);
        // A cell that cannot be made ends this column only; the caller still goes on to the other
        // one.
        if (!cell)
            return;
        cell->SetImage(card->Sprite, Engine::Color::White());
        cell->SetText(card->Name);
        cell->ToggleInfoButton(hasInfo);
        // The listener holds its own copy of the text, so it needs neither the card nor the list
        // once the cell is filled.
        cell->Listen(cell->OnInfoButtonSelected, [info = card->ReviewInfo] { DefinitionPopup::Show(info); });
    }
}

void TrueOrFalseReviewSubview::Clear()
{
    for (Engine::SceneObject* column : {_trueContent, _falseContent}) {
        if (!column)
            continue;
        for (ReviewCard* cell : column->GetComponentsInChildren<ReviewCard>(true)) {
            // Hidden at once because the destroyed object can stay a child for a while, and would
            // otherwise show beside the new cells.
            cell->Object().SetActive(false);
            GetScene().Destroy(&cell->Object());
        }
    }
}

std::vector<ReviewCard*> TrueOrFalseReviewSubview::Cells(bool trueColumn) const
{
    std::vector<ReviewCard*> cells;
    Engine::SceneObject* column = trueColumn ? _trueContent : _falseContent;
    if (!column)
        return cells;
    // The heading is a child too but has no ReviewCard, so a column with its title and 3 live
    // cells gives 3, and gives none right after Clear.
    for (Engine::SceneObject* child : column->Children())
        if (auto* cell = child->GetComponent<ReviewCard>(); cell && !child->IsBeingDestroyed())
            cells.push_back(cell);
    return cells;
}

} // namespace Sprout::Levels::SwipeLevelSpace
