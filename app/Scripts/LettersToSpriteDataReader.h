#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/Scripts/LettersToSpriteData.h"

namespace Sprout {

// Reads LettersToSpriteData from content JSON:
//   { "List": [ { "KeyCode": "A", "Sprite": "Pictures/Letters/A.svg" } ], "Fallback": "Pictures/Letters/Fallback.svg" }
// Pictures are paths under the content folder. An entry with an unknown key or an unreadable
// picture is left out and logged; an unreadable fallback leaves Fallback empty, logged.
class LettersToSpriteDataReader {
public:
    // Empty, with an error, when the file is missing or is not a JSON object.
    static std::optional<LettersToSpriteData> Load(const std::string& path);
    static std::optional<LettersToSpriteData> FromJson(const nlohmann::json& json);
};

} // namespace Sprout
