#pragma once

#include <string>
#include <vector>

#include "app/Tools/AppDataPublisher.h"

namespace Sprout {

// What the command line asks of a run of the back-office program.
struct BackOfficeOptions {
    enum class Tool { None, Report, Repair, ExportReport, ResetMail, Publish };

    bool help = false;
    Tool tool = Tool::None;
    // The store the live tools read (and the repair writes), as the application takes it.
    std::string database;
    std::string dataDir;
    // Without a window: the tool runs at once with the options below and the program ends with it.
    bool headless = false;
    std::string screenshot;
    // The report's classroom filter, comma-separated, and whether lines carry the student's name.
    std::string codes;
    bool names = false;
    bool debug = false;
    // The reset mail job's mail server ("HOST[:PORT]", none: the mail waits in the outbox) and
    // sender; the server's sign-in comes from the environment, never the command line.
    std::string smtp;
    std::string mailFrom;
    // The offline report's two export files.
    std::string exportFile;
    std::string teachersFile;
    // What the publishing tool writes.
    AppDataPublisher::Publication publication;
    std::vector<std::string> errors;

    static BackOfficeOptions Parse(int argc, char** argv);
    static std::string Usage(const std::string& program);
};

} // namespace Sprout
