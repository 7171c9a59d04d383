#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/Plugins/Localization/Scripts/LocalizationData.h"

namespace Sprout {

// Reads LocalizationData from content JSON:
//   { "Language": 14, "AppTexts": "Texts/French/app.txt", "Levels": "Texts/French/levels.txt",
//     "ProgrammesTexts": [ { "ProgrammeTexts": "...", "ThemesTexts": [ { "ThemeTexts": "..." } ] } ] }
// Text files are paths under the content folder; an absent, null or empty path is an empty
// reference, and so is a file that cannot be read (logged).
class LocalizationDataReader {
public:
    // The JSON file at `path` under the content folder; empty, with an error naming the file, when
    // it is missing, is not JSON, gives a key twice in one object or has no "Language" number of
    // the engine's numbering.
    static std::optional<LocalizationData> Load(const std::string& path);
    // `file` names the file in the errors.
    static std::optional<LocalizationData> FromJson(const nlohmann::json& json, const std::string& file);
};

} // namespace Sprout
