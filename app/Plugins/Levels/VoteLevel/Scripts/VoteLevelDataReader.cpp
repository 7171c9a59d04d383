/*
 * Fills a VoteLevelData from the authored fields and keeps its vote count within what the pictures
 * allow. The pictures are read before the votes, because their number is the upper bound.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelDataReader.h"

#include <algorithm>
#include <string>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::VoteLevelSpace {

std::shared_ptr<Sprout::LevelData> VoteLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<VoteLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    data->_spritesReferences = fields.OptionalAssetReferences("_spritesReferences");
    // A level without a picture would never show its screen.
    if (data->_spritesReferences.empty()) {
        // The data is still returned after the refusal, with no pictures and _maximumVote at its
        // default of 1.
        fields.Refuse("_spritesReferences", "needs at least one picture");
        return data;
    }
    const int pictures = static_cast<int>(data->_spritesReferences.size());
    const int authored = fields.OptionalInt("_maximumVote", 1);
    // The empty case has already returned, so the upper bound is at least 1, as std::clamp
    // requires. With 3 pictures, an authored 5 becomes 3 and 0 becomes 1, and both give the
    // warning.
    data->_maximumVote = std::clamp(authored, 1, pictures);
    if (data->_maximumVote != authored)
        fields.Warn("_maximumVote", std::to_string(authored) + " votes cannot be given among " + std::to_string(pictures) +
                                        " pictures: the child picks " + std::to_string(data->_maximumVote));
    return data;
}

} // namespace Sprout::Levels::VoteLevelSpace
