#pragma once

#include <string>

namespace Engine {

// The folder of the application's authored content (texts, pictures, data), read-only at run time.
class ContentFolder {
public:
    // Defaults to the content folder of the source tree the program was built from.
    static std::string Path();
    // Chooses another content folder; an empty text restores the default.
    static void SetPath(const std::string& folder);
};

} // namespace Engine
