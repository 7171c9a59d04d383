/*
 * Turns a JSON text resource into the letter table in two stages: Load fetches and parses the
 * text, then FromJson checks the structure and loads the pictures. Trouble with the document as a
 * whole gives no table, whereas trouble with one entry costs only that entry. Problems are logged
 * where they are found, so callers need only test the result.
 */
#include "app/Scripts/LettersToSpriteDataReader.h"

#include <nlohmann/json.hpp>

#include "engine/Assets/Sprite.h"
#include "app/Scripts/ContentJson.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

// Null covers both a field that is absent or not text and a picture that fails to load; the log
// tells the two apart.
std::shared_ptr<Engine::Sprite> ReadSprite(const nlohmann::json& object, const char* field)
{
    const auto it = object.find(field);
    if (it == object.end() || !it->is_string()) {
        Engine::Log::Error(std::string("LettersToSpriteData: \"") + field + "\" must be a picture path under content/");
        return nullptr;
    }
    auto sprite = Engine::Sprite::Load(it->get<std::string>());
    if (!sprite)
        Engine::Log::Error("LettersToSpriteData: cannot read the picture " + it->get<std::string>());
    return sprite;
}

} // namespace

std::optional<LettersToSpriteData> LettersToSpriteDataReader::Load(const std::string& path)
{
    const std::optional<Engine::TextAsset> file = Engine::TextResources::Load(path);
    if (!file) {
        Engine::Log::Error("LettersToSpriteData " + path + " not found");
        return std::nullopt;
    }
    std::string problem;
    const std::optional<nlohmann::json> json = ContentJson::Parse(file->Text, problem);
    if (!json) {
        Engine::Log::Error("LettersToSpriteData " + path + ": " + problem);
        return std::nullopt;
    }
    return FromJson(*json);
}

std::optional<LettersToSpriteData> LettersToSpriteDataReader::FromJson(const nlohmann::json& json)
{
    if (!json.is_object()) {
        Engine::Log::Error("LettersToSpriteData needs an object");
        return std::nullopt;
    }
    LettersToSpriteData data;
    const auto list = json.find("List");
    if (list != json.end() && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
            // An entry that is not an object gets its own end iterator, so the test below treats
            // it like an object without "KeyCode".
            const auto keyName = entry.is_object() ? entry.find("KeyCode") : entry.end();
            const std::optional<Engine::Key> key =
                keyName != entry.end() && keyName->is_string() ? Engine::KeyFromName(keyName->get<std::string>()) : std::nullopt;
            if (!key) {
                Engine::Log::Error("LettersToSpriteData: an entry has no known \"KeyCode\"");
                continue;
            }
            // Entries keep the order of the file, which decides the match when a key appears
            // twice, because GetSprite takes the first.
            if (auto sprite = ReadSprite(entry, "Sprite"))
                data.List.push_back({*key, std::move(sprite)});
        }
    } else if (list != json.end()) {
        // Reached only when "List" exists with the wrong type. An absent list is accepted silently
        // and gives an empty table, and in both cases the fallback is still read.
        Engine::Log::Error("LettersToSpriteData: \"List\" must be a list");
    }
    data.Fallback = ReadSprite(json, "Fallback");
    return data;
}

} // namespace Sprout
