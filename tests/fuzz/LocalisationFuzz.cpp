// Localisation files: the JSON that lists a language's text files, and the text files of keys and
// texts. The first byte chooses which the rest is.
#include <cstdint>
#include <string>

#include "app/Plugins/Localization/Scripts/LanguageFilesLoader.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"
#include "app/Scripts/ContentJson.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::ContentFolder::SetPath(SPROUT_CONTENT_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::string problem;
        if (const std::optional<nlohmann::json> json = Sprout::ContentJson::Parse(text, problem))
            Sprout::LocalizationDataReader::FromJson(*json, "Localization/Fuzz.json");
    } else {
        Sprout::TextTable table;
        Sprout::LanguageFilesLoader::LoadDictionary(table, Engine::TextAsset{"fuzz", text});
        Sprout::LanguageFilesLoader::ParseDictionary(table);
    }
    return 0;
}
