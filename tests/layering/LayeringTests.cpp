/*
 * Tests the include rules of LayeringCheck from two sides: the real source tree must pass them,
 * and small trees written to temporary folders must be reported at exact places. The planted trees
 * show that the checker does find crossings, which gives an empty result on the real tree its
 * meaning. A last test covers the list of allowed exceptions, whose entries must go once the
 * include behind them is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/LayeringCheck.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Testing::LayeringCheck;

// Builds the failure message, one "file:line message" per violation; an empty list gives an empty
// text.
std::string Describe(const std::vector<LayeringCheck::Violation>& violations)
{
    std::string text;
    for (const LayeringCheck::Violation& violation : violations)
        text += violation.file + ":" + std::to_string(violation.line) + " " + violation.message + "\n";
    return text;
}

TEST(LayeringTest, TheSourceTreeKeepsItsLayers)
{
    // The root is a macro set at build time, so the test reads the source tree itself and not a
    // copy beside the program.
    const LayeringCheck check(SPROUT_SOURCE_DIR);
    const std::vector<LayeringCheck::Violation> violations = check.Violations();
    EXPECT_TRUE(violations.empty()) << Describe(violations);
    // Fails in the other direction from the check above: an exception nobody needs any more is an
    // error too, so the list can only hold includes that still exist.
    std::string stale;
    for (const std::string& exception : check.StaleExceptions())
        stale += exception + "\n";
    EXPECT_TRUE(stale.empty()) << "take these off LayeringCheck::AppExceptions(), their includes are gone:\n" << stale;
}

struct PlantedFile {
    const char* path;
    const char* text;
};

// An empty reported list means that the tree must pass, which is how the allowed includes are
// tested.
struct PlantedCase {
    const char* name;
    std::vector<PlantedFile> files;
    std::vector<std::string> reported; // "file:line", in order
};

// Each case is a tree and the exact places to be reported. An include is judged by its path, so
// its target need not be planted: "cloud/Database/Value.h" is reported although no such file is
// written. To add a rule, add a crossing that must be reported and a permitted neighbour to one of
// the "allow" cases.
TEST(LayeringTest, PlantedIncludesAreReportedWhereTheyCrossALayer)
{
    // Qt reached indirectly is reported once, at the app's own line that lets it in. With Label.h
    // including PainterImpl.h, the place is app/B.cpp:2, where the app includes Label.h. When
    // app/A.h includes Qt itself, only app/A.h:1 counts and B.cpp, which includes A.h, is not
    // reported. Question.h is there because a name that merely starts with Q must not be taken for
    // Qt. Places are expected in path order, not planting order: Level.cpp is planted last in its
    // case but is listed second.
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
        {"a base includes a plugin", {{"app/Scripts/Subview.cpp", "#include \"app/Plugins/UI/Scripts/SproutButton.h\"\n"}}, {"app/Scripts/Subview.cpp:1"}},
        {"a base header includes a screen",
         {{"app/Scripts/State.h", "#pragma once\n#include \"app/Plugins/StudentArea/Home/Scripts/HomeState.h\"\n"}},
         {"app/Scripts/State.h:2"}},
        {"a channel, the popups, the kit and the levels include a screen",
         {{"app/Events/Scripts/StateEventChannel.h", "#include \"app/Plugins/TeacherArea/Settings/SettingsState.h\"\n"},
          {"app/Plugins/Popup/Scripts/PopupTemplates.cpp", "#include \"app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h\"\n"},
          {"app/Plugins/UI/Scripts/CanvasController.cpp", "#include \"app/Plugins/Onboarding/Sign/Scripts/SignState.h\"\n"},
          {"app/Plugins/Levels/Level.cpp", "#include \"app/Plugins/StudentArea/Home/Scripts/HomeState.h\"\n"}},
         {"app/Events/Scripts/StateEventChannel.h:1", "app/Plugins/Levels/Level.cpp:1", "app/Plugins/Popup/Scripts/PopupTemplates.cpp:1",
          "app/Plugins/UI/Scripts/CanvasController.cpp:1"}},
        {"a plugin or a base includes the wiring or the development screens",
         {{"app/Plugins/TeacherArea/Settings/SettingsState.cpp", "#include \"app/Scripts/Wiring/LoadingController.h\"\n"},
          {"app/Scripts/View.cpp", "#include \"app/Scripts/Wiring/GameManager.h\"\n"},
          {"app/Plugins/Levels/Level.cpp", "#include \"app/Scripts/Development/ModulePlayer.h\"\n"}},
         {"app/Plugins/Levels/Level.cpp:1", "app/Plugins/TeacherArea/Settings/SettingsState.cpp:1", "app/Scripts/View.cpp:1"}},
        {"what the app's folders allow",
         {{"app/Scripts/State.cpp", "#include \"app/Events/Scripts/EventChannels.h\"\n#include \"app/Scripts/View.h\"\n"},
          {"app/Events/Scripts/StateEventChannel.cpp", "#include \"app/Scripts/State.h\"\n"},
          {"app/Plugins/Levels/Level.cpp", "#include \"app/Plugins/Programmes/Scripts/Module.h\"\n"},
          {"app/Plugins/StudentArea/Home/Scripts/HomeState.h", "#include \"app/Plugins/Levels/ModulesHome.h\"\n"},
          {"app/Plugins/TabBar/Scripts/StudentTabBar.cpp", "#include \"app/Plugins/StudentArea/Home/Scripts/HomeState.h\"\n"},
          {"app/Scripts/Wiring/StateTemplates.cpp", "#include \"app/Plugins/TeacherArea/Skills/SkillsState.h\"\n"},
          {"app/Scripts/Wiring/PersistentScene.cpp", "#include \"app/Scripts/Development/WidgetGallery.h\"\n"},
          {"app/Scripts/Development/ModulePlayer.cpp", "#include \"app/Scripts/Wiring/GameManager.h\"\n"},
          {"app/Web/Scripts/GameManagerWeb.h", "#include \"app/Scripts/Wiring/GameManager.h\"\n"},
          {"app/Scripts/ScreenTemplate.cpp", "#include \"app/Plugins/UI/Scripts/WidgetTemplates.h\"\n"}},
         {}},
    };
    for (const PlantedCase& planted : cases) {
        // Made inside the loop so that each case has a root of its own; files left from an earlier
        // case would add reports to the next.
        const Testing::TemporaryDataFolder root;
        for (const PlantedFile& file : planted.files) {
            const std::filesystem::path path = std::filesystem::path(root.Path()) / file.path;
            // An output stream does not create missing folders, so without this the file would
            // silently not be written.
            std::filesystem::create_directories(path.parent_path());
            // The unnamed stream closes at the end of the statement, so the text is on disk before
            // the checker reads it.
            std::ofstream(path) << file.text;
        }
        std::vector<std::string> reported;
        // Keeps the place and drops the message, so the wording can change without touching the
        // table. Stale exceptions are not asked for here, since these small trees lack the
        // includes that the exceptions stand for.
        for (const LayeringCheck::Violation& violation : LayeringCheck(root.Path()).Violations())
            reported.push_back(violation.file + ":" + std::to_string(violation.line));
        // Compares whole lists, so a missing, extra, repeated or misplaced report fails the case.
        EXPECT_EQ(reported, planted.reported) << planted.name;
    }
}

TEST(LayeringTest, AnExceptionWhoseIncludeIsGoneIsReportedStale)
{
    const Testing::TemporaryDataFolder root;
    const std::filesystem::path view = std::filesystem::path(root.Path()) / "app/Scripts/View.cpp";
    std::filesystem::create_directories(view.parent_path());
    // The file named by the exception exists but includes only its own header, so the exception
    // has no include left to excuse.
    std::ofstream(view) << "#include \"app/Scripts/View.h\"\n";
    const std::vector<std::string> stale = LayeringCheck(root.Path()).StaleExceptions();
    // Searches for one entry and does not compare the whole list, as other exceptions may be stale
    // in such a small tree too. The test relies on this entry being on the exception list: when it
    // is taken off there, another must be named here.
    EXPECT_NE(std::find(stale.begin(), stale.end(), "app/Scripts/View.cpp -> app/Plugins/Localization/Scripts/Localization.h"), stale.end());
}

} // namespace
