// Catalogue files: a programme with its themes, modules and levels, as an author or a content
// package may give it. Pictures are looked for in the shipped content.
#include <cstdint>
#include <string>

#include <QGuiApplication>

#include "app/Plugins/Programmes/Scripts/ProgrammeDataReader.h"
#include "app/Scripts/ContentFields.h"
#include "app/Scripts/ContentJson.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    Engine::Log::SetConsoleEnabled(false);
    Engine::ContentFolder::SetPath(SPROUT_CONTENT_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    const std::optional<nlohmann::json> json =
        Sprout::ContentJson::Parse(std::string(reinterpret_cast<const char*>(data), size), problem);
    if (!json || !json->is_object())
        return 0;
    Sprout::ContentFields fields(*json, "Catalogue/Fuzz.json");
    Sprout::ProgrammeDataReader::Read(fields);
    fields.Accept();
    return 0;
}
