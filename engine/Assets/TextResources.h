#pragma once

#include <optional>
#include <string>

#include "engine/Assets/TextAsset.h"

namespace Engine {

// Reads text resources from the content folder.
class TextResources {
public:
    // The resource at `name`, a path under the content folder ("Texts/English/app.txt"); a name
    // without extension also finds the file with ".txt" ("buildInfo" finds "buildInfo.txt").
    // Empty, with a warning, when there is no such file or it cannot be read.
    static std::optional<TextAsset> Load(const std::string& name);
};

} // namespace Engine
