/*
 * Keeps two shared read-only tables, English and the current language, and answers each key from
 * them. Initialize must run before the texts are available: it settles the language, creates the
 * loader and builds both tables. A language switch replaces only the current table, so the English
 * fallback stays loaded, and the change event is raised after the swap so that listeners asking
 * again get the new texts.
 */
#include "app/Plugins/Localization/Scripts/Localization.h"

#include "engine/Core/Log.h"
#include "engine/Core/Regex.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

namespace {
constexpr int English = Engine::SystemLanguage::English;
constexpr int French = Engine::SystemLanguage::French;
} // namespace

int Localization::CurrentLanguage()
{
    // The device is asked only while no language is set; Initialize and SetCurrentLanguage both
    // overwrite this value.
    if (!_playerLanguage)
        _playerLanguage = Engine::Device::Language();
    return *_playerLanguage;
}

void Localization::Initialize(const std::vector<LocalizationData>& localizationTextAssets)
{
    if (_hasInitialize)
        return;
    _hasInitialize = true;

    const int stored = Engine::Settings::GetInt(STR_LOCALIZATION_KEY, Engine::Device::Language());
    // A stored 14 is kept, while a stored 3 becomes 10. With nothing stored, the device's language
    // goes through the same test.
    _playerLanguage = IsSupportedLanguage(stored) ? stored : English;

    _languageFilesLoader = std::make_unique<LanguageFilesLoader>(localizationTextAssets);
    _defaultLanguageDictionary = std::make_shared<const TextTable>(_languageFilesLoader->LoadLanguage(English));
    // English shares the fallback table instead of loading the same files twice.
    _currentLanguageDictionary = *_playerLanguage == English
                                     ? _defaultLanguageDictionary
                                     : std::make_shared<const TextTable>(_languageFilesLoader->LoadLanguage(*_playerLanguage));
}

std::string Localization::GetString(const std::string& key)
{
    if (key.empty())
        return {};
    if (!_currentLanguageDictionary)
        return Engine::Regex::Unescape(key);

    const TextTable& current = *_currentLanguageDictionary;
    // With the suffix "_fem", "hello" is tried as "hello_fem" and then as "hello". The English
    // fallback further down tries the plain key only.
    auto found = current.find(key + _genderSuffix);
    if (found == current.end())
        found = current.find(key);
    if (found != current.end())
        return Engine::Regex::Unescape(found->second);

    const std::string languageName = Engine::Device::LanguageName(PlayerLanguage());
    const auto english = _defaultLanguageDictionary->find(key);
    if (english != _defaultLanguageDictionary->end()) {
        Engine::Log::Warning(
            Engine::Text::Format("{0} not found in {1}: using default language", {key, languageName}));
        return Engine::Regex::Unescape(english->second);
    }
    // The key goes back exactly as given, escapes unresolved, because the overload with a default
    // and DoesExist detect a missing text by comparing the result with the key.
    Engine::Log::Warning(Engine::Text::Format("{0} not found in {1}: using key instead", {key, languageName}));
    return key;
}

std::string Localization::GetString(const std::string& key, const std::string& defaultValue)
{
    // An empty key gives an empty text, which equals the key, so it yields the default too.
    std::string text = GetString(key);
    return text == key ? defaultValue : text;
}

std::string Localization::GetStringToUpper(const std::string& key) { return Engine::Text::ToUpper(GetString(key)); }

std::string Localization::GetStringToLower(const std::string& key) { return Engine::Text::ToLower(GetString(key)); }

bool Localization::DoesExist(const std::string& key) { return GetString(key) != key; }

void Localization::SetCurrentLanguage(int language)
{
    // Stored settings write every change to disk at once, so the choice survives a crash.
    Engine::Settings::SetInt(STR_LOCALIZATION_KEY, language);

    // The number is kept as given, but the table is loaded for PlayerLanguage(), so a language
    // other than French reads the English texts.
    _playerLanguage = language;
    // Before Initialize there are no files to read: the stored language takes effect there.
    if (_languageFilesLoader)
        _currentLanguageDictionary = std::make_shared<const TextTable>(_languageFilesLoader->LoadLanguage(PlayerLanguage()));

    OnLanguageChanged.Raise(language);
    Engine::Log::Info(Engine::Text::Format("Language changed to {0}", {Engine::Device::LanguageName(language)}));
}

int Localization::PlayerLanguage()
{
    const int language = CurrentLanguage();
    return language == French ? French : English;
}

// Setting bit 4 maps both supported numbers to 14: 10 is 1010 in binary and becomes 1110, and 14
// already has the bit. Any other number differs in another bit, as 11 does, which gives 15.
bool Localization::IsSupportedLanguage(int language) { return (language | 4) == 14; }

void Localization::UpdateGenderSuffix(const std::string& suffix) { _genderSuffix = suffix; }

void Localization::ResetForTests()
{
    _hasInitialize = false;
    _languageFilesLoader.reset();
    _defaultLanguageDictionary.reset();
    _currentLanguageDictionary.reset();
    _playerLanguage.reset();
    _genderSuffix.clear();
}

} // namespace Sprout
