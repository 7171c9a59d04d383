#pragma once

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <system_error>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/Texture.h"

namespace Testing {

// A content folder of its own for avatar definitions: every default picture is a file named after
// its field ("_hairDefault.svg"), and each part file named "<part>.json" lists the pictures
// "<part>0.svg" and "<part>1.svg" and the colours #000001 and #000002 (#0000FF for the t-shirt
// design part's first colour, to tell it apart). The drawing's fixed body, nose and eyes pictures
// are there too, under the names the avatar's drawing loads.
class AvatarContentFolder {
public:
    static constexpr const char* Parts[] = {"skin", "hair", "mouth", "eyebrows", "faceDetails", "tShirt",
                                            "tShirtDesign", "necklace", "cape", "barretes", "headAccessory", "glasses"};
    static constexpr const char* DefaultPictures[] = {"_hairDefault", "_mouthDefault", "_eyebrowsDefault",
                                                      "_faceDetailsDefault", "_tShirtDefault", "_tShirtDesignDefault",
                                                      "_necklaceDefault", "_capeDefault", "_barretesDefault",
                                                      "_headAccessoryDefault", "_glassesDefault"};
    static constexpr const char* DefaultColors[] = {"_skinDefaultColor", "_hairDefaultColor", "_mouthDefaultColor",
                                                    "_eyebrowsDefaultColor", "_eyesDefaultColor", "_tShirtDefaultColor",
                                                    "_capeDefaultColor", "_headAccessoryDefaultColor", "_glassesDefaultColor"};

    AvatarContentFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sprout-avatar-XXXXXX").string();
        _folder = mkdtemp(pattern.data()) ? pattern : std::string();
        Engine::ContentFolder::SetPath(_folder);
        for (const char* field : DefaultPictures)
            WritePicture(std::string(field) + ".svg");
        std::filesystem::create_directories(std::filesystem::path(_folder) / "Pictures/Avatar");
        for (const char* fixed : {"Body", "Nose", "Eyes"})
            WritePicture(std::string("Pictures/Avatar/") + fixed + ".svg");
        for (const char* part : Parts) {
            nlohmann::json sprites = nlohmann::json::array();
            for (int i = 0; i < 2; ++i) {
                const std::string name = part + std::to_string(i);
                WritePicture(name + ".svg");
                WritePicture(name + "Preview.svg");
                // The head accessory's second picture keeps its own colours.
                const bool tinted = !(std::string(part) == "headAccessory" && i == 1);
                sprites.push_back({{"NormalSprite", name + ".svg"}, {"PreviewSprite", name + "Preview.svg"}, {"CanBeTinted", tinted}});
            }
            const bool design = std::string(part) == "tShirtDesign";
            Write(std::string(part) + ".json",
                  nlohmann::json{{"AreColorsForAnotherPart", design},
                                 {"Colors", {{{"Color", design ? "#0000FF" : "#000001"}}, {{"Color", "#000002"}}}},
                                 {"SpritesData", sprites}});
        }
    }
    ~AvatarContentFolder()
    {
        Engine::ContentFolder::SetPath("");
        Engine::Texture::ClearCache();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    AvatarContentFolder(const AvatarContentFolder&) = delete;
    AvatarContentFolder& operator=(const AvatarContentFolder&) = delete;

    // A whole definition: default colours #0000A0, #0000A1 ... in the order of DefaultColors, and
    // every part file.
    static nlohmann::json Definition()
    {
        nlohmann::json json = nlohmann::json::object();
        for (const char* field : DefaultPictures)
            json[field] = std::string(field) + ".svg";
        int shade = 0xA0;
        for (const char* field : DefaultColors) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#0000%02X", shade++);
            json[field] = hex;
        }
        for (const char* part : Parts)
            json[std::string("_") + part + "Data"] = std::string(part) + ".json";
        return json;
    }

    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(std::filesystem::path(_folder) / name) << text;
    }
    void Write(const std::string& name, const nlohmann::json& json) const { Write(name, json.dump(2)); }

private:
    void WritePicture(const std::string& name) const
    {
        Write(name, std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)"));
    }

    std::string _folder;
};

} // namespace Testing
