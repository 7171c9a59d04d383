#pragma once

#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::TrainLevelSpace {

class Category;
class CategoryItem;
class TrainLevelData;

// The picking: a panel per category with its pictures, in a list that scrolls, and continue.
class SelectionSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Template _categoryItemTemplate;
    Sprout::SproutButton* _continueButton = nullptr;
    Engine::Template _categoryTemplate;
    Engine::SceneObject* _categoryContainer = nullptr;

    // Raised by the continue button and by a tap on a picture.
    Engine::Event<> OnContinueSelected;
    Engine::Event<CategoryItem&> OnItemSelected;

    // Builds the subview, wired, under the screen's root.
    static SelectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template CategoryTemplate();
    static Engine::Template CategoryItemTemplate();

    void SetDefaultTexts() override;
    void AddListeners() override;

    void ClearCategories();
    void SetCategories(const TrainLevelData& data);
    int GetSelectedCategoryItemCount(int categoryIndex) const;
    // The number of pictures the child picks in that category.
    int SelectionCountOf(int categoryIndex) const;
    // The panels in order until the first that has not enough picked.
    bool HasCategoriesEnoughSelectedItems() const;
    const std::vector<Category*>& Categories() const { return _categoryList; }

private:
    std::vector<Category*> _categoryList;
    int _itemSelectionCount = 0;
};

} // namespace Sprout::Levels::TrainLevelSpace
