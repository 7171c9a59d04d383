#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Label;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::TrainLevelSpace {

class CategoryItem;

// The panel of one category: its title, the house of its station and its pictures.
class Category : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    Engine::SceneObject* _content = nullptr;
    Engine::Image* _house = nullptr;

    // How many of its pictures the child picks: the level's count, or all of them when it holds fewer.
    int _itemSelectionCount = 0;
    // The category index.
    int CategoryType = 0;

    // Raised by a tap on one of its pictures.
    Engine::Event<CategoryItem&> OnItemSelected;

    // A picture for each sprite, named by the key categoryKey + "_item" + its number.
    void SetItems(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, const std::string& categoryKey, const Engine::Template& itemTemplate);
    int SelectedItemCount() const;
    bool HasEnoughItemsSelected() const { return SelectedItemCount() >= _itemSelectionCount; }
    const std::vector<CategoryItem*>& Items() const { return _items; }

private:
    std::vector<CategoryItem*> _items;
};

} // namespace Sprout::Levels::TrainLevelSpace
