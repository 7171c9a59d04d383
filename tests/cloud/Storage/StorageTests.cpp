/*
 * Puts files through Storage into a real temporary folder and checks what ends up on disk.
 * PutAndWait hands back the finished task, so a test can tell a completed write from a faulted
 * one; the tests then look at the file system directly and not through Storage. The store is a
 * subfolder of the temporary folder, which makes a write that climbs one step out of it visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cloud/Storage/Storage.h"
#include "cloud/Database/RandomId.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/PlantedLinks.h"

using namespace Cloud;
using CloudTest::WaitFor;

class FileStore : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the storage and its folder still exist
    // while the frames are drained.
    ~FileStore() override { CloudTest::DrainFrames(); }

    Task<> PutAndWait(const std::string& path, std::vector<std::uint8_t> bytes)
    {
        Task<> task = storage.Put(path, std::move(bytes));
        EXPECT_TRUE(WaitFor(task));
        return task;
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(root / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The order of these three matters: root is built from folder and storage from root, and they
    // are destroyed in reverse.
    CloudTest::TemporaryFolder folder;
    std::filesystem::path root = folder.Path() / "store";
    Storage storage{root.string()};
};

TEST_F(FileStore, PutWritesTheBytesAtTheirPathAndReplacesEarlierOnes)
{
    const std::string path = "users/t1/s1/P1_M5/photo.jpg";
    ASSERT_TRUE(PutAndWait(path, {0xFF, 0xD8, 0x00, 0x01}).IsCompleted());
    // The length is needed because the third byte is zero: without it the expected string would
    // end after two bytes.
    EXPECT_EQ(Read(path), std::string("\xFF\xD8\x00\x01", 4));
    ASSERT_TRUE(PutAndWait(path, {'b'}).IsCompleted());
    EXPECT_EQ(Read(path), "b");
    ASSERT_TRUE(PutAndWait("./dotted/./file", {'c'}).IsCompleted());
    EXPECT_EQ(Read("dotted/file"), "c");
}

TEST_F(FileStore, PathsThatLeaveTheFolderOrAreMalformedAreRefused)
{
    const char* const refused[] = {
        "", "/etc/passwd", "../outside", "users/../../outside", "users/..", "users//photo", "users/photo/",
        "users\\..\\outside", "users/t1/photo\xFF.jpg",
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        Task<> task = PutAndWait(path, {'x'});
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_FALSE(task.Error().empty());
    }
    // Nothing was written anywhere, inside or beside the folder.
    std::size_t entries = 0;
    // The walk starts one level above the store, so even an empty store folder left by a refused
    // put would be counted.
    for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 0u);
}

TEST_F(FileStore, LinksPlantedInTheFolderLeadNoWriteOutOfIt)
{
    CloudTest::PlantedLinks planted;
    ASSERT_TRUE(PutAndWait("users/t1/start.jpg", {'s'}).IsCompleted());
    planted.LinkToFolder(root / "users" / "t2");
    planted.LinkToFile(root / "users" / "t1" / "photo.jpg", "not to be overwritten");
    planted.LinkToFolder(root / "users" / "t1" / "P1");
    // Taken after the links are planted, so a difference later can only come from the puts.
    const std::string beforeListing = planted.OutsideListing();
    const char* const refused[] = {
        "users/t2/photo.jpg",      // through a linked folder
        "users/t2/s1/photo.jpg",   // through a linked folder, into a folder it would create
        "users/t1/photo.jpg",      // onto a linked file
        "users/t1/./P1/photo.jpg", // through a linked folder, behind a "." step
        "users/t1/start.jpg/x",    // through a file
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        Task<> task = PutAndWait(path, {'x'});
        EXPECT_TRUE(task.IsFaulted());
    }
    EXPECT_EQ(planted.OutsideListing(), beforeListing);
    for (const auto& entry : std::filesystem::directory_iterator(planted.Outside())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not to be overwritten");
    }
    EXPECT_EQ(Read("users/t1/start.jpg"), "s");
}

TEST_F(FileStore, ASegmentThatQtWouldTakeForAResourceIsRefused)
{
    // Qt reads a path that begins with ":" as a resource. The random part keeps a leftover of
    // another run from being taken for a file written here.
    const std::string name = ":sprout-resource-" + Cloud::RandomId::Make(8);
    for (const std::string& path : {name, "users/" + name + "/photo.jpg", "users/" + name}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(PutAndWait(path, {'x'}).IsFaulted());
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / name));
    EXPECT_FALSE(std::filesystem::exists(root / "users" / name));
}
