/*
 * Stores values through the static Settings calls and reads them back, mostly after Reload has
 * made Settings go to the disk again. The fixture gives each test a fresh data folder and a log
 * capture, so the file's content and the logged lines both belong to that test alone. Damaged
 * files are written by hand at SettingsFile() and then loaded in the same way.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Engine::Settings;

class SettingsTest : public ::testing::Test {
protected:
    // Declared before the folder, so it is constructed first and destroyed last.
    Testing::LogCapture log;
    Testing::TemporaryDataFolder folder;

    std::string SettingsFile() const { return folder.Path() + "/" + Settings::FileName; }

    // Reads everything back from disk, as the next start of the program would.
    void Reload() const { Engine::DataFolder::SetPath(folder.Path()); }
};

TEST_F(SettingsTest, ValuesSurviveAReloadWithTheirTypes)
{
    Settings::SetInt("locale", 14);
    // 0.1f has no exact binary form, so the exact comparison after the reload fails if the written
    // text loses even the last bit.
    Settings::SetFloat("volume", 0.1f);
    // JSON has no number for NaN, yet the value must survive the file. It is checked with isnan
    // because NaN is not equal to itself.
    Settings::SetFloat("broken", std::nanf(""));
    Settings::SetString("name", "Zoé");
    Reload();

    EXPECT_EQ(Settings::GetInt("locale"), 14);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(Settings::GetFloat("broken")));
    EXPECT_EQ(Settings::GetString("name"), "Zoé");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, ReadingAsAnotherTypeOrAMissingKeyGivesTheDefault)
{
    Settings::SetInt("count", 3);
    Settings::SetString("text", "3");
    // Nothing is converted between types: the int 3 is not read as 3.0f, nor is the string "3"
    // parsed as an int. The caller's default comes back instead.
    EXPECT_EQ(Settings::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetString("count", "none"), "none");
    EXPECT_EQ(Settings::GetInt("text", 7), 7);
    EXPECT_EQ(Settings::GetInt("missing"), 0);
    EXPECT_EQ(Settings::GetString("missing"), "");
    EXPECT_FALSE(Settings::HasKey("missing"));

    // Setting a key with another type replaces it.
    Settings::SetString("count", "three");
    EXPECT_EQ(Settings::GetInt("count", -1), -1);
    EXPECT_EQ(Settings::GetString("count"), "three");
}

TEST_F(SettingsTest, DeletionsAreWrittenAtOnce)
{
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::SetInt("c", 3);
    // No Save call stands between the deletion and the reload. That b is still there shows that
    // only the named key went.
    Settings::DeleteKey("a");
    Reload();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_TRUE(Settings::HasKey("b"));

    Settings::DeleteAll();
    Reload();
    EXPECT_FALSE(Settings::HasKey("b"));
    EXPECT_FALSE(Settings::HasKey("c"));
}

TEST_F(SettingsTest, EachDataFolderHasItsOwnSettingsAndNoTemporaryFileIsLeft)
{
    Settings::SetInt("locale", 10);
    {
        // Creating this folder also makes it the current one: locale, just set to 10 in the first
        // folder, is not found here.
        Testing::TemporaryDataFolder other;
        EXPECT_FALSE(Settings::HasKey("locale"));
        Settings::SetInt("locale", 14);
        Engine::DataFolder::SetPath(folder.Path());
        EXPECT_EQ(Settings::GetInt("locale"), 10);
        Engine::DataFolder::SetPath(other.Path());
        EXPECT_EQ(Settings::GetInt("locale"), 14);
    }
    // The inner folder is gone by now, so the outer one is made current again before its files are
    // listed.
    Engine::DataFolder::SetPath(folder.Path());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{Settings::FileName});
}

TEST_F(SettingsTest, ACorruptFileIsLoggedAndReadAsEmpty)
{
    // The text breaks off inside a key, so it is not valid JSON. The unnamed stream closes at the
    // end of the statement, which puts the text on disk before Reload.
    std::ofstream(SettingsFile()) << "{\"locale\": {\"type\": \"int\", \"val";
    Reload();
    EXPECT_EQ(Settings::GetInt("locale", 10), 10);
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);

    // The next change replaces the corrupt file with a sound one.
    Settings::SetInt("locale", 14);
    Reload();
    EXPECT_EQ(Settings::GetInt("locale"), 14);
}

TEST_F(SettingsTest, AnEntryOfTheWrongShapeIsSkippedAndTheOthersKept)
{
    // The file is valid JSON, but "bad" claims to be an int and holds a string. It costs one
    // warning and only itself.
    std::ofstream(SettingsFile()) << R"({"good": {"type": "int", "value": 4}, "bad": {"type": "int", "value": "x"}})";
    Reload();
    EXPECT_EQ(Settings::GetInt("good"), 4);
    EXPECT_FALSE(Settings::HasKey("bad"));
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(SettingsTest, SaveReportsAFolderThatCannotBeWritten)
{
    Settings::SetInt("a", 1);
    EXPECT_TRUE(Settings::Save());
    // Without the owner's write permission no new file can be made in the folder.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool writable = std::ofstream(folder.Path() + "/probe").good(); // root ignores permissions
    if (!writable) {
        EXPECT_FALSE(Settings::Save());
        EXPECT_FALSE(log.Lines(Engine::LogLevel::Error).empty());
    }
    // Write permission is given back so that the folder's content can be removed afterwards.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

} // namespace
