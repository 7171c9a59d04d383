#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Sprout {

// The JSON of an authored content file, read strictly: a key given twice in one object is refused
// rather than taken silently with the last one winning, and the refusal says where it is
// ("ThemesData[1]: the key \"Number\" is given twice").
class ContentJson {
public:
    // The file's value; empty, with `problem` set, when the text is not JSON or repeats a key.
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string& problem);
};

} // namespace Sprout
