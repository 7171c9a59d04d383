/*
 * Checks the static Localization class: which language a start picks, how a key finds its text,
 * and how a language change reaches the tables, the stored setting and the subscribers. Its state,
 * the device language and the data folder are shared by the whole process, so the fixture sets
 * them up for each test. Restart replays a program start on the same folder, which lets a test see
 * what was really stored. Tests that do not begin with Restart look at the state before Initialize
 * or call it with assets of their own.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Sprout::Localization;
using Sprout::LocalizationData;
using Line = Testing::LogCapture::Line;
constexpr int English = Engine::SystemLanguage::English;
constexpr int French = Engine::SystemLanguage::French;
constexpr int German = Engine::SystemLanguage::German;

LocalizationData Language(int language, const std::string& appTexts)
{
    LocalizationData data;
    data.Language = language;
    data.AppTexts = Engine::TextAsset{"app", appTexts};
    return data;
}

std::vector<LocalizationData> Assets()
{
    // The gaps between the two tables drive the fallback cases: english_only has no French text
    // and cheer no English one. The doubled backslash puts a backslash and an n into the text, as
    // a translation file would, and not a line break.
    return {
        Language(English, "hello=Hello\n"
                          "ready=Ready\n"
                          "english_only=Only in English\n"
                          "english_only_fem=Gendered English\n"
                          "lines=One\\nTwo\n"
                          "pupil=pupil\n"),
        Language(French, "hello=Salut\n"
                         "ready=Prêt\n"
                         "ready_fem=Prête\n"
                         "lines=Un\\nDeux\n"
                         "pupil=élève\n"
                         "cheer=Bravo !\n"),
    };
}

// Every test starts as a fresh process would: nothing initialised, nothing stored, an English device.
class LocalizationTest : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TemporaryDataFolder folder;
    Testing::LocalizationScope localization;

    // Without the override the language of the machine running the tests would decide the results.
    void SetUp() override { Engine::Device::SetLanguageOverride(English); }
    void TearDown() override { Engine::Device::SetLanguageOverride(std::nullopt); }

    // A new start of the program on the same device.
    void Restart(int deviceLanguage = English)
    {
        // The reset has to come first, because a second Initialize in the same process changes
        // nothing. The device language must also be in place before Initialize, which picks the
        // start language from it when none is stored.
        Localization::ResetForTests();
        Engine::Device::SetLanguageOverride(deviceLanguage);
        // Setting the path again makes the settings come from disk, so a choice held only in
        // memory would not survive this restart.
        Engine::DataFolder::SetPath(folder.Path());
        Localization::Initialize(Assets());
    }
};

TEST_F(LocalizationTest, TheGenderedFrenchTextComesFirstThenFrenchThenEnglishThenTheKey)
{
    Restart(French);
    Localization::UpdateGenderSuffix("_fem");
    struct Case {
        const char* key;
        const char* expected;
        std::vector<Line> log;
    };
    // With the suffix _fem, ready is first sought as ready_fem. A word without a gendered form,
    // such as hello, falls back to the plain French text silently; only leaving French is logged.
    // The suffix is not used in the English fallback: english_only gives its plain text although
    // english_only_fem exists.
    const Case cases[] = {
        {"ready", "Prête", {}},
        {"hello", "Salut", {}},
        {"english_only", "Only in English",
         {{Engine::LogLevel::Warning, "english_only not found in French: using default language"}}},
        {"missing", "missing", {{Engine::LogLevel::Warning, "missing not found in French: using key instead"}}},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(Localization::GetString(c.key), c.expected) << c.key;
        EXPECT_EQ(log.Lines(), c.log) << c.key;
    }

    // The suffix takes effect at the next lookup, with no new start needed.
    Localization::UpdateGenderSuffix("");
    EXPECT_EQ(Localization::GetString("ready"), "Prêt");
}

TEST_F(LocalizationTest, TheEmptyKeyGivesTheEmptyTextAndLogsNothing)
{
    EXPECT_EQ(Localization::GetString(""), ""); // before Initialize too
    Restart();
    EXPECT_EQ(Localization::GetString(""), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, EscapesAreResolvedInFoundTextsButNotInAFallbackKey)
{
    Restart();
    EXPECT_EQ(Localization::GetString("lines"), "One\nTwo");
    // A key used as its own text comes back untouched, so the backslash and the n stay two
    // characters.
    EXPECT_EQ(Localization::GetString("not\\nthere"), "not\\nthere");
}

TEST_F(LocalizationTest, BeforeInitializeAKeyIsItsOwnTextWithEscapesResolved)
{
    EXPECT_EQ(Localization::GetString("hello"), "hello");
    // Before the start there is no table to search and the key is treated as a text, so its escape
    // becomes a real tab. After Initialize an unknown key is left as written.
    EXPECT_EQ(Localization::GetString("a\\tb"), "a\tb");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, SetCurrentLanguageStoresItSwitchesTablesAndNotifies)
{
    Restart(English);
    std::vector<std::pair<int, std::string>> seen;
    // The handler looks a text up while it is being notified. Seeing Salut proves that the tables
    // are switched before subscribers are told; in the opposite order it would still read Hello.
    Engine::Subscription subscription = Localization::OnLanguageChanged.Subscribe(
        [&](int language) { seen.emplace_back(language, Localization::GetString("hello")); });

    Localization::SetCurrentLanguage(French);

    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{French, "Salut"}}));
    EXPECT_EQ(Localization::PlayerLanguage(), French);
    EXPECT_EQ(log.Lines(), (std::vector<Line>{{Engine::LogLevel::Info, "Language changed to French"}}));
    // The texts were rebuilt through the no-break passes as well.
    EXPECT_EQ(Localization::GetString("cheer"), "<nobr>Bravo !</nobr>");

    Engine::DataFolder::SetPath(folder.Path()); // read back from disk
    // The plain number pins what is written to the device. If French were renumbered, settings
    // stored earlier would stand for another language.
    EXPECT_EQ(Engine::Settings::GetInt(Localization::STR_LOCALIZATION_KEY), 14);
}

TEST_F(LocalizationTest, TheStoredLanguageDecidesTheNextStartWhateverTheDevice)
{
    Restart(English);
    Localization::SetCurrentLanguage(French);
    for (const int device : {English, German, French}) {
        Restart(device);
        EXPECT_EQ(Localization::PlayerLanguage(), French) << device;
        EXPECT_EQ(Localization::GetString("hello"), "Salut") << device;
    }
}

TEST_F(LocalizationTest, TheStartLanguageIsTheStoredOneElseTheDevicesAndEnglishWhenUnsupported)
{
    struct Case {
        std::optional<int> stored;
        int device;
        int expected;
        const char* hello;
    };
    // A stored number that is not supported leads to English and not on to the device language:
    // German stored on a French device still gives Hello.
    const Case cases[] = {
        {std::nullopt, French, French, "Salut"},
        {std::nullopt, German, English, "Hello"},
        {German, French, English, "Hello"},
        {English, French, English, "Hello"},
        {7, French, English, "Hello"},
    };
    for (const Case& c : cases) {
        // All cases share one folder, so a language stored by an earlier case would otherwise
        // decide this one.
        Engine::Settings::DeleteAll();
        // The key is spelled out here where another test uses STR_LOCALIZATION_KEY, so renaming it
        // fails this test instead of silently losing stored choices.
        if (c.stored)
            Engine::Settings::SetInt("locale", *c.stored);
        Restart(c.device);
        EXPECT_EQ(Localization::PlayerLanguage(), c.expected) << c.device;
        EXPECT_EQ(Localization::GetString("hello"), c.hello) << c.device;
    }
}

TEST_F(LocalizationTest, InitializeRunsOncePerProcess)
{
    Restart(English);
    Engine::Device::SetLanguageOverride(French);
    // The second call is ignored as a whole: neither its new text nor the changed device language
    // gets through.
    Localization::Initialize({Language(English, "hello=Changed")});
    EXPECT_EQ(Localization::GetString("hello"), "Hello");
    EXPECT_EQ(Localization::PlayerLanguage(), English);
}

TEST_F(LocalizationTest, PlayerLanguageBeforeInitializeIsTheDevicesWhenSupported)
{
    Engine::Device::SetLanguageOverride(French);
    EXPECT_EQ(Localization::PlayerLanguage(), French);
    // Reset between the two questions, so that nothing kept from the French answer can decide the
    // German one.
    Localization::ResetForTests();
    Engine::Device::SetLanguageOverride(German);
    EXPECT_EQ(Localization::PlayerLanguage(), English);
}

TEST_F(LocalizationTest, DerivedLookups)
{
    Restart(French);
    EXPECT_EQ(Localization::GetString("hello", "fallback"), "Salut");
    // The caller's fallback comes last, after the English text.
    EXPECT_EQ(Localization::GetString("english_only", "fallback"), "Only in English");
    EXPECT_EQ(Localization::GetString("missing", "fallback"), "fallback");
    // Accented letters change case too, which a conversion limited to ASCII would leave as é and
    // è.
    EXPECT_EQ(Localization::GetStringToUpper("pupil"), "ÉLÈVE");
    EXPECT_EQ(Localization::GetStringToLower("ready"), "prêt");
    EXPECT_TRUE(Localization::DoesExist("hello"));
    EXPECT_TRUE(Localization::DoesExist("english_only"));
    EXPECT_FALSE(Localization::DoesExist("missing"));
}

TEST_F(LocalizationTest, WithoutFrenchDataFrenchLookupsFallBackToEnglish)
{
    // French stays the current language even without data, so its absence is logged once at the
    // start and each lookup then warns as it falls back to English.
    Engine::Device::SetLanguageOverride(French);
    Localization::Initialize({Language(English, "hello=Hello")});
    EXPECT_EQ(Localization::GetString("hello"), "Hello");
    const std::vector<Line> expected = {
        {Engine::LogLevel::Error, "French Localization Assets not found in AppAssets"},
        {Engine::LogLevel::Warning, "hello not found in French: using default language"},
    };
    EXPECT_EQ(log.Lines(), expected);
}

TEST(LocalizationLanguages, OnlyEnglishAndFrenchAreSupported)
{
    std::vector<int> supported;
    // The range runs well past the known languages on both sides to catch a check that is too
    // loose. It climbs, so English, 10, is found before French, 14.
    for (int language = -64; language < 128; ++language)
        if (Localization::IsSupportedLanguage(language))
            supported.push_back(language);
    EXPECT_EQ(supported, (std::vector<int>{English, French}));
}

} // namespace
