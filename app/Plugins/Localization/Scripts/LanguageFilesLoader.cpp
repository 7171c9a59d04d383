/*
 * Gathers the texts of one language into a single table. The app's texts are read first, then the
 * levels', then each programme's followed by its themes'; when a key occurs twice the first text
 * stays and an error is logged. Once everything is read, the texts are marked so that French-style
 * spaced punctuation does not break across lines.
 */
#include "app/Plugins/Localization/Scripts/LanguageFilesLoader.h"

#include <algorithm>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Core/Regex.h"
#include "engine/Core/Text.h"

namespace Sprout {

namespace {

// The lines are views into the given text and are valid only as long as it is. Empty lines are
// dropped: "a\n\nb" gives "a" and "b".
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The pairs come before the single "\n"; otherwise "a\n\rb" would leave a "\r" at the start of
    // the second line.
    static constexpr std::string_view Separators[] = {"\r\n", "\n\r", "\n"};
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto separator = std::find_if(std::begin(Separators), std::end(Separators),
                                            [&](std::string_view s) { return text.substr(i).starts_with(s); });
        if (separator == std::end(Separators)) {
            ++i;
            continue;
        }
        if (i > start)
            lines.push_back(text.substr(start, i - start));
        i += separator->size();
        start = i;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

LanguageFilesLoader::LanguageFilesLoader(std::vector<LocalizationData> localizationTextAssets)
    : _localizationTextAssets(std::move(localizationTextAssets))
{
}

TextTable LanguageFilesLoader::LoadLanguage(int language) const
{
    TextTable table;
    const auto data = std::find_if(_localizationTextAssets.begin(), _localizationTextAssets.end(),
                                   [&](const LocalizationData& d) { return d.Language == language; });
    // An unknown language gives an empty table, not a failure.
    if (data == _localizationTextAssets.end()) {
        Engine::Log::Error(Engine::Text::Format("{0} Localization Assets not found in AppAssets",
                                                {Engine::Device::LanguageName(language)}));
        return table;
    }
    LoadDictionary(table, data->AppTexts);
    LoadDictionary(table, data->Levels);
    for (const LocalizationData::ProgrammeLocalizationTextAsset& programme : data->ProgrammesTexts) {
        LoadDictionary(table, programme.ProgrammeTexts);
        for (const LocalizationData::ThemeLocalizationTextAsset& theme : programme.ThemesTexts)
            LoadDictionary(table, theme.ThemeTexts);
    }
    // Runs once, after all files are in; a second run would wrap the marked texts again.
    ParseDictionary(table);
    return table;
}

void LanguageFilesLoader::LoadDictionary(TextTable& table, const std::optional<Engine::TextAsset>& textFile)
{
    if (!textFile)
        return;
    for (const std::string_view line : SplitLines(textFile->Text)) {
        // Only the first "=" divides the line: "a=b=c" gives the key "a" and the text "b=c".
        // Nothing is trimmed, and a line without "=" is passed over.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string key(line.substr(0, equals));
        if (table.contains(key)) {
            Engine::Log::Error("An item with the key " + key + " has already been added");
            continue;
        }
        table.emplace(std::move(key), std::string(line.substr(equals + 1)));
    }
}

void LanguageFilesLoader::ParseDictionary(TextTable& table)
{
    // The spaces are ordinary spaces; the guillemets are U+00AB and U+00BB.
    static const Engine::Regex WordBeforeClosingGuillemet("([^«]) ([^ ]* [»])");
    // With the pattern above, "« bon jour »" becomes "<nobr>« bon</nobr> <nobr>jour »</nobr>".
    // Both leave a single quoted word alone.
    static const Engine::Regex WordAfterOpeningGuillemet("([«] [^ ]*) ([^»])");
    // Takes that single word whole, as in "« oui »", and ties a mark to the word before it: "Hello
    // world !" becomes "Hello <nobr>world !</nobr>".
    static const Engine::Regex SpacedPunctuation("[^ ]* [!|?|:]|[«] [^ ]* [»]");
    for (auto& [key, text] : table) {
        text = WordBeforeClosingGuillemet.Replace(text, "$1 <nobr>$2</nobr>");
        text = WordAfterOpeningGuillemet.Replace(text, "<nobr>$1</nobr> $2");
        text = SpacedPunctuation.Replace(text, "<nobr>$&</nobr>");
    }
}

} // namespace Sprout
