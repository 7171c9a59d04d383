/*
 * Reads typed values out of one parsed JSON object and gathers whatever is wrong, so that one run
 * reports all of a file's mistakes. The readers look a field up through Find, check its type and
 * range, and fall back to a default or an empty value after recording a refusal. List and
 * OptionalObject hand out child readers that share the same refusal list, even when a child comes
 * from another file. A caller therefore reads its fields first, then asks Accept, and uses the
 * values only when that returns true.
 */
#include "app/Scripts/ContentFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "app/Scripts/ContentJson.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"

namespace Sprout {

// Starts a new, empty refusal list and an empty path, which makes this object a top level. Copies
// of it share that list through the pointer.
ContentFields::ContentFields(nlohmann::json object, std::string file)
    : ContentFields(std::move(object), std::move(file), {}, std::make_shared<std::vector<std::string>>())
{
}

// Used for children. The refusal list must not be null, because Refuse and Accept dereference it
// unchecked.
ContentFields::ContentFields(nlohmann::json object, std::string file, std::string path,
                             std::shared_ptr<std::vector<std::string>> refusals)
    : _object(std::move(object)), _file(std::move(file)), _path(std::move(path)), _refusals(std::move(refusals))
{
}

namespace {

// The object a content file holds, or why it holds none.
std::optional<nlohmann::json> ReadObject(const std::string& file, std::string& problem)
{
    std::optional<Engine::TextAsset> text = Engine::TextResources::Load(file);
    if (!text) {
        problem = "the file does not exist";
        return std::nullopt;
    }
    std::optional<nlohmann::json> json = ContentJson::Parse(text->Text, problem);
    // A list or a bare number is valid JSON too, but has no fields: without this check each
    // required field would be reported as absent, hiding the real mistake. When parsing failed,
    // Parse has already set the problem and the empty result passes through.
    if (json && !json->is_object()) {
        problem = "the file does not hold a JSON object";
        return std::nullopt;
    }
    return json;
}

} // namespace

// Failures are logged at once, since there is no object yet whose refusal list could hold them.
// The problem names no file by itself, so the name is added here.
std::optional<ContentFields> ContentFields::Open(const std::string& file)
{
    std::string problem;
    std::optional<nlohmann::json> json = ReadObject(file, problem);
    if (!json) {
        Engine::Log::Error(file + ": " + problem);
        return std::nullopt;
    }
    return ContentFields(std::move(*json), file);
}

// The field "Number" in the object at "ThemesData[1]" gives "ThemesData[1].Number"; at the top
// level it stays "Number".
std::string ContentFields::Where(const std::string& field) const
{
    return _path.empty() ? field : _path + "." + field;
}

// Only records the message; nothing reaches the log before Accept. The path is added here, so
// callers pass the field as seen from this object.
void ContentFields::Refuse(const std::string& field, const std::string& message)
{
    _refusals->push_back(_file + ": " + Where(field) + ": " + message);
}

// Goes straight to the log and leaves the refusal list alone, so a warning does not make Accept
// fail.
void ContentFields::Warn(const std::string& field, const std::string& message) const
{
    Engine::Log::Warning(_file + ": " + Where(field) + ": " + message);
}

// Judges the shared list, so calling it on a child gives the same answer as on the top level. The
// list is not cleared: a second call logs the same refusals again.
bool ContentFields::Accept() const
{
    for (const std::string& refusal : *_refusals)
        Engine::Log::Error(refusal);
    return _refusals->empty();
}

// Returns a pointer into _object, so it must not outlive this reader. A field written as null
// counts as absent: it is refused when required and takes the default otherwise.
const nlohmann::json* ContentFields::Find(const char* field, bool required)
{
    auto it = _object.find(field);
    if (it == _object.end() || it->is_null()) {
        if (required)
            Refuse(field, "the field is required");
        return nullptr;
    }
    return &*it;
}

std::optional<int> ContentFields::Int(const char* field, const nlohmann::json& value)
{
    // A number written with a fraction is stored as floating point, so even 3.0 is refused here.
    if (!value.is_number_integer()) {
        Refuse(field, "must be a whole number");
        return std::nullopt;
    }
    // Read as the widest integer first: a number past an int's range would wrap into another one.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Unsigned and signed values are compared in their own type. 3000000000 is parsed as unsigned
    // and exceeds 2147483647, so it is refused; -5 is parsed as signed and passes. Reading a huge
    // unsigned value as signed could turn it negative and let it through.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                                                 : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (fits)
        return value.get<int>();
    Refuse(field, "the number is out of range (" + std::to_string(lowest) + " to " + std::to_string(highest) + ")");
    return std::nullopt;
}

// A missing or refused field gives 0, the same as an authored 0; only the refusal list tells them
// apart.
int ContentFields::RequiredInt(const char* field)
{
    const nlohmann::json* value = Find(field, true);
    return value ? Int(field, *value).value_or(0) : 0;
}

// Whole numbers are accepted as well, as is_number covers them.
float ContentFields::OptionalFloat(const char* field, float defaultValue)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return defaultValue;
    if (!value->is_number()) {
        Refuse(field, "must be a number");
        return defaultValue;
    }
    const double number = value->get<double>();
    // The test is made on the double because converting a value beyond the float range is
    // undefined. For example 1e39 fits a double but not a float, so it is refused and the default
    // returned.
    if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    Refuse(field, "the number is out of range");
    return defaultValue;
}

// The default serves both an absent field and a refused one, and is not checked itself.
int ContentFields::OptionalInt(const char* field, int defaultValue)
{
    const nlohmann::json* value = Find(field, false);
    return value ? Int(field, *value).value_or(defaultValue) : defaultValue;
}

bool ContentFields::OptionalBool(const char* field, bool defaultValue)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return defaultValue;
    // No conversion is tried: 1 or "true" is refused.
    if (value->is_boolean())
        return value->get<bool>();
    Refuse(field, "must be true or false");
    return defaultValue;
}

std::string ContentFields::RequiredString(const char* field)
{
    const nlohmann::json* value = Find(field, true);
    // An empty text is accepted. Find has already refused an absent field, so the refusal below is
    // for a present value of another type, and no field gets two messages.
    if (value && value->is_string())
        return value->get<std::string>();
    if (value)
        Refuse(field, "must be a text");
    return {};
}

std::string ContentFields::OptionalString(const char* field, const std::string& defaultValue)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return defaultValue;
    if (value->is_string())
        return value->get<std::string>();
    Refuse(field, "must be a text");
    return defaultValue;
}

std::vector<std::string> ContentFields::OptionalStrings(const char* field)
{
    std::vector<std::string> texts;
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return texts;
    if (!value->is_array()) {
        Refuse(field, "must be a list of texts");
        return texts;
    }
    // Entries that are not texts are left out, so positions can shift: ["a", 5, "b"] returns "a"
    // and "b" and refuses entry [1].
    for (std::size_t i = 0; i < value->size(); ++i) {
        if ((*value)[i].is_string())
            texts.push_back((*value)[i].get<std::string>());
        else
            Refuse(std::string(field) + "[" + std::to_string(i) + "]", "must be a text");
    }
    return texts;
}

std::shared_ptr<Engine::Sprite> ContentFields::OptionalPicture(const char* field)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return nullptr;
    if (!value->is_string()) {
        Refuse(field, "must be the path of a picture under content/");
        return nullptr;
    }
    const std::string path = value->get<std::string>();
    auto sprite = Engine::Sprite::Load(path);
    if (!sprite)
        Refuse(field, "the picture \"" + path + "\" does not exist or cannot be read");
    return sprite;
}

std::vector<std::shared_ptr<Engine::Sprite>> ContentFields::OptionalPictures(const char* field)
{
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (const std::string& path : OptionalStrings(field)) {
        // A picture that fails to load keeps its place as a null pointer. The refusal tells it by
        // its path, not by its position in the list.
        auto sprite = Engine::Sprite::Load(path);
        if (!sprite)
            Refuse(field, "the picture \"" + path + "\" does not exist or cannot be read");
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

namespace {

// Reports nothing itself, as only the callers know whether the value is a field or a list entry.
std::optional<Engine::AssetReference> ReferenceFrom(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    Engine::AssetReference reference(value.get<std::string>());
    return reference.IsValid() ? std::optional(reference) : std::nullopt;
}

constexpr const char* NoReference = "must be a content package reference \"<label>/<file name>\"";

} // namespace

// An absent field and a refused one both return an empty reference, but only the second leaves a
// refusal.
Engine::AssetReference ContentFields::OptionalAssetReference(const char* field)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return {};
    std::optional<Engine::AssetReference> reference = ReferenceFrom(*value);
    if (!reference)
        Refuse(field, NoReference);
    return reference.value_or(Engine::AssetReference());
}

std::vector<Engine::AssetReference> ContentFields::OptionalAssetReferences(const char* field)
{
    std::vector<Engine::AssetReference> references;
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return references;
    if (!value->is_array()) {
        Refuse(field, "must be a list of content package references");
        return references;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (std::optional<Engine::AssetReference> reference = ReferenceFrom((*value)[i]))
            references.push_back(*reference);
        else
            Refuse(std::string(field) + "[" + std::to_string(i) + "]", NoReference);
    }
    return references;
}

// Keeps the authored order but leaves refused entries out, so an index in the result may be lower
// than in the file. An empty list passes even when the field is required.
std::vector<ContentFields> ContentFields::List(const char* field, bool required)
{
    std::vector<ContentFields> objects;
    const nlohmann::json* value = Find(field, required);
    if (!value)
        return objects;
    if (!value->is_array()) {
        Refuse(field, "must be a list");
        return objects;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        const nlohmann::json& entry = (*value)[i];
        if (entry.is_object()) {
            // The child gets the full path through Where, while the Refuse calls below get the
            // bare one: Refuse adds this object's path itself and would otherwise give it twice.
            objects.push_back(ContentFields(entry, _file, Where(where), _refusals));
        } else if (entry.is_string()) {
            // An entry may live in a file of its own, so that authors of different parts of a
            // long list each edit their own file; its refusals count for this file too.
            std::string problem;
            std::optional<nlohmann::json> object = ReadObject(entry.get<std::string>(), problem);
            // The path starts again at empty, because the child's messages name its own file.
            if (object)
                objects.push_back(ContentFields(std::move(*object), entry.get<std::string>(), {}, _refusals));
            else
                Refuse(where, entry.get<std::string>() + ": " + problem);
        } else {
            Refuse(where, "must be an object or the name of a file holding one");
        }
    }
    return objects;
}

std::optional<ContentFields> ContentFields::OptionalObject(const char* field)
{
    const nlohmann::json* value = Find(field, false);
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        // A shared object (a style several levels use) lives in a file of its own.
        std::string problem;
        std::optional<nlohmann::json> object = ReadObject(value->get<std::string>(), problem);
        if (!object) {
            Refuse(field, value->get<std::string>() + ": " + problem);
            return std::nullopt;
        }
        // Fields inside the shared file are reported under that file's name, yet they still count
        // against the file that refers to it.
        return ContentFields(std::move(*object), value->get<std::string>(), {}, _refusals);
    }
    if (!value->is_object()) {
        Refuse(field, "must be an object or the name of a file holding one");
        return std::nullopt;
    }
    return ContentFields(*value, _file, Where(field), _refusals);
}

// Each number must stand at its object's index. emplace keeps the first index found, so for {3, 5,
// 3, 3} entries [2] and [3] are refused and both point to [0].
void ContentFields::RefuseDuplicateNumbers(const char* field, const std::vector<int>& numbers)
{
    std::map<int, std::size_t> first;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        auto [it, isNew] = first.emplace(numbers[i], i);
        if (!isNew)
            Refuse(std::string(field) + "[" + std::to_string(i) + "].Number",
                   "the number " + std::to_string(numbers[i]) + " is already used by " + field + "[" +
                       std::to_string(it->second) + "]");
    }
}

} // namespace Sprout
