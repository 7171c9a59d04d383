/*
 * Turns one catalogue entry into a TrainLevelData, checking it as it goes. The track is looked up
 * by name first, then the categories are read in their listed order, because a category's place in
 * the list is also its station number. Only then can the two be compared and the number of picks
 * be limited, since both steps need the full category list.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelDataReader.h"

#include <algorithm>
#include <string>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainTrack.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::TrainLevelSpace {

namespace {

// A colour of four floats from 0 to 1 ("r", "g", "b", and "a", 1 unless given).
Engine::Color ReadColor(Sprout::ContentFields& category)
{
    std::optional<Sprout::ContentFields> fields = category.OptionalObject("_categoryColors");
    if (!fields) {
        category.Refuse("_categoryColors", "a category needs the colour of its station");
        return Engine::Color::White();
    }
    // A part left out reads as 1, so an empty colour object gives opaque white.
    Engine::Color color(fields->OptionalFloat("r", 1), fields->OptionalFloat("g", 1), fields->OptionalFloat("b", 1),
                        fields->OptionalFloat("a", 1));
    for (float part : {color.r, color.g, color.b, color.a}) {
        if (part < 0 || part > 1)
            category.Refuse("_categoryColors", "every part of a colour is from 0 to 1");
    }
    return color;
}

} // namespace

std::shared_ptr<Sprout::LevelData> TrainLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<TrainLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    const std::string trackName = fields.RequiredString("_game");
    // An unknown name leaves the track null, so the station count below is compared only when
    // there is a track.
    data->_game = TrainTrack::Named(trackName);
    if (!data->_game)
        fields.Refuse("_game", "\"" + trackName + "\" names no track");

    for (Sprout::ContentFields& category : fields.List("_categoryList", true)) {
        CategoryData& added = data->_categoryList.emplace_back();
        added._sprites = category.OptionalAssetReferences("_sprites");
        // A category without a picture would leave nothing to pick and nothing for its station.
        if (added._sprites.empty())
            category.Refuse("_sprites", "a category needs at least one picture");
        added._categoryColors = ReadColor(category);
    }
    // Stations and categories must match one to one: "ThreeStations" with two categories is
    // refused, as its station 2 would have no pictures.
    if (data->_game && data->_game->StationCount() != static_cast<int>(data->_categoryList.size()))
        fields.Refuse("_game", "the track \"" + trackName + "\" has " + std::to_string(data->_game->StationCount()) + " stations for " +
                                   std::to_string(data->_categoryList.size()) + " categories");

    const int authored = fields.OptionalInt("_itemSelectionCount", 1);
    // Stays 0 without categories, which keeps the upper limit of the clamp from falling below its
    // lower one.
    int smallest = 0;
    if (!data->_categoryList.empty()) {
        smallest = static_cast<int>(std::min_element(data->_categoryList.begin(), data->_categoryList.end(), [](const auto& a, const auto& b) {
                                        return a._sprites.size() < b._sprites.size();
                                    })->_sprites.size());
    }
    // More than a category holds would keep every child behind the warning for good.
    data->_itemSelectionCount = std::clamp(authored, 0, smallest);
    // With categories of 4 and 6 pictures, an authored 5 becomes 4 and is warned about; a negative
    // number becomes 0.
    if (data->_itemSelectionCount != authored)
        fields.Warn("_itemSelectionCount", std::to_string(authored) + " pictures cannot be picked in every category: the child picks " +
                                               std::to_string(data->_itemSelectionCount));
    return data;
}

} // namespace Sprout::Levels::TrainLevelSpace
