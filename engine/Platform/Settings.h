#pragma once

#include <string>

namespace Engine {

// The device's stored settings: typed key/values kept in a file of the data folder.
// Every change is written at once. A key holds one type at a time; reading it as another type
// gives the default. The file is read on first use and again whenever DataFolder::SetPath moves
// the storage. Safe to call from any thread.
class Settings {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the settings again; false (and an error line) when the file could not be written.
    static bool Save();

    // The settings file's name inside the data folder.
    static constexpr const char* FileName = "settings.json";
};

} // namespace Engine
