/*
 * Runs one back-office tool and returns its exit status. The options are handled before the
 * application starts, and the mail job then returns without opening the database here or building
 * a scene. The other tools run a scene under a headless or a window host. Status 2 means the
 * database did not open.
 */
#include <cstdio>
#include <memory>
#include <optional>

#include "app/Plugins/Database/Scripts/CloudConnection.h"
#include "app/Scripts/Wiring/ProgramStart.h"
#include "app/Tools/BackOfficeOptions.h"
#include "app/Tools/BackOfficeScene.h"
#include "app/Tools/ResetMailJob.h"
#include "engine/Host/Application.h"
#include "engine/Host/HeadlessHost.h"
#include "engine/Host/WindowHost.h"
#include "engine/Platform/DataFolder.h"

int main(int argc, char** argv)
{
    const Sprout::BackOfficeOptions options = Sprout::BackOfficeOptions::Parse(argc, argv);
    if (const std::optional<int> exit = Sprout::ProgramStart::ExitForOptions(options, argv[0]))
        return *exit;
    const char* advice = "Run it with --headless, or from a desktop session.";
    // The mail job is a service: it has no window.
    const bool headless = options.headless || options.tool == Sprout::BackOfficeOptions::Tool::ResetMail;
    if (Sprout::ProgramStart::RefusedWithoutDisplay(headless, advice))
        return 1;
    // The application sees only the program's name; the options have already been read above.
    int platformArgc = 1;
    Engine::Application application(platformArgc, argv, headless, advice);
    if (!options.dataDir.empty())
        Engine::DataFolder::SetPath(options.dataDir);
    if (options.tool == Sprout::BackOfficeOptions::Tool::ResetMail)
        return Sprout::ResetMailJob::Run(options);

    // The cloud clients outlive the scene that uses them; the offline report needs none.
    std::unique_ptr<Sprout::CloudConnection> cloud;
    // For the offline report the pointer stays null.
    if (options.tool != Sprout::BackOfficeOptions::Tool::ExportReport) {
        std::string error;
        cloud = Sprout::CloudConnection::Open(options.database, error);
        if (!cloud) {
            std::fprintf(stderr, "The database could not be opened: %s\n", error.c_str());
            return 2;
        }
    }

    int status = 0;
    {
        // The inner block destroys the host first and then the scene, while the cloud clients
        // still exist.
        Sprout::BackOfficeScene scene(options);
        if (options.headless) {
            Engine::HeadlessHost host(scene.Canvas());
            // Bounded so that a read that never answers cannot keep the program for ever.
            status = host.RunUntil([&] { return scene.Finished(); }, 60 * 60 * 60, options.screenshot);
            // A run that ended normally still fails when the scene did not succeed; a status from
            // the host itself is kept.
            if (status == 0 && !scene.Succeeded())
                status = 1;
        } else {
            Engine::WindowHost host(scene.Canvas());
            status = host.Run();
        }
    }
    return status;
}
