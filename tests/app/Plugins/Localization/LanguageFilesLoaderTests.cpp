/*
 * Checks how language files turn into a table of keys and texts, and how French spacing is then
 * protected. LoadDictionary cuts one file into entries, LoadLanguage gathers the files of one
 * language into a single table, and ParseDictionary rewrites the texts of a table in place. The
 * files are text assets built in memory, so no disk is involved. Where errors are expected the
 * whole captured log is compared, so an extra or reordered line fails too.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Localization/Scripts/LanguageFilesLoader.h"
#include "tests/support/LogCapture.h"

namespace {

using Sprout::LanguageFilesLoader;
using Sprout::LocalizationData;
using Sprout::TextTable;

Engine::TextAsset File(const std::string& text) { return {"file", text}; }

struct FormatCase {
    const char* name;
    std::string text;
    TextTable expected;
};

TEST(LanguageFilesLoaderTest, ReadsKeyValueLines)
{
    // In the fifth case \r\n is taken whole after a=1, so the next \r has no \n before it to pair
    // with and becomes part of the key \rb. Were \n\r tried first, a would hold 1\r and the second
    // key would be plain b.
    const FormatCase cases[] = {
        {"further equals belong to the value", "a=b=c", {{"a", "b=c"}}},
        {"nothing is trimmed", "key = value", {{"key ", " value"}}},
        {"three line ends", "a=1\r\nb=2\n\rc=3\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"a lone carriage return stays in the line", "a=1\rb=2", {{"a", "1\rb=2"}}},
        {"separators are tried in order", "a=1\r\n\rb=2\n\r\nc=3", {{"a", "1"}, {"\rb", "2"}, {"c", "3"}}},
        {"a leading equals gives the empty key", "=empty", {{"", "empty"}}},
        {"lines without equals and empty lines are ignored", "no equals\n\n\nx=\n", {{"x", ""}}},
        {"escapes stay as written", "n=one\\ntwo", {{"n", "one\\ntwo"}}},
    };
    for (const FormatCase& c : cases) {
        // LoadDictionary adds to the table it is handed, and the key a comes back in several
        // cases, so each case needs a new table.
        TextTable table;
        LanguageFilesLoader::LoadDictionary(table, File(c.text));
        EXPECT_EQ(table, c.expected) << c.name;
    }
}

TEST(LanguageFilesLoaderTest, TheFirstTextOfAKeyWinsAcrossTheFilesOfALanguage)
{
    Testing::LogCapture log;
    LocalizationData french;
    french.Language = Engine::SystemLanguage::French;
    french.AppTexts = File("hello=Bonjour\napp=Appli");
    french.Levels = File("level=Niveau\nshared=Niveaux");
    // Reading order decides which text wins: shared stands in Levels before the first programme,
    // so Niveaux stays. A std::nullopt file is passed over without a log line, and the themes of a
    // programme without a file of its own are still read.
    french.ProgrammesTexts = {
        {File("programme=Programme\nshared=Programme"), {{File("theme=Thème")}, {std::nullopt}}},
        {std::nullopt, {{File("hello=Salut\nlast=Fin")}}},
    };
    const LanguageFilesLoader loader({french});

    const TextTable table = loader.LoadLanguage(Engine::SystemLanguage::French);
    const TextTable expected = {{"hello", "Bonjour"}, {"app", "Appli"},    {"level", "Niveau"}, {"shared", "Niveaux"},
                                {"programme", "Programme"}, {"theme", "Thème"}, {"last", "Fin"}};
    EXPECT_EQ(table, expected);
    // A repeated key costs one error line but does not stop the file: last follows the refused
    // hello and still reaches the table.
    const std::vector<Testing::LogCapture::Line> errors = {
        {Engine::LogLevel::Error, "An item with the key shared has already been added"},
        {Engine::LogLevel::Error, "An item with the key hello has already been added"},
    };
    EXPECT_EQ(log.Lines(), errors);
}

TEST(LanguageFilesLoaderTest, ALanguageWithoutDataGivesAnEmptyTableAndAnError)
{
    Testing::LogCapture log;
    LocalizationData english;
    english.Language = Engine::SystemLanguage::English;
    english.AppTexts = File("hello=Hello");
    const LanguageFilesLoader loader({english});

    // The loader does not turn to English by itself; that fallback belongs to the lookup in
    // Localization.
    EXPECT_TRUE(loader.LoadLanguage(Engine::SystemLanguage::French).empty());
    const std::vector<Testing::LogCapture::Line> expected = {
        {Engine::LogLevel::Error, "French Localization Assets not found in AppAssets"}};
    EXPECT_EQ(log.Lines(), expected);
}

TEST(LanguageFilesLoaderTest, SpacedPunctuationAndGuillemetsStayWithTheirWord)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Bravo !", "<nobr>Bravo !</nobr>"},
        {"Tu as gagné !", "Tu as <nobr>gagné !</nobr>"},
        {"Tu es prêt ?", "Tu es <nobr>prêt ?</nobr>"},
        {"Attention : regarde", "<nobr>Attention :</nobr> regarde"},
        {"Choisis | passe", "<nobr>Choisis |</nobr> passe"},
        {"Il dit « oui » ici", "Il dit <nobr>« oui »</nobr> ici"},
        {"« bonjour toi »", "<nobr>« bonjour</nobr> <nobr>toi »</nobr>"},
        {"Well done!", "Well done!"},
    };
    for (const auto& [text, expected] : cases) {
        // The key holds a spaced question mark too, to show that only the texts are rewritten.
        TextTable table = {{"key ?", text}};
        LanguageFilesLoader::ParseDictionary(table);
        EXPECT_EQ(table, (TextTable{{"key ?", expected}})) << text;
    }
}

} // namespace
