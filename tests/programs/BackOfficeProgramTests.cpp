#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramRun.h"

namespace {

TEST(BackOfficeProgram, HelpExplainsEachToolAndAMissingChoiceIsRefused)
{
    struct Case {
        std::vector<std::string> arguments;
        int code;
        const char* says;
    };
    for (const Case& c : {Case{{"--help"}, 0, "export-report"}, Case{{}, 2, "Choose a tool with --tool"},
                          Case{{"--tool", "export-report"}, 2, "needs --export FILE and --teachers FILE"},
                          Case{{"--tool", "sweep"}, 2, "Unknown tool: sweep"}}) {
        const Testing::ProgramRun run = Testing::RunProgram(SPROUT_BACKOFFICE_PROGRAM, c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("--tool TOOL"), std::string::npos) << "the usage follows";
    }
}

} // namespace
