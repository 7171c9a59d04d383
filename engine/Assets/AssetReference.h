#pragma once

#include <string>

namespace Engine {

// Names one picture or sound of a content package by its key "<label>/<file name>", for example
// "programme01/happy_face.png". Authored content holds these keys.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key);

    const std::string& Key() const { return _key; }
    // Both parts are safe names (see PackageCatalogue::IsSafeName); otherwise they are empty.
    bool IsValid() const { return !_label.empty(); }
    const std::string& Label() const { return _label; }
    const std::string& FileName() const { return _fileName; }

    bool operator==(const AssetReference& other) const { return _key == other._key; }

private:
    std::string _key;
    std::string _label;
    std::string _fileName;
};

} // namespace Engine
