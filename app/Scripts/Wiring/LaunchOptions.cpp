#include "app/Scripts/Wiring/LaunchOptions.h"

#include "app/Scripts/Wiring/CommandLine.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

LaunchOptions LaunchOptions::Parse(int argc, char** argv)
{
    LaunchOptions options;
    CommandLine line;
    line.Flag("-h,--help", options.help);
    line.Flag("--headless", options.headless);
    line.Value("--frames", [&options](const std::string& text) -> std::string {
        const std::optional<int> frames = CommandLine::WholeNumber(text);
        if (!frames || *frames < 1)
            return "--frames needs a whole number of frames, 1 or more";
        options.frames = *frames;
        return {};
    });
    line.Value("--screenshot", options.screenshot);
    line.Value("--screen", options.screen);
    line.Value("--play-module", options.playModule);
    line.Value("--database", options.database);
    line.Flag("--debug", options.debug);
    line.Value("--data-dir", options.dataDir);
    options.errors = line.Parse(argc, argv);
    return options;
}

std::string LaunchOptions::Usage(const std::string& program)
{
    return "Usage: " + program + " [options]\n"
           "  --data-dir DIR        the device's storage folder (settings, downloads); default:\n"
           "                        " + Engine::DataFolder::DefaultPath() + "\n"
           "  --database STORE      the store: an embedded database FILE (default: cloud.db in the\n"
           "                        data folder; sqlite:FILE says the same) or a school's server,\n"
           "                        postgresql://USER:PASSWORD@HOST/DATABASE\n"
           "  --debug               write the start-up's and the data layer's debug lines\n"
           "  --headless            run without a window\n"
           "  --frames N            with --headless: frames to run (default 120)\n"
           "  --screenshot FILE     with --headless: write the last frame to a PNG\n"
           "  --screen TYPE         show that screen at once (e.g. HomeState), for development\n"
           "  --play-module PREFIX  play that module (e.g. P01_T01_M01) as a throw-away student on a\n"
           "                        temporary embedded database, for development\n"
           "  --help                show this help\n";
}

} // namespace Sprout
