#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Sprout {

// What the command line asks of a run of the application.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    int frames = 120;
    std::string screenshot;
    std::string dataDir;
    // The cloud database: "sqlite:PATH" or the PATH of the embedded database file, or
    // "postgresql://..." for a school's server; empty: the embedded file in the data folder.
    std::string database;
    // Debug lines of the start-up, the data layer and the analytics loggers.
    bool debug = false;
    // A screen to show at once, by its type's name (for looking at screens during development).
    std::string screen;
    // A module to play at once, by its prefix ("P01_T01_M01"), as a throw-away student on a
    // temporary embedded database (for looking at levels during development).
    std::string playModule;
    // Unreadable arguments, each as a message for the user.
    std::vector<std::string> errors;

    static LaunchOptions Parse(int argc, char** argv);
    static std::string Usage(const std::string& program);
};

} // namespace Sprout
