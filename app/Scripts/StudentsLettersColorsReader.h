#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/Scripts/StudentsLettersColors.h"

namespace Sprout {

// Reads StudentsLettersColors from content JSON: { "Colors": [ "#FF8A65", "#FFD54F80" ] }, each
// colour "#RRGGBB" or "#RRGGBBAA". An unreadable colour is left out and logged.
class StudentsLettersColorsReader {
public:
    // Empty, with an error, when the file is missing or is not a JSON object.
    static std::optional<StudentsLettersColors> Load(const std::string& path);
    static std::optional<StudentsLettersColors> FromJson(const nlohmann::json& json);
};

} // namespace Sprout
