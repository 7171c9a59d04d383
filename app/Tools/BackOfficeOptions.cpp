#include "app/Tools/BackOfficeOptions.h"

#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "app/Scripts/Wiring/CommandLine.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

BackOfficeOptions BackOfficeOptions::Parse(int argc, char** argv)
{
    BackOfficeOptions options;
    CommandLine line;
    line.Flag("-h,--help", options.help);
    line.Value("--tool", [&options](const std::string& text) -> std::string {
        static const std::pair<const char*, Tool> tools[] = {{"report", Tool::Report},
                                                            {"repair", Tool::Repair},
                                                            {"export-report", Tool::ExportReport},
                                                            {"reset-mail", Tool::ResetMail},
                                                            {"publish", Tool::Publish}};
        for (const auto& [name, tool] : tools) {
            if (text == name) {
                options.tool = tool;
                return {};
            }
        }
        return "Unknown tool: " + text + " (report, repair, export-report, reset-mail or publish)";
    });
    line.Value("--database", options.database);
    line.Value("--data-dir", options.dataDir);
    line.Flag("--headless", options.headless);
    line.Value("--screenshot", options.screenshot);
    line.Value("--codes", options.codes);
    line.Flag("--names", options.names);
    line.Flag("--debug", options.debug);
    line.Value("--export", options.exportFile);
    line.Value("--smtp", options.smtp);
    line.Value("--mail-from", options.mailFrom);
    line.Value("--teachers", options.teachersFile);
    line.Value("--programs", [&options](const std::string& text) -> std::string {
        options.publication.Programs = text;
        return {};
    });
    auto wholeNumber = [](const char* name, std::function<void(int)> keep) {
        return [name, keep = std::move(keep)](const std::string& text) -> std::string {
            // The numbers published are never below 0.
            const std::optional<int> read = CommandLine::WholeNumber(text);
            if (!read || *read < 0)
                return std::string(name) + " needs a whole number, not " + text;
            keep(*read);
            return {};
        };
    };
    line.Value("--build-no", wholeNumber("--build-no", [&options](int number) { options.publication.BuildNo = number; }));
    line.Value("--version-warning",
               wholeNumber("--version-warning", [&options](int number) { options.publication.VersionWarningType = number; }));
    line.EachValue("--platforms", [&options](const std::string& text) -> std::string {
        std::stringstream names(text);
        for (std::string name; std::getline(names, name, ',');)
            if (!name.empty())
                options.publication.Platforms.push_back(name);
        return {};
    });
    line.EachValue("--store-url", [&options](const std::string& text) -> std::string {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            return "--store-url needs PLATFORM=URL, not " + text;
        options.publication.StoreUrls[text.substr(0, equals)] = text.substr(equals + 1);
        return {};
    });
    line.Flag("--unless-published", options.publication.UnlessPublished);
    options.errors = line.Parse(argc, argv);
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
           "  publish          writes the application data that every device reads at start-up,\n"
           "                   one document per platform: the enabled programmes, the version\n"
           "                   check and the store link (--programs, --build-no,\n"
           "                   --version-warning, --store-url, --platforms, --unless-published)\n"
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
           "  --programs P,Q   publish: the enabled programmes' prefixes (default: every programme\n"
           "                   of the shipped catalogue; \"\" enables none)\n"
           "  --build-no N     publish: the newest build, which older ones are warned of\n"
           "                   (default: this build's number)\n"
           "  --version-warning W  publish: 0 no popup (default), 1 an update is offered, 2 or\n"
           "                   more an update is required\n"
           "  --store-url PLATFORM=URL  publish: that platform's store link, an https address\n"
           "                   (needed with a warning); it publishes that platform too\n"
           "  --platforms A,B  publish: the platforms to publish for (default: this one, or those\n"
           "                   of the store links)\n"
           "  --unless-published  publish: leave a platform's document that exists as it is\n"
           "  --data-dir DIR   where the reports are written (settings, files); default:\n"
           "                   " + Engine::DataFolder::DefaultPath() + "\n"
           "  --headless       run the tool at once without a window and exit when it ends\n"
           "                   (status 0 when done, 1 when a read or a write failed or the\n"
           "                   publication was refused)\n"
           "  --screenshot F   with --headless: write the tool's screen to a PNG at the end\n"
           "  --debug          progress lines of every read\n"
           "  --help           show this help\n";
}

} // namespace Sprout
