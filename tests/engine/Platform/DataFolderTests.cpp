/*
 * Checks that DataFolder makes its directory both when the path is set and again when the path is
 * asked for.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Platform/DataFolder.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

TEST(DataFolderTest, SetPathCreatesTheFolderAndPathRecreatesARemovedOne)
{
    Testing::TemporaryDataFolder root;
    const std::string nested = root.Path() + "/device/storage";
    Engine::DataFolder::SetPath(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(Engine::DataFolder::Path(), nested);

    std::filesystem::remove_all(nested);
    // This call is what recreates the directory, so it must come before the is_directory check.
    EXPECT_EQ(Engine::DataFolder::Path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

} // namespace
