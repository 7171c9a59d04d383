#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets/AssetReference.h"
#include "engine/Assets/Sprite.h"

namespace Sprout {

// One object of an authored content file, read field by field. Whatever is wrong (a missing
// required field, a value of the wrong type, a number out of its type's range, a key given twice,
// a picture that does not exist) is refused with a message naming the file and the field
// ("Catalogue/Feelings.json: ThemesData[1].Number: ..."), and a file with any refusal is not used. The refusals of one file are shared by all its objects.
class ContentFields {
public:
    // The file's top-level object; empty, with a refusal, when the file is missing, is not JSON or
    // is not an object.
    static std::optional<ContentFields> Open(const std::string& file);
    // An object given in memory, as the named file would give it.
    ContentFields(nlohmann::json object, std::string file);

    int RequiredInt(const char* field);
    int OptionalInt(const char* field, int defaultValue);
    float OptionalFloat(const char* field, float defaultValue);
    bool OptionalBool(const char* field, bool defaultValue);
    std::string RequiredString(const char* field);
    std::string OptionalString(const char* field, const std::string& defaultValue = {});
    std::vector<std::string> OptionalStrings(const char* field);
    // A picture under the content folder; null when the field is absent.
    std::shared_ptr<Engine::Sprite> OptionalPicture(const char* field);
    // A list of such pictures, in order; empty when the field is absent.
    std::vector<std::shared_ptr<Engine::Sprite>> OptionalPictures(const char* field);
    // A content package reference ("<label>/<file name>"), loaded when needed; an empty one when
    // the field is absent. A key that names no package file safely is refused.
    Engine::AssetReference OptionalAssetReference(const char* field);
    std::vector<Engine::AssetReference> OptionalAssetReferences(const char* field);
    // The objects of a list, each given in place or as the name of a content file holding it;
    // refused when absent (or when `required` is false, empty).
    std::vector<ContentFields> List(const char* field, bool required);
    // An object field, given in place or as the name of a content file holding it; empty when
    // absent.
    std::optional<ContentFields> OptionalObject(const char* field);
    // Refuses equal "Number"s among the objects of one list field.
    void RefuseDuplicateNumbers(const char* field, const std::vector<int>& numbers);

    void Refuse(const std::string& field, const std::string& message);
    // Logs a warning naming the file and the field, for a value the reader mends and uses.
    void Warn(const std::string& field, const std::string& message) const;
    // The refusals of the whole file so far.
    const std::vector<std::string>& Refusals() const { return *_refusals; }
    bool HasRefusals() const { return !_refusals->empty(); }
    // Logs every refusal of the file as an error; true when there was none.
    bool Accept() const;
    const std::string& File() const { return _file; }

private:
    ContentFields(nlohmann::json object, std::string file, std::string path,
                  std::shared_ptr<std::vector<std::string>> refusals);
    const nlohmann::json* Find(const char* field, bool required);
    std::optional<int> Int(const char* field, const nlohmann::json& value);
    std::string Where(const std::string& field) const;

    nlohmann::json _object;
    std::string _file;
    std::string _path; // where the object is in its file, "" for the top level
    std::shared_ptr<std::vector<std::string>> _refusals;
};

} // namespace Sprout
