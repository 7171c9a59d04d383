#pragma once

#include <filesystem>
#include <string>

#include "tests/support/CloudTestSupport.h"

namespace CloudTest {

// What someone with access to the device could plant in a folder the cloud layer writes to: links
// that lead out of it, and special files where a plain file is expected. Everything they point to
// lives in a folder of its own, outside the tested one, so that a test can see what was touched.
class PlantedLinks {
public:
    PlantedLinks() = default;

    // The folder outside, where the links lead.
    const std::filesystem::path& Outside() const { return _outside.Path(); }
    // A link at `at` to a fresh folder outside; gives that folder.
    std::filesystem::path LinkToFolder(const std::filesystem::path& at);
    // A link at `at` to a file outside holding `content`; gives that file.
    std::filesystem::path LinkToFile(const std::filesystem::path& at, const std::string& content);
    // A named pipe at `at`: opening it for reading waits for a writer that never comes.
    static void Pipe(const std::filesystem::path& at);
    // Everything under Outside(), as "relative/path" lines, sorted.
    std::string OutsideListing() const;

private:
    TemporaryFolder _outside;
    int _planted = 0;
};

} // namespace CloudTest
