/*
 * Tests that an uploaded photo is written below its user and child in a file store, and that bad
 * names or a missing store leave no file and log an error. The fixture opens a real store in a
 * temporary folder and registers it with CloudClients, where PhotoUploader finds it. StoredFiles
 * closes that store to finish its writes, so uploads come first and the files are looked at
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/PhotoUploader.h"
#include "cloud/Storage/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

using Sprout::CloudClients;
using Sprout::PhotoUploader;

namespace {

namespace fs = std::filesystem;

class PhotoUploads : public ::testing::Test {
protected:
    PhotoUploads() { CloudClients::Set(nullptr, nullptr, storage.get()); }
    // Unregisters the store before the members are destroyed, so CloudClients is not left with a
    // pointer to a store that is gone.
    ~PhotoUploads() override { CloudClients::Clear(); }

    // Every file the store holds, relative to its folder, once its writes are done.
    std::vector<std::string> StoredFiles()
    {
        storage.reset(); // finishes the writes already started
        CloudClients::Clear();
        std::vector<std::string> files;
        // A refused upload may leave the folder uncreated, and the directory iterator throws on a
        // path that does not exist.
        if (!fs::exists(root))
            return files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), root).string());
        return files;
    }

    Testing::TemporaryDataFolder folder;
    Testing::LogCapture log;
    // Members are built in the order they are declared: root needs folder, and storage needs root.
    fs::path root = fs::path(folder.Path()) / "store";
    std::unique_ptr<Cloud::Storage> storage = std::make_unique<Cloud::Storage>(root.string());
};

TEST_F(PhotoUploads, TheBytesLandUnderTheUserAndChild)
{
    PhotoUploader::UploadImageToStorage("face.jpg", {1, 2, 3}, "teacher1", "child7");
    EXPECT_EQ(StoredFiles(), std::vector<std::string>{"users/teacher1/child7/P1_M5/face.jpg"});
    // Readable only after StoredFiles has finished the write.
    std::ifstream in(root / "users/teacher1/child7/P1_M5/face.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("\x01\x02\x03"));
}

TEST_F(PhotoUploads, AnIdentifierThatIsNotOneNameIsRefused)
{
    struct Case {
        std::string fileName, userID, childID;
    };
    // Each entry spoils one of the three names by making it empty, a dot name or a path with a
    // slash. With "../teacher2" as the child, users/teacher1/../teacher2 would end up in another
    // user's folder.
    const std::vector<Case> cases = {
        {"face.jpg", "", "child7"},          {"face.jpg", "teacher1", ""},       {"", "teacher1", "child7"},
        {"face.jpg", "teacher1/x", "child7"}, {"face.jpg", "..", "child7"},       {"face.jpg", "teacher1", "."},
        {"../face.jpg", "teacher1", "child7"}, {"face.jpg", "teacher1", "../teacher2"}, {"..", "teacher1", "child7"},
    };
    for (const Case& c : cases)
        PhotoUploader::UploadImageToStorage(c.fileName, {1}, c.userID, c.childID);
    EXPECT_TRUE(StoredFiles().empty());
    // One error per refused upload, nine in all.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), static_cast<int>(cases.size()));
}

TEST_F(PhotoUploads, WithoutAFileStoreNothingIsWrittenAndTheFailureLogged)
{
    // Takes away the store that the fixture registered.
    CloudClients::Clear();
    PhotoUploader::UploadImageToStorage("face.jpg", {1}, "teacher1", "child7");
    EXPECT_TRUE(StoredFiles().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Photo upload failed: no file store is open"), 1);
}

} // namespace
