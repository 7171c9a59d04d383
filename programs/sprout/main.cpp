/*
 * Starts the program on its database and runs the persistent scene under a headless or a window
 * host. The options decide whether it goes through the start-up, opens on a named screen or plays
 * a module on a temporary database. Locals are destroyed in reverse order, so their declarations
 * run from what must live longest to what must go first.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Plugins/Database/Scripts/CloudConnection.h"
#include "app/Scripts/Development/ModulePlayer.h"
#include "app/Scripts/Wiring/LaunchOptions.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "app/Scripts/Wiring/ProgramStart.h"
#include "engine/Host/Application.h"
#include "engine/Host/HeadlessHost.h"
#include "engine/Host/WindowHost.h"
#include "engine/Platform/DataFolder.h"

namespace {

// A folder of the run's own, removed with everything in it when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "sprout-play-XXXXXX").string();
        // On failure the path stays empty, which callers check and the destructor takes as nothing
        // to remove.
        if (mkdtemp(pattern.data()))
            _path = pattern;
    }
    ~TemporaryFolder()
    {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which in a destructor would end the program.
        std::error_code ignored;
        if (!_path.empty())
            std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace

int main(int argc, char** argv)
{
    const Sprout::LaunchOptions options = Sprout::LaunchOptions::Parse(argc, argv);
    if (const std::optional<int> exit = Sprout::ProgramStart::ExitForOptions(options, argv[0]))
        return *exit;

    const char* advice = "Run it with --headless (and --screenshot FILE for a picture), or from a desktop session.";
    if (Sprout::ProgramStart::RefusedWithoutDisplay(options.headless, advice))
        return 1;
    // Only the program's name goes on to the application; the options were parsed above.
    int platformArgc = 1;
    Engine::Application application(platformArgc, argv, options.headless, advice);
    if (!options.dataDir.empty())
        Engine::DataFolder::SetPath(options.dataDir);

    // A module played for a look gets a database of its own, gone with the run.
    std::unique_ptr<TemporaryFolder> playFolder;
    std::string database = options.database;
    // A module's own database takes the place of the one named in the options. The folder is
    // declared before the connection, so it is removed after the connection has closed.
    if (!options.playModule.empty()) {
        playFolder = std::make_unique<TemporaryFolder>();
        if (playFolder->Path().empty()) {
            std::fprintf(stderr, "No temporary folder could be made for the module's database\n");
            return 2;
        }
        database = "sqlite:" + playFolder->Path() + "/cloud.db";
    }
    // The cloud clients outlive the scene that uses them.
    std::string error;
    const std::unique_ptr<Sprout::CloudConnection> cloud = Sprout::CloudConnection::Open(database, error);
    if (!cloud) {
        std::fprintf(stderr, "The database could not be opened: %s\n", error.c_str());
        return 2;
    }
    // A screen or a module asked for is shown at once, without the start-up.
    const bool startUp = options.screen.empty() && options.playModule.empty();
    // Asking for either a screen or a module is enough to skip the start-up.
    const auto persistent = startUp ? std::make_unique<Sprout::PersistentScene>(Sprout::PersistentScene::StartUp{options.debug})
                                    : std::make_unique<Sprout::PersistentScene>();
    // With both options given, the screen is shown first and the module is then built into the
    // same scene.
    if (!options.screen.empty() && !persistent->ShowScreen(options.screen))
        return 2;
    if (!options.playModule.empty() &&
        !Sprout::Development::ModulePlayer::Build(persistent->Scene(), persistent->Channels(), options.playModule, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.headless) {
        Engine::HeadlessHost host(persistent->Canvas());
        return host.Run(options.frames, options.screenshot);
    }
    Engine::WindowHost host(persistent->Canvas());
    return host.Run();
}
