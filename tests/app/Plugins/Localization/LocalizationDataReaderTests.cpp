/*
 * Checks that a LocalizationData is read from JSON together with the text files it names, then
 * compares the English and French texts the app ships. The fixture makes a temporary folder the
 * content folder, and its tests write their files there before calling Load. A language number
 * that cannot be accepted makes Load return nothing, while an unusable text entry only leaves its
 * field empty and logs a line. The last test does without the fixture, so its paths lead to the
 * real texts.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Platform/Device.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Sprout::LocalizationData;
using Sprout::LocalizationDataReader;

class LocalizationDataReaderTest : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TemporaryDataFolder content; // doubles as a content folder

    void SetUp() override { Engine::ContentFolder::SetPath(content.Path()); }
    // The content path is static and would outlive the fixture, leaving later tests pointed at
    // this test's temporary folder.
    void TearDown() override { Engine::ContentFolder::SetPath(""); }

    void Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps line ends exactly as given on every platform. The unnamed stream
        // closes at the end of the statement, so the file is complete before Load opens it.
        std::ofstream(content.Path() + "/" + name, std::ios::binary) << text;
    }
};

TEST_F(LocalizationDataReaderTest, ReadsFieldsAndTextFilesByPath)
{
    Write("app.txt", "hello=Salut");
    Write("programme.txt", "p=P");
    Write("theme.txt", "t=T");
    Write("French.json", R"({
        "Language": 14, "AppTexts": "app.txt", "Levels": "",
        "ProgrammesTexts": [
            { "ProgrammeTexts": "programme.txt", "ThemesTexts": [ { "ThemeTexts": "theme.txt" }, { "ThemeTexts": null } ] },
            { }
        ]
    })");

    const std::optional<LocalizationData> data = LocalizationDataReader::Load("French.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Language, 14);
    // The asset is named after its file without the extension: app.txt gives app.
    EXPECT_EQ(data->AppTexts, (Engine::TextAsset{"app", "hello=Salut"}));
    EXPECT_FALSE(data->Levels);
    ASSERT_EQ(data->ProgrammesTexts.size(), 2u);
    EXPECT_EQ(data->ProgrammesTexts[0].ProgrammeTexts, (Engine::TextAsset{"programme", "p=P"}));
    ASSERT_EQ(data->ProgrammesTexts[0].ThemesTexts.size(), 2u);
    EXPECT_EQ(data->ProgrammesTexts[0].ThemesTexts[0].ThemeTexts, (Engine::TextAsset{"theme", "t=T"}));
    EXPECT_FALSE(data->ProgrammesTexts[0].ThemesTexts[1].ThemeTexts);
    EXPECT_FALSE(data->ProgrammesTexts[1].ProgrammeTexts);
    EXPECT_TRUE(data->ProgrammesTexts[1].ThemesTexts.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationDataReaderTest, UnreadableDataIsLogged)
{
    struct Case {
        const char* json;
        // Whether Load still returns an object. Either way the case has to log something.
        bool read;
    };
    // Language is the one required field: absent, of the wrong type, out of range or given twice,
    // it refuses the whole object. The last three cases spoil only a text field, so the object is
    // kept.
    const Case cases[] = {
        {"{ not json", false},
        {R"({"AppTexts": "app.txt"})", false},
        {R"({"Language": "French"})", false},
        // A number past the numbering would be another language (4294967306 wraps into English).
        {R"({"Language": 4294967306})", false},
        {R"({"Language": 42})", false},
        {R"({"Language": -1})", false},
        {R"({"Language": 14, "Language": 10})", false},
        {R"({"Language": 14, "AppTexts": 5})", true},
        {R"({"Language": 14, "AppTexts": "missing.txt"})", true},
        {R"({"Language": 14, "ProgrammesTexts": {}})", true},
    };
    for (const Case& c : cases) {
        // The capture is shared by all cases; without clearing it, lines of an earlier case would
        // satisfy the checks below.
        log.Clear();
        Write("data.json", c.json);
        const std::optional<LocalizationData> data = LocalizationDataReader::Load("data.json");
        EXPECT_EQ(data.has_value(), c.read) << c.json;
        if (data) {
            EXPECT_FALSE(data->AppTexts) << c.json;
        }
        ASSERT_FALSE(log.Lines().empty()) << c.json;
        if (!c.read) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(log.Lines()[0].text.rfind("LocalizationData data.json: ", 0), 0u) << log.Lines()[0].text;
        }
    }
}

// The shipped texts: both languages hold the same keys, and nothing is missing or repeated.
TEST(ShippedLocalization, EnglishAndFrenchHoldTheSameKeys)
{
    Testing::LogCapture log;
    Testing::TemporaryDataFolder data;
    std::vector<LocalizationData> assets;
    for (const char* path : {"Localization/English.json", "Localization/French.json"})
        if (auto read = LocalizationDataReader::Load(path))
            assets.push_back(*read);
    ASSERT_EQ(assets.size(), 2u);

    const Sprout::LanguageFilesLoader loader(assets);
    const Sprout::TextTable english = loader.LoadLanguage(Engine::SystemLanguage::English);
    const Sprout::TextTable french = loader.LoadLanguage(Engine::SystemLanguage::French);
    for (const char* key : {"app_title", "loading", "continue", "yes", "back", "close", "later", "download", "ok"}) {
        EXPECT_TRUE(english.contains(key)) << key;
        EXPECT_TRUE(french.contains(key)) << key;
    }
    for (const auto& [key, text] : english)
        EXPECT_TRUE(french.contains(key)) << key;
    // French may add a gendered form ("_fem", "_masc") where English needs none.
    for (const auto& [key, text] : french) {
        // A French key passes if English has it as it stands or without its ending: ready_fem is
        // accepted when English holds ready. The reverse check above is strict, so French may have
        // more forms but no fewer keys.
        std::string base = key;
        for (const std::string suffix : {"_fem", "_masc"})
            if (base.ends_with(suffix))
                base.resize(base.size() - suffix.size());
        EXPECT_TRUE(english.contains(key) || english.contains(base)) << key;
    }
    EXPECT_EQ(english.at("app_title"), "Sprout");
    EXPECT_EQ(french.at("yes"), "Oui");
    // A key repeated within a language would have been logged as an error while loading, so this
    // also proves there are no duplicates. It has to come after both LoadLanguage calls.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
