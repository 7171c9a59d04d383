/*
 * Feeds argument lists to two option parsers and compares the fields and error texts they give
 * back. A template builds the argc and argv of a program start, so both parsers are entered the
 * same way. Parameterised suites pair short argument lists with the exact errors expected, and
 * single tests cover long valid lines in which options are repeated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scripts/Wiring/LaunchOptions.h"
#include "app/Tools/BackOfficeOptions.h"

namespace {

using Sprout::BackOfficeOptions;
using Sprout::LaunchOptions;
using Strings = std::vector<std::string>;

// The arguments as a program receives them, after its own name.
template <class Options>
Options Parse(Strings arguments)
{
    arguments.insert(arguments.begin(), "program");
    // The pointers lead into the strings of this by-value copy, so they are gathered only after
    // the insert, which may move the strings. They end with the function, so a result that is
    // compared later has to own its text.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return Options::Parse(static_cast<int>(argv.size()), argv.data());
}

// Errors are compared as a whole list, so their number and order count too.
struct ProblemCase {
    Strings arguments;
    Strings errors;
};

class LaunchOptionProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(LaunchOptionProblems, AreToldInTheProgramsWords)
{
    EXPECT_EQ(Parse<LaunchOptions>(GetParam().arguments).errors, GetParam().errors);
}

// An unknown option takes no value with it, so blue is reported as a second unknown option.
// Parsing goes on after an error: --colour is reported first, then the missing value of --frames.
// 2x shows that the whole text must be a number, not just its start.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LaunchOptionProblems,
    testing::Values(ProblemCase{{"--headless", "--frames", "3"}, {}},
                    ProblemCase{{"--screenshot"}, {"--screenshot needs a value"}},
                    ProblemCase{{"--colour", "blue"}, {"Unknown option: --colour", "Unknown option: blue"}},
                    ProblemCase{{"--frames", "0"}, {"--frames needs a whole number of frames, 1 or more"}},
                    ProblemCase{{"--frames", "2x"}, {"--frames needs a whole number of frames, 1 or more"}},
                    ProblemCase{{"--colour", "--frames"}, {"Unknown option: --colour", "--frames needs a value"}}));

TEST(LaunchOptionsTest, EveryOptionIsReadAndALaterValueWins)
{
    const LaunchOptions options =
        Parse<LaunchOptions>({"--headless", "--frames", "4", "--screenshot", "a.png", "--screenshot", "b.png", "--debug",
                              "--screen", "HomeState", "--play-module", "P01_T01_M01", "--database", "sqlite:x.db",
                              "--data-dir", "/tmp/d", "-h"});
    EXPECT_TRUE(options.errors.empty());
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.debug);
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.frames, 4);
    EXPECT_EQ(options.screenshot, "b.png");
    EXPECT_EQ(options.screen, "HomeState");
    EXPECT_EQ(options.playModule, "P01_T01_M01");
    EXPECT_EQ(options.database, "sqlite:x.db");
    EXPECT_EQ(options.dataDir, "/tmp/d");
}

TEST(BackOfficeOptionsTest, RepeatedStoreLinksAndPlatformsAddUp)
{
    const BackOfficeOptions options =
        Parse<BackOfficeOptions>({"--tool", "publish", "--store-url", "ios=https://a.example", "--store-url",
                                  "android=https://b.example", "--platforms", "ios,,web", "--platforms", "linux",
                                  "--build-no", "12", "--version-warning", "1", "--programs", ""});
    EXPECT_TRUE(options.errors.empty());
    EXPECT_EQ(options.tool, BackOfficeOptions::Tool::Publish);
    EXPECT_EQ(options.publication.StoreUrls.size(), 2u);
    EXPECT_EQ(options.publication.StoreUrls.at("android"), "https://b.example");
    // The pieces of ios,,web and linux are appended in order, and the empty piece between the two
    // commas is dropped.
    EXPECT_EQ(options.publication.Platforms, (Strings{"ios", "web", "linux"}));
    EXPECT_EQ(options.publication.BuildNo, 12);
    EXPECT_EQ(options.publication.VersionWarningType, 1);
    EXPECT_EQ(options.publication.Programs, "");
}

class BackOfficeOptionProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(BackOfficeOptionProblems, AreToldInTheProgramsWords)
{
    EXPECT_EQ(Parse<BackOfficeOptions>(GetParam().arguments).errors, GetParam().errors);
}

// An unknown tool leaves the choice open, so sweep gives two errors, its own first. --help alone
// lifts the demand for a tool. =x has a separator but no platform before it, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BackOfficeOptionProblems,
    testing::Values(ProblemCase{{"--tool", "report", "--codes", "AB2CD", "--names"}, {}},
                    ProblemCase{{}, {"Choose a tool with --tool"}},
                    ProblemCase{{"--help"}, {}},
                    ProblemCase{{"--tool", "sweep"},
                                {"Unknown tool: sweep (report, repair, export-report, reset-mail or publish)",
                                 "Choose a tool with --tool"}},
                    ProblemCase{{"--tool", "publish", "--build-no", "soon"}, {"--build-no needs a whole number, not soon"}},
                    ProblemCase{{"--tool", "publish", "--store-url", "=x"}, {"--store-url needs PLATFORM=URL, not =x"}},
                    ProblemCase{{"--tool", "report", "--smtp"}, {"--smtp needs a value"}}));

} // namespace
