/*
 * Turns a JSON description of one language into LocalizationData, loading each text file it names
 * along the way. Load reads and parses the file, then FromJson checks the language and walks the
 * programmes and their themes. Only a failure to read or parse the file, or a bad language number,
 * rejects the whole description; a faulty text field or list entry is logged and left out, and the
 * rest is still read.
 */
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"

#include <nlohmann/json.hpp>

#include "app/Scripts/ContentJson.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

void Refuse(const std::string& file, const std::string& problem)
{
    Engine::Log::Error("LocalizationData " + file + ": " + problem);
}

// Absent and null fields give an empty reference silently, since a text file is optional; a value
// of another type is logged first.
std::optional<Engine::TextAsset> ReadTextFile(const nlohmann::json& object, const char* field, const std::string& file)
{
    const auto it = object.find(field);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string()) {
        Refuse(file, std::string("\"") + field + "\" must be a path under content/");
        return std::nullopt;
    }
    const std::string path = it->get<std::string>();
    return path.empty() ? std::nullopt : Engine::TextResources::Load(path);
}

// The objects of a list field; a missing list is empty, anything else but objects is logged.
std::vector<nlohmann::json> ReadList(const nlohmann::json& object, const char* field, const std::string& file)
{
    // The entries are copied, so the returned list does not depend on the JSON object it came
    // from.
    std::vector<nlohmann::json> entries;
    const auto it = object.find(field);
    if (it == object.end() || it->is_null())
        return entries;
    if (!it->is_array()) {
        Refuse(file, std::string("\"") + field + "\" must be a list");
        return entries;
    }
    for (const nlohmann::json& entry : *it) {
        // One bad entry is dropped alone. The later ones move up, so positions in the result can
        // differ from those in the file.
        if (entry.is_object())
            entries.push_back(entry);
        else
            Refuse(file, std::string("an entry of \"") + field + "\" is not an object");
    }
    return entries;
}

} // namespace

std::optional<LocalizationData> LocalizationDataReader::Load(const std::string& path)
{
    const std::optional<Engine::TextAsset> file = Engine::TextResources::Load(path);
    if (!file) {
        Refuse(path, "not found");
        return std::nullopt;
    }
    std::string problem;
    const std::optional<nlohmann::json> json = ContentJson::Parse(file->Text, problem);
    if (!json) {
        Refuse(path, problem);
        return std::nullopt;
    }
    return FromJson(*json, path);
}

std::optional<LocalizationData> LocalizationDataReader::FromJson(const nlohmann::json& json, const std::string& file)
{
    // A number outside the languages' numbering would be taken for another language, or wrap into one.
    const auto language = json.is_object() ? json.find("Language") : json.end();
    // The order matters: a JSON value that is not an object has no field to find and is treated as
    // a missing language, and the type is tested before the number is read. Negative numbers are
    // refused before the unsigned comparison, and that comparison is made in 64 bits so that a
    // large number is not cut down to a valid one first.
    if (language == json.end() || !language->is_number_integer() || language->get<std::int64_t>() < 0 ||
        language->get<std::uint64_t>() >= static_cast<std::uint64_t>(Engine::SystemLanguage::Unknown)) {
        Refuse(file, "needs an object whose \"Language\" is a language number, from 0 to " +
                         std::to_string(Engine::SystemLanguage::Unknown - 1));
        return std::nullopt;
    }
    LocalizationData data;
    // The range check above guarantees that the number fits an int.
    data.Language = language->get<int>();
    data.AppTexts = ReadTextFile(json, "AppTexts", file);
    data.Levels = ReadTextFile(json, "Levels", file);
    for (const nlohmann::json& programmeJson : ReadList(json, "ProgrammesTexts", file)) {
        LocalizationData::ProgrammeLocalizationTextAsset programme;
        programme.ProgrammeTexts = ReadTextFile(programmeJson, "ProgrammeTexts", file);
        // A theme whose text is absent still gets its entry, holding an empty reference.
        for (const nlohmann::json& themeJson : ReadList(programmeJson, "ThemesTexts", file))
            programme.ThemesTexts.push_back({ReadTextFile(themeJson, "ThemeTexts", file)});
        data.ProgrammesTexts.push_back(std::move(programme));
    }
    return data;
}

} // namespace Sprout
