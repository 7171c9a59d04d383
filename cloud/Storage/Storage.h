#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cloud/Database/SerialWorker.h"
#include "cloud/Database/Task.h"

namespace Cloud {

// The file store: bytes put at relative paths ("users/{user}/{child}/P1_M5/photo.jpg") under one
// folder, on a worker thread. A path that is absolute, empty, has an empty segment, a ".." segment
// or one that starts with ':', a backslash or malformed UTF-8, is refused, and so is a write
// through a link found in the folder, so nothing is written outside the folder.
class Storage {
public:
    explicit Storage(std::string rootFolder);
    // Finishes the writes already started.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Writes the whole file at once (a reader never sees half of it), replacing any earlier one.
    Task<void> Put(const std::string& path, std::vector<std::uint8_t> bytes);

    // Why the path cannot be used; empty when it can.
    static std::string CheckPath(const std::string& path);

private:
    std::string _root;
    SerialWorker _worker;
};

} // namespace Cloud
