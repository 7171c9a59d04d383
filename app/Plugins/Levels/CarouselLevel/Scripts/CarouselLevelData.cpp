/*
 * Makes a playable level out of this data and shares ownership with it, so the data must itself be
 * held by a shared_ptr.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevel.h"

namespace Sprout::Levels::CarouselLevelSpace {

std::shared_ptr<Sprout::Level> CarouselLevelData::GetLevel()
{
    auto level = std::make_shared<CarouselLevel>();
    level->Data = std::static_pointer_cast<CarouselLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::CarouselLevelSpace
