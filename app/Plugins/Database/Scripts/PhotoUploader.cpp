/*
 * Checks the three names a caller supplies, builds the storage path from them and hands the bytes
 * to the file store without waiting for the result.
 */
#include "app/Plugins/Database/Scripts/PhotoUploader.h"

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "cloud/Storage/Storage.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

bool IsOneSegment(const std::string& name)
{
    // A '/' would add a folder level and ".." could name the parent folder. So "photo.jpg" passes,
    // while "a/photo.jpg", ".." and an empty name do not.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

void PhotoUploader::UploadImageToStorage(const std::string& fileName, std::vector<std::uint8_t> bytes,
                                         const std::string& userID, const std::string& childID)
{
    if (!IsOneSegment(userID) || !IsOneSegment(childID) || !IsOneSegment(fileName)) {
        Engine::Log::Error("Photo upload refused: the user \"" + userID + "\", child \"" + childID + "\" and file \"" +
                           fileName + "\" must each be one non-empty name without '/'");
        return;
    }
    Cloud::Storage* storage = CloudClients::Storage();
    // Without an open store the bytes are dropped; nothing is queued for a later try.
    if (!storage) {
        Engine::Log::Error("Photo upload failed: no file store is open");
        return;
    }
    // The store logs a failed write; nobody waits for it.
    storage->Put("users/" + userID + "/" + childID + "/P1_M5/" + fileName, std::move(bytes));
}

} // namespace Sprout
