#include "app/Tools/BackOfficeOptions.h"

#include <optional>

#include "engine/Platform/DataFolder.h"

namespace Sprout {

BackOfficeOptions BackOfficeOptions::Parse(int argc, char** argv)
{
    BackOfficeOptions options;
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
        } else if (argument == "--tool") {
            if (auto text = value("--tool")) {
                if (*text == "report")
                    options.tool = Tool::Report;
                else if (*text == "repair")
                    options.tool = Tool::Repair;
                else if (*text == "export-report")
                    options.tool = Tool::ExportReport;
                else if (*text == "reset-mail")
                    options.tool = Tool::ResetMail;
                else
                    options.errors.push_back("Unknown tool: " + *text +
                                             " (report, repair, export-report or reset-mail)");
            }
        } else if (argument == "--database") {
            if (auto text = value("--database"))
                options.database = *text;
        } else if (argument == "--data-dir") {
            if (auto text = value("--data-dir"))
                options.dataDir = *text;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--screenshot") {
            if (auto text = value("--screenshot"))
                options.screenshot = *text;
        } else if (argument == "--codes") {
            if (auto text = value("--codes"))
                options.codes = *text;
        } else if (argument == "--names") {
            options.names = true;
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--export") {
            if (auto text = value("--export"))
                options.exportFile = *text;
        } else if (argument == "--smtp") {
            if (auto text = value("--smtp"))
                options.smtp = *text;
        } else if (argument == "--mail-from") {
            if (auto text = value("--mail-from"))
                options.mailFrom = *text;
        } else if (argument == "--teachers") {
            if (auto text = value("--teachers"))
                options.teachersFile = *text;
        } else {
            options.errors.push_back("Unknown option: " + argument);
        }
    }
    if (!options.help) {
        if (options.tool == Tool::None)
            options.errors.push_back("Choose a tool with --tool");
        if (options.tool == Tool::ExportReport && (options.exportFile.empty() || options.teachersFile.empty()))
            options.errors.push_back("export-report needs --export FILE and --teachers FILE");
        if (options.tool == Tool::ResetMail && options.database.find("://") == std::string::npos)
            options.errors.push_back("reset-mail needs a school's server: --database postgresql://ADMIN:PASSWORD@HOST/DATABASE");
    }
    return options;
}

std::string BackOfficeOptions::Usage(const std::string& program)
{
    return "Usage: " + program + " --tool TOOL [options]\n"
           "Back-office tools over the school database.\n"
           "\n"
           "Tools:\n"
           "  report           progress of every student, one line each, written to\n"
           "                   DATA-DIR/reports/report_yyyyMMdd_HHmm.txt\n"
           "                   (--codes, --names; in a window: type the codes, press Report)\n"
           "  repair           sets a missing \"completion_count\" to 1 in module01 of theme01 of\n"
           "                   programme07 for every student who answered its first level\n"
           "  export-report    from JSON exports: one line per student who answered that module,\n"
           "                   written to DATA-DIR/report.txt\n"
           "  reset-mail       the server's mail job: mails the password-reset codes that the\n"
           "                   server queues, until stopped (as the database's administrator)\n"
           "\n"
           "Options:\n"
           "  --database STORE the store: an embedded database FILE (default: cloud.db in the\n"
           "                   data folder; sqlite:FILE says the same) or a school's server as\n"
           "                   its administrator, postgresql://sprout_admin:PASSWORD@HOST/DATABASE\n"
           "  --codes A,B      report: only these classroom codes (any case; blanks ignored)\n"
           "  --names          report: add each student's name and surname\n"
           "  --export FILE    export-report: the database export (JSON)\n"
           "  --teachers FILE  export-report: the teachers export (JSON)\n"
           "  --smtp HOST[:P]  reset-mail: the mail server (STARTTLS, port 587 unless given;\n"
           "                   sign-in from SPROUT_SMTP_USER and SPROUT_SMTP_PASSWORD); without\n"
           "                   it the mail waits in DATA-DIR/outbox\n"
           "  --mail-from A    reset-mail: the sender's address\n"
           "  --data-dir DIR   where the reports are written (settings, files); default:\n"
           "                   " + Engine::DataFolder::DefaultPath() + "\n"
           "  --headless       run the tool at once without a window and exit when it ends\n"
           "                   (status 0 when done, 1 when a read or a write failed)\n"
           "  --screenshot F   with --headless: write the tool's screen to a PNG at the end\n"
           "  --debug          progress lines of every read\n"
           "  --help           show this help\n";
}

} // namespace Sprout
