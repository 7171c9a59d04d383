/*
 * Turns the content fields of a slideshow into a new CarouselLevelData: the navigation title goes
 * through the shared level reader, then the picture references are read in show order. An empty
 * list is refused under the field's own name, so the message points at the content to correct.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelDataReader.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::CarouselLevelSpace {

std::shared_ptr<Sprout::LevelData> CarouselLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<CarouselLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    data->_spritesReferences = fields.OptionalAssetReferences("_spritesReferences");
    // A slideshow without a picture would never show its screen.
    if (data->_spritesReferences.empty())
        fields.Refuse("_spritesReferences", "needs at least one picture");
    return data;
}

} // namespace Sprout::Levels::CarouselLevelSpace
