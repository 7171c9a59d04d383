#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/LayeringCheck.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Testing::LayeringCheck;

std::string Describe(const std::vector<LayeringCheck::Violation>& violations)
{
    std::string text;
    for (const LayeringCheck::Violation& violation : violations)
        text += violation.file + ":" + std::to_string(violation.line) + " " + violation.message + "\n";
    return text;
}

TEST(LayeringTest, TheSourceTreeKeepsItsLayers)
{
    const std::vector<LayeringCheck::Violation> violations = LayeringCheck(SPROUT_SOURCE_DIR).Violations();
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

struct PlantedFile {
    const char* path;
    const char* text;
};

struct PlantedCase {
    const char* name;
    std::vector<PlantedFile> files;
    std::vector<std::string> reported; // "file:line", in order
};

TEST(LayeringTest, PlantedIncludesAreReportedWhereTheyCrossALayer)
{
    const PlantedCase cases[] = {
        {"app includes Qt", {{"app/Scripts/A.cpp", "#include <string>\n#include <QString>\n"}}, {"app/Scripts/A.cpp:2"}},
        {"app includes a Qt module header", {{"app/A.h", "#include <QtCore/QObject>\n"}}, {"app/A.h:1"}},
        {"app reaches Qt through an engine header",
         {{"engine/Render/PainterImpl.h", "#include <QPainter>\n"},
          {"engine/UI/Label.h", "#include \"engine/Render/PainterImpl.h\"\n"},
          {"app/B.cpp", "\n#include \"engine/UI/Label.h\"\n"}},
         {"app/B.cpp:2"}},
        {"app reaches Qt through an app header, reported once",
         {{"app/A.h", "#include <QString>\n"}, {"app/B.cpp", "#include \"app/A.h\"\n"}},
         {"app/A.h:1"}},
        {"engine includes cloud", {{"engine/Core/Scene.cpp", "#include \"cloud/Database/Value.h\"\n"}}, {"engine/Core/Scene.cpp:1"}},
        {"engine includes app", {{"engine/UI/Image.h", "#include \"app/Scripts/StateController.h\"\n"}}, {"engine/UI/Image.h:1"}},
        {"cloud includes app", {{"cloud/Auth/Auth.h", "#pragma once\n#include \"app/Scripts/AppData.h\"\n"}}, {"cloud/Auth/Auth.h:2"}},
        {"cloud reaches past engine/Core", {{"cloud/Storage/Storage.cpp", "#include \"engine/Net/Download.h\"\n"}}, {"cloud/Storage/Storage.cpp:1"}},
        {"Core reaches past its listed headers", {{"engine/Core/Loop.cpp", "#include \"engine/Media/AudioSource.h\"\n"}}, {"engine/Core/Loop.cpp:1"}},
        {"what the layers allow",
         {{"engine/Render/PainterImpl.h", "#include <QPainter>\n"},
          {"engine/UI/Label.h", "#include \"engine/Core/Component.h\"\n#include <string>\n"},
          {"engine/UI/Label.cpp", "#include \"engine/Render/PainterImpl.h\"\n#include <QFont>\n"},
          {"engine/Core/Scene.cpp", "#include \"engine/UI/LayoutRebuilder.h\"\n#include \"engine/Tween/Tweens.h\"\n"},
          {"cloud/Database/Database.cpp", "#include \"engine/Core/MainThread.h\"\n#include <QSqlQuery>\n"},
          {"app/Scripts/A.cpp", "#include \"engine/UI/Label.h\"\n#include \"cloud/Database/Database.h\"\n"},
          {"app/Scripts/Quest.h", "#include <Question.h>\n"}},
         {}},
    };
    for (const PlantedCase& planted : cases) {
        const Testing::TemporaryDataFolder root;
        for (const PlantedFile& file : planted.files) {
            const std::filesystem::path path = std::filesystem::path(root.Path()) / file.path;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << file.text;
        }
        std::vector<std::string> reported;
        for (const LayeringCheck::Violation& violation : LayeringCheck(root.Path()).Violations())
            reported.push_back(violation.file + ":" + std::to_string(violation.line));
        EXPECT_EQ(reported, planted.reported) << planted.name;
    }
}

} // namespace
