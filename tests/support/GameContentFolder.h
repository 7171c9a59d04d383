#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/PackageCatalogue.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Sha256.h"
#include "tests/support/TestSounds.h"

namespace Testing {

// The content a game level's test makes on the fly: a content folder of the test's own that sees
// the shipped content (texts, pictures, avatars, packages) and adds the test's pictures, sounds and
// crossword grid texts under "Test/", and content packages delivered with the application under
// "Packages/<label>/". Everything goes when the test ends, and the shipped folder is back.
class GameContentFolder {
public:
    GameContentFolder()
    {
        namespace fs = std::filesystem;
        const fs::path shipped = Engine::ContentFolder::Path();
        std::string pattern = (fs::temp_directory_path() / "sprout-games-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary content folder");
        _folder = pattern;
        // The shipped entries are seen through links; the test writes only into real folders of
        // its own, so that nothing of the source tree changes.
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Packages")
                fs::create_directory_symlink(entry.path(), _folder / entry.path().filename());
        }
        fs::create_directories(_folder / "Packages");
        if (fs::is_directory(shipped / "Packages")) {
            for (const auto& package : fs::directory_iterator(shipped / "Packages"))
                fs::create_directory_symlink(package.path(), _folder / "Packages" / package.path().filename());
        }
        fs::create_directories(_folder / "Test");
        Engine::ContentFolder::SetPath(_folder.string());
        Engine::Texture::ClearCache();
    }
    ~GameContentFolder()
    {
        Engine::ContentFolder::SetPath("");
        Engine::Texture::ClearCache();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    GameContentFolder(const GameContentFolder&) = delete;
    GameContentFolder& operator=(const GameContentFolder&) = delete;

    // A flat picture: a rounded rectangle of that colour, width x height. Returns its path in the
    // content folder ("Test/<name>"), as catalogue fields name pictures.
    std::string Picture(const std::string& name, const std::string& colour = "#3F7CEB", int width = 64, int height = 64)
    {
        return Write(name, PictureBytes(colour, width, height));
    }
    // A sound of that length (a silent wave).
    std::string Sound(const std::string& name, float seconds = 1.0f) { return Write(name, SoundBytes(seconds)); }
    // A text resource byte for byte (a crossword grid, with whatever line endings the test wants).
    std::string Text(const std::string& name, const std::string& text) { return Write(name, text); }
    // A content package delivered with the application: its files (name to bytes) and their
    // catalogue. Its pictures and sounds are then referenced as "<label>/<name>".
    void Package(const std::string& label, const std::map<std::string, std::string>& files)
    {
        const std::filesystem::path package = _folder / "Packages" / label;
        if (!Engine::PackageCatalogue::IsSafeName(label) || std::filesystem::exists(package))
            throw std::invalid_argument("the package " + label + " is not a new one");
        std::filesystem::create_directories(package);
        std::string catalogue = "{ \"files\": [";
        for (const auto& [name, bytes] : files) {
            std::ofstream(package / name, std::ios::binary) << bytes;
            catalogue += std::string(catalogue.back() == '[' ? "" : ",") + "{\"name\": \"" + name +
                         "\", \"size\": " + std::to_string(bytes.size()) + ", \"sha256\": \"" + Engine::Sha256::Hex(bytes) + "\"}";
        }
        std::ofstream(package / Engine::PackageCatalogue::FileName, std::ios::binary) << catalogue + "] }";
    }

    static std::string PictureBytes(const std::string& colour = "#3F7CEB", int width = 64, int height = 64)
    {
        const std::string w = std::to_string(width);
        const std::string h = std::to_string(height);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\"><rect width=\"" + w +
               "\" height=\"" + h + "\" rx=\"" + std::to_string(std::min(width, height) / 8) + "\" fill=\"" + colour + "\"/></svg>";
    }
    static std::string SoundBytes(float seconds = 1.0f) { return SilentWave(22050, 1, seconds); }

    std::string Path() const { return _folder.string(); }

private:
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = _folder / "Test" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return "Test/" + name;
    }

    std::filesystem::path _folder;
};

} // namespace Testing
