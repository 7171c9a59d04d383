#pragma once

#include <string>

namespace Engine {

// The device's storage folder: stored settings, databases and caches live under it.
class DataFolder {
public:
    // The folder, created when missing. Defaults to the user's XDG data location + "/sprout".
    static std::string Path();
    // Where the folder is when none was chosen, without creating it (for a program's help).
    static std::string DefaultPath();
    // Chooses another folder (the program's --data-dir) and creates it; an empty text restores
    // the default.
    static void SetPath(const std::string& folder);
    // Counts the calls of SetPath: a service that read files of the folder reads them again when
    // this has changed, even for the same folder (a new program session starts there).
    static unsigned long long Version();
};

} // namespace Engine
