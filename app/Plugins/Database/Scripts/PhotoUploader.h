#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Sprout {

// Puts a photo taken or picked on the device into the cloud file store.
class PhotoUploader {
public:
    // Stores the bytes at "users/{userID}/{childID}/P1_M5/{fileName}" and returns at once; the
    // outcome is not reported. The path is built only from identifiers that name one folder or
    // file each (not empty, no '/', not "." or ".."): anything else is refused and logged, so a
    // caller's name can never reach another user's folder.
    static void UploadImageToStorage(const std::string& fileName, std::vector<std::uint8_t> bytes,
                                     const std::string& userID, const std::string& childID);
};

} // namespace Sprout
