#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"

namespace Testing {

// Localisation as a fresh process finds it (nothing loaded, no language chosen) while this lives,
// and again once it is gone, however the test ends.
class LocalizationScope {
public:
    LocalizationScope() { Sprout::Localization::ResetForTests(); }
    ~LocalizationScope() { Sprout::Localization::ResetForTests(); }
    LocalizationScope(const LocalizationScope&) = delete;
    LocalizationScope& operator=(const LocalizationScope&) = delete;

    // Starts afresh on these English and French texts (key=value lines).
    void Use(const std::string& english, const std::string& french)
    {
        Sprout::Localization::ResetForTests();
        Sprout::Localization::Initialize({{Engine::SystemLanguage::English, Engine::TextAsset{"app", english}, {}, {}},
                                          {Engine::SystemLanguage::French, Engine::TextAsset{"app", french}, {}, {}}});
    }
    // Starts afresh on these language files (the shipped ones, say).
    void Use(const std::vector<Sprout::LocalizationData>& languages)
    {
        Sprout::Localization::ResetForTests();
        Sprout::Localization::Initialize(languages);
    }
    // Starts afresh on the texts the application ships, in English and French.
    void UseShipped()
    {
        std::vector<Sprout::LocalizationData> shipped;
        for (const char* file : {"Localization/English.json", "Localization/French.json"}) {
            if (std::optional<Sprout::LocalizationData> language = Sprout::LocalizationDataReader::Load(file))
                shipped.push_back(*language);
        }
        Use(shipped);
    }
};

} // namespace Testing
