#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"

#include <nlohmann/json.hpp>

#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

std::optional<Engine::TextAsset> ReadTextFile(const nlohmann::json& object, const char* field)
{
    const auto it = object.find(field);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string()) {
        Engine::Log::Error(std::string("LocalizationData: \"") + field + "\" must be a path under content/");
        return std::nullopt;
    }
    const std::string path = it->get<std::string>();
    return path.empty() ? std::nullopt : Engine::TextResources::Load(path);
}

// The objects of a list field; a missing list is empty, anything else but objects is logged.
std::vector<nlohmann::json> ReadList(const nlohmann::json& object, const char* field)
{
    std::vector<nlohmann::json> entries;
    const auto it = object.find(field);
    if (it == object.end() || it->is_null())
        return entries;
    if (!it->is_array()) {
        Engine::Log::Error(std::string("LocalizationData: \"") + field + "\" must be a list");
        return entries;
    }
    for (const nlohmann::json& entry : *it) {
        if (entry.is_object())
            entries.push_back(entry);
        else
            Engine::Log::Error(std::string("LocalizationData: an entry of \"") + field + "\" is not an object");
    }
    return entries;
}

} // namespace

std::optional<LocalizationData> LocalizationDataReader::Load(const std::string& path)
{
    const std::optional<Engine::TextAsset> file = Engine::TextResources::Load(path);
    if (!file) {
        Engine::Log::Error("LocalizationData " + path + " not found");
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(file->Text, nullptr, /*allow_exceptions*/ false);
    if (json.is_discarded()) {
        Engine::Log::Error("LocalizationData " + path + " is not valid JSON");
        return std::nullopt;
    }
    return FromJson(json);
}

std::optional<LocalizationData> LocalizationDataReader::FromJson(const nlohmann::json& json)
{
    if (!json.is_object() || !json.contains("Language") || !json["Language"].is_number_integer()) {
        Engine::Log::Error("LocalizationData needs an object with an integer \"Language\"");
        return std::nullopt;
    }
    LocalizationData data;
    data.Language = json["Language"].get<int>();
    data.AppTexts = ReadTextFile(json, "AppTexts");
    data.Levels = ReadTextFile(json, "Levels");
    for (const nlohmann::json& programmeJson : ReadList(json, "ProgrammesTexts")) {
        LocalizationData::ProgrammeLocalizationTextAsset programme;
        programme.ProgrammeTexts = ReadTextFile(programmeJson, "ProgrammeTexts");
        for (const nlohmann::json& themeJson : ReadList(programmeJson, "ThemesTexts"))
            programme.ThemesTexts.push_back({ReadTextFile(themeJson, "ThemeTexts")});
        data.ProgrammesTexts.push_back(std::move(programme));
    }
    return data;
}

} // namespace Sprout
