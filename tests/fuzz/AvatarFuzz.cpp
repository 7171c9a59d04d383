// Avatar definitions: the file that names a child's default choices and the part files, as an
// author or a content package may give it. The part files and pictures it names are the shipped
// ones, in a content folder of links to the shipped content beside the file under test.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"

namespace {
QTemporaryDir* content = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    static QTemporaryDir folder;
    content = &folder;
    for (const auto& entry : std::filesystem::directory_iterator(SPROUT_CONTENT_DIR))
        std::filesystem::create_symlink(entry.path(), std::filesystem::path(folder.path().toStdString()) / entry.path().filename());
    Engine::Log::SetConsoleEnabled(false);
    Engine::ContentFolder::SetPath(folder.path().toStdString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(content->filePath("fuzz-avatar.json").toStdString(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Sprout::Avatar::ChildAvatarReader::Load("fuzz-avatar.json");
    return 0;
}
