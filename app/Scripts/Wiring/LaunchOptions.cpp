#include "app/Scripts/Wiring/LaunchOptions.h"

#include <charconv>

#include "engine/Platform/DataFolder.h"

namespace Sprout {

LaunchOptions LaunchOptions::Parse(int argc, char** argv)
{
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                options.errors.push_back(std::string(name) + " needs a value");
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            if (auto text = value("--frames")) {
                int frames = 0;
                const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), frames);
                if (error != std::errc{} || end != text->data() + text->size() || frames < 1)
                    options.errors.push_back("--frames needs a whole number of frames, 1 or more");
                else
                    options.frames = frames;
            }
        } else if (argument == "--screenshot") {
            if (auto text = value("--screenshot"))
                options.screenshot = *text;
        } else if (argument == "--screen") {
            if (auto text = value("--screen"))
                options.screen = *text;
        } else if (argument == "--play-module") {
            if (auto text = value("--play-module"))
                options.playModule = *text;
        } else if (argument == "--database") {
            if (auto text = value("--database"))
                options.database = *text;
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--data-dir") {
            if (auto text = value("--data-dir"))
                options.dataDir = *text;
        } else {
            options.errors.push_back("Unknown option: " + argument);
        }
    }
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
