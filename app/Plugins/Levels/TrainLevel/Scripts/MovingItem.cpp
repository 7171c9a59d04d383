/*
 * Carries one picked picture along the track and can be reused for another. Its active state
 * doubles as the pool's free marker: Toggle writes it and IsHiden reads it.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::TrainLevelSpace {

// Gives -1 until a picture has been set.
int MovingItem::Category() const { return _categoryItem ? _categoryItem->Category : -1; }

bool MovingItem::IsHiden() const { return !Object().ActiveSelf(); }

void MovingItem::Toggle(bool value) { Object().SetActive(value); }

void MovingItem::SetMovingItem(CategoryItem& item)
{
    _categoryItem = &item;
    if (_image)
        _image->SetSprite(item.Sprite());
}

} // namespace Sprout::Levels::TrainLevelSpace
