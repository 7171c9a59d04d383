/*
 * Fills a category's panel with one pickable picture per sprite and answers how many of them are
 * ticked. A tap travels from a picture's own event up through the panel's event, which adds the
 * picture that was tapped.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/Category.h"

#include <algorithm>

#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::TrainLevelSpace {

void Category::SetItems(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, const std::string& categoryKey,
                        const Engine::Template& itemTemplate)
{
    // Emptied before the check, so a refused call leaves Items() empty rather than holding earlier
    // pictures.
    _items.clear();
    if (Engine::Guard::Refuses(!_content || !itemTemplate, *this, "no item container or template"))
        return;
    for (std::size_t j = 0; j < sprites.size(); ++j) {
        auto* item = GetScene().InstantiateWith<CategoryItem>(itemTemplate, _content);
        if (!item)
            return;
        // Positions count from 0 but keys from 1: with categoryKey "farm", the first sprite looks
        // up "farm_item1".
        const std::string label = Sprout::Localization::GetString(
            Engine::Text::Format("{0}_item{1}", {categoryKey, Engine::Text::Arg(static_cast<int>(j) + 1)}));
        item->ConfigureItem(sprites[j], CategoryType, label, true);
        Listen(item->OnSelected, [this, item] { OnItemSelected.Raise(*item); });
        _items.push_back(item);
    }
}

int Category::SelectedItemCount() const
{
    // Counted afresh from the pictures' own flags, so there is no separate total to keep in step
    // with Select and Unselect.
    return static_cast<int>(std::count_if(_items.begin(), _items.end(), [](const CategoryItem* item) { return item->IsSelected; }));
}

} // namespace Sprout::Levels::TrainLevelSpace
