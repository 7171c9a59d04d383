#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Plugins/Localization/Scripts/LocalizationData.h"

namespace Sprout {

// One language's texts by key. Keys compare exactly.
using TextTable = std::unordered_map<std::string, std::string>;

// Reads the text files of one language into one table.
//
// File format: the text is cut into lines at "\r\n", "\n\r" and "\n" (tried in that order at each
// position; a lone "\r" stays in the line); empty lines and lines without "=" are ignored. The key
// is everything before the first "=", the value everything after it; neither is trimmed. The first
// text of a key wins and a repeat logs an error. Escape sequences in values stay as written: they
// are resolved at lookup.
class LanguageFilesLoader {
public:
    explicit LanguageFilesLoader(std::vector<LocalizationData> localizationTextAssets);

    // The table of the first data of that language: application texts, level texts, then each
    // programme's file followed by its themes' files, with no-break tags added. Without data for
    // the language the table is empty and an error is logged.
    TextTable LoadLanguage(int language) const;
    // Adds the lines of one text file; an absent file adds nothing.
    static void LoadDictionary(TextTable& table, const std::optional<Engine::TextAsset>& textFile);
    // Wraps each word with the spaced punctuation or guillemet beside it in <nobr> tags, so French
    // typography ("Bravo !", "« oui »") never breaks a line before the punctuation.
    static void ParseDictionary(TextTable& table);

private:
    std::vector<LocalizationData> _localizationTextAssets;
};

} // namespace Sprout
