#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Image;
}

namespace Sprout::Levels::TrainLevelSpace {

class CategoryItem;

// A picked picture travelling on the track; the game keeps a few and shows one per journey.
class MovingItem : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;

    // The picked picture it carries.
    CategoryItem* GetCategoryItem() const { return _categoryItem; }
    int Category() const;
    bool IsHiden() const;
    void Toggle(bool value);
    void SetMovingItem(CategoryItem& item);

private:
    CategoryItem* _categoryItem = nullptr;
};

} // namespace Sprout::Levels::TrainLevelSpace
