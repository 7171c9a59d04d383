#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"

namespace Sprout::Avatar {

// Reads an avatar definition from content JSON. The definition holds the defaults under their
// field names and names a part file per part (absent or null: the definition lacks that part):
//   { "_skinDefaultColor": "#F2C9A8", "_hairDefault": "Pictures/Avatar/Hair/Crop.svg", ...,
//     "_hairData": "Avatar/Boy/Hair.json", ... }
// A part file holds { "AreColorsForAnotherPart": false, "Colors": [ { "Color": "#5A3825" } ],
//   "SpritesData": [ { "NormalSprite": "...", "PreviewSprite": "...", "CanBeTinted": true } ] }.
// Paths are under the content folder; colours are "#RRGGBB" or "#RRGGBBAA".
class ChildAvatarReader {
public:
    // Null when the definition or one of its part files is missing, is not JSON, lacks a default,
    // has a field of the wrong type or an unknown field, or names a picture that cannot be read;
    // each fault is logged with the file and the field.
    static std::shared_ptr<const ChildAvatar> Load(const std::string& path);
};

} // namespace Sprout::Avatar
