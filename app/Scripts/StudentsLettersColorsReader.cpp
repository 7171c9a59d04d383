/*
 * Turns a content JSON text into badge colours in two steps: Load fetches and parses the text,
 * then hands the parsed document to FromJson, which can also be called directly. Without a usable
 * document the result is nullopt, while trouble inside an object still gives a value, possibly
 * with an empty list.
 */
#include "app/Scripts/StudentsLettersColorsReader.h"

#include <nlohmann/json.hpp>

#include "app/Scripts/ContentJson.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout {

std::optional<StudentsLettersColors> StudentsLettersColorsReader::Load(const std::string& path)
{
    const std::optional<Engine::TextAsset> file = Engine::TextResources::Load(path);
    if (!file) {
        Engine::Log::Error("StudentsLettersColors " + path + " not found");
        return std::nullopt;
    }
    std::string problem;
    const std::optional<nlohmann::json> json = ContentJson::Parse(file->Text, problem);
    if (!json) {
        Engine::Log::Error("StudentsLettersColors " + path + ": " + problem);
        return std::nullopt;
    }
    return FromJson(*json);
}

std::optional<StudentsLettersColors> StudentsLettersColorsReader::FromJson(const nlohmann::json& json)
{
    if (!json.is_object()) {
        Engine::Log::Error("StudentsLettersColors needs an object");
        return std::nullopt;
    }
    StudentsLettersColors data;
    const auto colors = json.find("Colors");
    if (colors == json.end() || !colors->is_array()) {
        Engine::Log::Error("StudentsLettersColors: \"Colors\" must be a list");
        return data;
    }
    for (const nlohmann::json& entry : *colors) {
        // Stays false for an entry that is not a string, so the number 5 takes the same error path
        // as a bad hex text. Skipping an entry moves the later colours one place down.
        bool ok = false;
        const Engine::Color color = entry.is_string() ? Engine::Color::FromHex(entry.get<std::string>(), &ok) : Engine::Color();
        if (!ok) {
            Engine::Log::Error("StudentsLettersColors: " + entry.dump() + " is not a colour");
            continue;
        }
        data.Colors.push_back(Engine::Color32::FromColor(color));
    }
    return data;
}

} // namespace Sprout
