/*
 * Loads an avatar definition and the part files it names, and hands it out only when none of them
 * has a fault. One FileReading per file loads the JSON, checks the fields and remembers whether
 * anything failed. Its read methods report a fault and return a harmless stand-by value instead of
 * stopping, so a single run logs as many faults as it can. ReadPart opens a second FileReading for
 * the part file and passes a failure up to the definition's, which Load checks once at the end.
 */
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/Plugins/Avatar/Scripts/Data/BarretesData.h"
#include "app/Plugins/Avatar/Scripts/Data/CapeData.h"
#include "app/Plugins/Avatar/Scripts/Data/EyebrowsData.h"
#include "app/Plugins/Avatar/Scripts/Data/FaceDetailsData.h"
#include "app/Plugins/Avatar/Scripts/Data/GlassesData.h"
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"
#include "app/Plugins/Avatar/Scripts/Data/HeadAccessoryData.h"
#include "app/Plugins/Avatar/Scripts/Data/MouthData.h"
#include "app/Plugins/Avatar/Scripts/Data/NecklaceData.h"
#include "app/Plugins/Avatar/Scripts/Data/SkinData.h"
#include "app/Plugins/Avatar/Scripts/Data/TShirtData.h"
#include "app/Plugins/Avatar/Scripts/Data/TShirtDesignData.h"
#include "app/Scripts/ContentJson.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout::Avatar {

namespace {

using Json = nlohmann::json;

// Reads one file, logging every fault with the file and the field; the file is refused when any
// fault was found.
class FileReading {
public:
    explicit FileReading(std::string file) : _file(std::move(file)) {}

    bool Failed() const { return _failed; }

    // Marks the file as failed for good; nothing clears the flag. An empty field means the fault
    // concerns the whole file. Otherwise the field is quoted in the message, so "Colors[2].Color"
    // with "is missing" reads: "Colors[2].Color" is missing.
    void Fail(const std::string& field, const std::string& problem)
    {
        _failed = true;
        Engine::Log::Error("Avatar definition " + _file + ": " + (field.empty() ? "" : "\"" + field + "\" ") + problem);
    }

    // The file's top-level object.
    std::optional<Json> Object()
    {
        const std::optional<Engine::TextAsset> text = Engine::TextResources::Load(_file);
        if (!text) {
            Fail("", "does not exist");
            return std::nullopt;
        }
        // Filled in by the parser and logged as the reason when parsing fails.
        std::string problem;
        std::optional<Json> json = ContentJson::Parse(text->Text, problem);
        if (!json) {
            Fail("", problem);
            return std::nullopt;
        }
        // A list or a number is valid JSON too, but has no named fields. Refusing it here gives
        // one clear message instead of one for every required field.
        if (!json->is_object()) {
            Fail("", "must hold an object");
            return std::nullopt;
        }
        return json;
    }

    // Fields outside the known ones are refused: they are most likely misspelt known ones.
    void OnlyFields(const Json& object, std::initializer_list<const char*> known, const std::string& where)
    {
        for (const auto& item : object.items()) {
            const std::string& key = item.key();
            // Compares the text of the names, not the pointers, and needs an exact match: "colors"
            // is refused where "Colors" is known.
            if (std::find_if(known.begin(), known.end(), [&key](const char* name) { return key == name; }) == known.end())
                Fail(where + key, "is not a field of this object");
        }
    }

    // Reads a required colour. A missing or malformed one marks the file as failed and still
    // returns a colour, so the caller can go on to the next field.
    Engine::Color32 Color(const Json& object, const std::string& field, const std::string& where = "")
    {
        const auto it = object.find(field);
        if (it == object.end()) {
            Fail(where + field, "is missing");
            return {};
        }
        // Starts as false so that a value that isn't a string ends in the same message as a string
        // that is not a colour.
        bool ok = false;
        const Engine::Color color = it->is_string() ? Engine::Color::FromHex(it->get<std::string>(), &ok) : Engine::Color();
        if (!ok)
            Fail(where + field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return Engine::Color32::FromColor(color);
    }

    // Reads a required picture. Whenever it returns null the fault has already been logged and the
    // file marked, so callers don't test the result. A JSON null counts as a fault here, unlike in
    // ReadPart.
    ChildAvatar::Picture Picture(const Json& object, const std::string& field, const std::string& where = "")
    {
        const auto it = object.find(field);
        if (it == object.end()) {
            Fail(where + field, "is missing");
            return nullptr;
        }
        if (!it->is_string()) {
            Fail(where + field, "must be a picture path under content/");
            return nullptr;
        }
        auto sprite = Engine::Sprite::Load(it->get<std::string>());
        if (!sprite)
            Fail(where + field, "names the picture " + it->get<std::string>() + ", which cannot be read");
        return sprite;
    }

    // Reads an optional flag: an absent one is false without a fault, but a value of another type,
    // null included, refuses the file.
    bool Flag(const Json& object, const std::string& field, const std::string& where = "")
    {
        const auto it = object.find(field);
        if (it == object.end())
            return false;
        if (!it->is_boolean()) {
            Fail(where + field, "must be true or false");
            return false;
        }
        return it->get<bool>();
    }

    // The list under `field` (absent: empty), each entry an object.
    std::vector<Json> Objects(const Json& object, const std::string& field)
    {
        const auto it = object.find(field);
        if (it == object.end())
            return {};
        if (!it->is_array()) {
            Fail(field, "must be a list");
            return {};
        }
        std::vector<Json> entries;
        // An entry that isn't an object is reported by its position and left out. The shortened
        // list never reaches a finished part, because the file is now marked as failed.
        for (std::size_t i = 0; i < it->size(); ++i) {
            if ((*it)[i].is_object())
                entries.push_back((*it)[i]);
            else
                Fail(field + "[" + std::to_string(i) + "]", "must be an object");
        }
        return entries;
    }

private:
    // Serves both as the path to load and as the name in every message.
    std::string _file;
    bool _failed = false;
};

// Reads the part file named by `field` of the definition into a part of type T.
template <class T>
std::shared_ptr<const T> ReadPart(FileReading& definition, const Json& object, const char* field)
{
    // Absent and null both mean that the definition has no such part, which is no fault. Every
    // other way to return null below first calls Fail on the definition, so the caller can tell
    // the two apart by the definition's state.
    const auto it = object.find(field);
    if (it == object.end() || it->is_null())
        return nullptr;
    if (!it->is_string()) {
        definition.Fail(field, "must be the path of a part file under content/");
        return nullptr;
    }
    // The part file gets its own reading, so its faults are logged under its own name and its
    // failed state starts out clear, whatever went wrong in the definition before.
    FileReading reading(it->get<std::string>());
    const std::optional<Json> json = reading.Object();
    if (!json) {
        definition.Fail(field, "names a part file that cannot be read");
        return nullptr;
    }
    reading.OnlyFields(*json, {"AreColorsForAnotherPart", "Colors", "SpritesData"}, "");
    auto part = std::make_shared<T>();
    part->AreColorsForAnotherPart = reading.Flag(*json, "AreColorsForAnotherPart");
    const std::vector<Json> colors = reading.Objects(*json, "Colors");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The prefix makes nested faults traceable: for i = 2 a missing colour is reported as
        // "Colors[2].Color".
        const std::string where = "Colors[" + std::to_string(i) + "].";
        reading.OnlyFields(colors[i], {"Color"}, where);
        part->Colors.push_back({reading.Color(colors[i], "Color", where)});
    }
    const std::vector<Json> sprites = reading.Objects(*json, "SpritesData");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::string where = "SpritesData[" + std::to_string(i) + "].";
        reading.OnlyFields(sprites[i], {"NormalSprite", "PreviewSprite", "CanBeTinted"}, where);
        // The values are matched by position, and both pictures have the same type, so swapping
        // the first two would still compile. Braces evaluate from left to right, so faults are
        // logged in this order too.
        part->SpritesData.push_back({reading.Picture(sprites[i], "NormalSprite", where),
                                     reading.Picture(sprites[i], "PreviewSprite", where),
                                     reading.Flag(sprites[i], "CanBeTinted", where)});
    }
    // Tested only after both lists are read, so that all their faults are logged. The definition
    // is marked as well, which makes Load return null.
    if (reading.Failed()) {
        definition.Fail(field, "names a part file that was refused");
        return nullptr;
    }
    return part;
}

} // namespace

// Reads the defaults first and then the parts, all through one FileReading, and decides at the
// end. Only a file that yields no object stops it early, as there is nothing to look fields up in.
std::shared_ptr<const ChildAvatar> ChildAvatarReader::Load(const std::string& path)
{
    FileReading reading(path);
    const std::optional<Json> json = reading.Object();
    if (!json)
        return nullptr;
    const Json& object = *json;
    // Must list each key read below, twenty defaults and twelve parts. A key that is read but
    // missing from this list would be refused as unknown in every definition that uses it.
    reading.OnlyFields(object,
                       {"_skinDefaultColor",   "_hairDefault",          "_hairDefaultColor",     "_mouthDefault",
                        "_mouthDefaultColor",  "_eyebrowsDefault",      "_eyebrowsDefaultColor", "_faceDetailsDefault",
                        "_eyesDefaultColor",   "_tShirtDefault",        "_tShirtDefaultColor",   "_tShirtDesignDefault",
                        "_necklaceDefault",    "_capeDefault",          "_capeDefaultColor",     "_barretesDefault",
                        "_headAccessoryDefault", "_headAccessoryDefaultColor", "_glassesDefault", "_glassesDefaultColor",
                        "_skinData",           "_hairData",             "_mouthData",            "_eyebrowsData",
                        "_faceDetailsData",    "_tShirtData",           "_tShirtDesignData",     "_necklaceData",
                        "_capeData",           "_barretesData",         "_headAccessoryData",    "_glassesData"},
                       "");
    // Stays modifiable while it is filled and becomes const only through the return type.
    auto avatar = std::make_shared<ChildAvatar>();
    avatar->_skinDefaultColor = reading.Color(object, "_skinDefaultColor");
    avatar->_hairDefault = reading.Picture(object, "_hairDefault");
    avatar->_hairDefaultColor = reading.Color(object, "_hairDefaultColor");
    avatar->_mouthDefault = reading.Picture(object, "_mouthDefault");
    avatar->_mouthDefaultColor = reading.Color(object, "_mouthDefaultColor");
    avatar->_eyebrowsDefault = reading.Picture(object, "_eyebrowsDefault");
    avatar->_eyebrowsDefaultColor = reading.Color(object, "_eyebrowsDefaultColor");
    avatar->_faceDetailsDefault = reading.Picture(object, "_faceDetailsDefault");
    avatar->_eyesDefaultColor = reading.Color(object, "_eyesDefaultColor");
    avatar->_tShirtDefault = reading.Picture(object, "_tShirtDefault");
    avatar->_tShirtDefaultColor = reading.Color(object, "_tShirtDefaultColor");
    avatar->_tShirtDesignDefault = reading.Picture(object, "_tShirtDesignDefault");
    avatar->_necklaceDefault = reading.Picture(object, "_necklaceDefault");
    avatar->_capeDefault = reading.Picture(object, "_capeDefault");
    avatar->_capeDefaultColor = reading.Color(object, "_capeDefaultColor");
    avatar->_barretesDefault = reading.Picture(object, "_barretesDefault");
    avatar->_headAccessoryDefault = reading.Picture(object, "_headAccessoryDefault");
    avatar->_headAccessoryDefaultColor = reading.Color(object, "_headAccessoryDefaultColor");
    avatar->_glassesDefault = reading.Picture(object, "_glassesDefault");
    avatar->_glassesDefaultColor = reading.Color(object, "_glassesDefaultColor");

    // The definition's own reading is passed along so that a fault in a part file counts against
    // the definition. The type and the key must name the same part; the assignment checks the
    // type, but nothing checks the key.
    avatar->_skinData = ReadPart<SkinData>(reading, object, "_skinData");
    avatar->_hairData = ReadPart<HairData>(reading, object, "_hairData");
    avatar->_mouthData = ReadPart<MouthData>(reading, object, "_mouthData");
    avatar->_eyebrowsData = ReadPart<EyebrowsData>(reading, object, "_eyebrowsData");
    avatar->_faceDetailsData = ReadPart<FaceDetailsData>(reading, object, "_faceDetailsData");
    avatar->_tShirtData = ReadPart<TShirtData>(reading, object, "_tShirtData");
    avatar->_tShirtDesignData = ReadPart<TShirtDesignData>(reading, object, "_tShirtDesignData");
    avatar->_necklaceData = ReadPart<NecklaceData>(reading, object, "_necklaceData");
    avatar->_capeData = ReadPart<CapeData>(reading, object, "_capeData");
    avatar->_barretesData = ReadPart<BarretesData>(reading, object, "_barretesData");
    avatar->_headAccessoryData = ReadPart<HeadAccessoryData>(reading, object, "_headAccessoryData");
    avatar->_glassesData = ReadPart<GlassesData>(reading, object, "_glassesData");

    // One fault anywhere refuses everything: a misspelt field in the glasses file makes ReadPart
    // fail "_glassesData", and the caller gets null even if all else was read.
    return reading.Failed() ? nullptr : avatar;
}

} // namespace Sprout::Avatar
