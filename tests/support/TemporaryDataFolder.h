/*
 * Makes a uniquely named folder under the system's temporary one, points the engine's data folder
 * at it for as long as the object lives, and deletes it with all its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Platform/DataFolder.h"

namespace Testing {

// A fresh, empty data folder for one test, removed afterwards.
class TemporaryDataFolder {
public:
    TemporaryDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sprout-test-XXXXXX").string();
        // mkdtemp writes the unique name into the pattern itself; on failure the path is left
        // empty.
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
        Engine::DataFolder::SetPath(_path);
    }
    ~TemporaryDataFolder()
    {
        // Taking the error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Testing
