/*
 * Makes symbolic links and named pipes at paths a test chooses; a link's target is created first,
 * in the separate outside folder, so no link dangles. The listing then shows what that folder
 * holds.
 */
#include "tests/support/PlantedLinks.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace CloudTest {

std::filesystem::path PlantedLinks::LinkToFolder(const std::filesystem::path& at)
{
    // Folders and files share this counter, so a folder planted first and a file second are
    // folder-1 and file-2.
    const std::filesystem::path target = Outside() / ("folder-" + std::to_string(++_planted));
    std::filesystem::create_directories(target);
    std::filesystem::create_directories(at.parent_path());
    std::filesystem::create_directory_symlink(target, at);
    return target;
}

std::filesystem::path PlantedLinks::LinkToFile(const std::filesystem::path& at, const std::string& content)
{
    const std::filesystem::path target = Outside() / ("file-" + std::to_string(++_planted));
    std::ofstream(target, std::ios::binary) << content;
    std::filesystem::create_directories(at.parent_path());
    std::filesystem::create_symlink(target, at);
    return target;
}

void PlantedLinks::Pipe(const std::filesystem::path& at)
{
    std::filesystem::create_directories(at.parent_path());
    // mkfifo also fails when something already exists at the path.
    if (mkfifo(at.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe at " + at.string());
}

std::string PlantedLinks::OutsideListing() const
{
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Outside()))
        entries.push_back(std::filesystem::relative(entry.path(), Outside()).string());
    // Directory iteration has no fixed order; sorting lets two listings be compared as strings.
    std::sort(entries.begin(), entries.end());
    std::string listing;
    for (const std::string& entry : entries)
        listing += entry + "\n";
    return listing;
}

} // namespace CloudTest
