#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::TrainLevelSpace {

class CategoryItem;
class SelectionSubview;
class TrainLevelData;

// The picking: a tap picks a picture or puts it back, up to the level's count in each category
// (a tap past it tells the child why), and continue waits until every category has its count.
class SelectionController {
public:
    explicit SelectionController(SelectionSubview* view) : View(view) {}

    SelectionSubview* View;

    // Raised by continue with the picked pictures, in the order they were picked.
    Engine::Event<const std::vector<CategoryItem*>&> OnCompleted;

    void Initialize();
    // Starts afresh: the panels of that level, nothing picked.
    void Setup(const TrainLevelData& data);
    void OnItemSelected(CategoryItem& item);
    void OnContinueSelected();

    const std::vector<CategoryItem*>& ItemsSelected() const { return _itemsSelected; }

private:
    std::vector<CategoryItem*> _itemsSelected;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::TrainLevelSpace
