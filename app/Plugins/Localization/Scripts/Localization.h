#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Localization/Scripts/LanguageFilesLoader.h"
#include "app/Plugins/Localization/Scripts/LocalizationData.h"
#include "engine/Core/Event.h"

namespace Sprout {

// Turns text keys into the texts of the current language. A key is first looked up with the
// current gender suffix, then plainly, then in English (with a warning), and is shown itself when
// no text exists (with a warning). Escape sequences ("\n") are resolved in the returned texts.
// The chosen language is kept in the stored settings under "locale" and decides the language of
// the next start. Main thread only.
class Localization {
public:
    // The stored-settings key of the chosen language (an integer).
    static constexpr const char* STR_LOCALIZATION_KEY = "locale";

    // Builds the English table and the current language's table: the stored language, else the
    // device's, English when that is not supported. Runs once per process; later calls do nothing.
    static void Initialize(const std::vector<LocalizationData>& localizationTextAssets);

    static std::string GetString(const std::string& key);
    // `defaultValue` when no text exists for the key.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // Cased by the rules of the device's culture.
    static std::string GetStringToUpper(const std::string& key);
    static std::string GetStringToLower(const std::string& key);
    // True when a text exists in the current language or in English (logs as GetString does).
    static bool DoesExist(const std::string& key);

    // Stores the language at once, rebuilds its table and raises OnLanguageChanged.
    static void SetCurrentLanguage(int language);
    // The current language: English for anything other than English or French.
    static int PlayerLanguage();
    // English (10) and French (14) are the supported languages.
    static bool IsSupportedLanguage(int language);
    // The suffix tried first on every key ("_masc", "_fem" or empty).
    static void UpdateGenderSuffix(const std::string& suffix);

    // Raised with the new language after its table is in place.
    static inline Engine::Event<int> OnLanguageChanged;

    // Test-only: forgets the initialisation, the tables, the language and the suffix so that a
    // test can run Initialize again as a fresh process would. The application never calls it.
    static void ResetForTests();

private:
    static int CurrentLanguage();

    static inline bool _hasInitialize = false;
    static inline std::unique_ptr<LanguageFilesLoader> _languageFilesLoader;
    static inline std::shared_ptr<const TextTable> _defaultLanguageDictionary;
    static inline std::shared_ptr<const TextTable> _currentLanguageDictionary;
    // Unset until first needed, then the device's language (as on the class's first use).
    static inline std::optional<int> _playerLanguage;
    static inline std::string _genderSuffix;
};

} // namespace Sprout
