#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// One file of a content package.
struct PackageFile {
    std::string Name;
    std::uint64_t Size = 0;
    std::string Sha256; // 64 lower-case hexadecimal digits
};

// The list of a content package's files. A package is a folder named after its label holding a
// file "catalogue.json" and the files it lists, side by side (no sub-folders):
//
//   { "files": [ { "name": "happy_face.png", "size": 5123, "sha256": "9f86d081884c7d65...a08" } ] }
//
// The same layout serves the packages delivered in the content folder ("Packages/<label>/"), on
// the content server ("<server address>/<label>/") and in the download cache of the data folder
// ("Packages/<label>/"). A downloaded file is kept only when its size and SHA-256 digest match.
class PackageCatalogue {
public:
    static constexpr const char* FileName = "catalogue.json";
    // The longest catalogue fetched: a few thousand files' entries. A longer answer is no
    // catalogue and is cut off at once rather than held in memory.
    static constexpr std::uint64_t MaxBytes = 1024 * 1024;

    // Reads a catalogue; the package's label is for the log. An entry whose name would leave the
    // package's folder, or whose size or digest is malformed, is logged and skipped. Empty, with
    // an error logged, when the text is not a catalogue or names a file twice.
    static std::optional<PackageCatalogue> Parse(const std::string& json, const std::string& label);
    // A name that stays in its folder: not empty, not "." or "..", no slash, backslash or NUL.
    static bool IsSafeName(const std::string& name);

    const std::vector<PackageFile>& Files() const { return _files; }
    // The entry of that name; null when the package has none.
    const PackageFile* Find(const std::string& name) const;
    std::uint64_t TotalBytes() const;

private:
    std::vector<PackageFile> _files;
};

} // namespace Engine
