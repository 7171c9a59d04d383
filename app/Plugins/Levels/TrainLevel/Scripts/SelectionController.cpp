/*
 * Keeps the list of picked items in step with taps on the view. Initialize links the view's two
 * events to the handlers here, Setup resets both the list and the panels, and a full or incomplete
 * choice leads to a popup instead of a change. Continue hands the list on through OnCompleted.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionController.h"

#include <algorithm>

#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::TrainLevelSpace {

void SelectionController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The train selection has no subview"))
        return;
    _subscriptions.push_back(View->OnItemSelected.Subscribe([this](CategoryItem& item) { OnItemSelected(item); }));
    _subscriptions.push_back(View->OnContinueSelected.Subscribe([this] { OnContinueSelected(); }));
    View->Toggle(true);
}

void SelectionController::Setup(const TrainLevelData& data)
{
    // These pointers refer to items inside the panels, so they are dropped before ClearCategories
    // destroys them.
    _itemsSelected.clear();
    if (!View)
        return;
    View->ClearCategories();
    View->SetCategories(data);
}

void SelectionController::OnItemSelected(CategoryItem& item)
{
    if (item.IsSelected) {
        _itemsSelected.erase(std::remove(_itemsSelected.begin(), _itemsSelected.end(), &item), _itemsSelected.end());
        item.Unselect();
        return;
    }
    const int cap = View->SelectionCountOf(item.Category);
    // Unselecting has returned above, so a full category can still give a picture back. With a cap
    // of 3, a count of 2 lets the tap through and 3 opens the popup.
    if (View->GetSelectedCategoryItemCount(item.Category) >= cap) {
        A::Popup()
            ->WithDescription(Engine::Text::Format(Sprout::Localization::GetString("train_selection_full"), {Engine::Text::Arg(cap)}))
            .WithBackButton()
            .Request();
        return;
    }
    item.Select();
    _itemsSelected.push_back(&item);
}

void SelectionController::OnContinueSelected()
{
    if (!View->HasCategoriesEnoughSelectedItems()) {
        A::Popup()
            ->WithTitle(Sprout::Localization::GetStringToUpper("train_warning_title"))
            .WithDescription(Sprout::Localization::GetString("train_warning_description"))
            .WithBackButton()
            .Request();
        return;
    }
    OnCompleted.Raise(_itemsSelected);
}

} // namespace Sprout::Levels::TrainLevelSpace
