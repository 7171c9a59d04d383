/*
 * Splits a key at its first slash and keeps the two parts only when both are safe names; otherwise
 * the key stays, with label and file name empty.
 */
#include "engine/Assets/AssetReference.h"

#include "engine/Assets/PackageCatalogue.h"

namespace Engine {

AssetReference::AssetReference(std::string key) : _key(std::move(key))
{
    const std::size_t slash = _key.find('/');
    if (slash == std::string::npos)
        return;
    std::string label = _key.substr(0, slash);
    std::string fileName = _key.substr(slash + 1);
    if (PackageCatalogue::IsSafeName(label) && PackageCatalogue::IsSafeName(fileName)) {
        _label = std::move(label);
        _fileName = std::move(fileName);
    }
}

} // namespace Engine
