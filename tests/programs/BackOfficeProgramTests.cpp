/*
 * Runs the back-office program as a separate process and judges it by its exit code, its output
 * and what it leaves in the store or its data folder. The tests and the program meet only through
 * that store: a test seeds or reads it on its own connection, while the program gets a connection
 * string as an argument. The command-line checks need no store, the report and reset-mail tests
 * need a PostgreSQL server, and the publishing tests are parameterised by store kind. Tests that
 * use a store skip when it gives a reason to, and fail when it reports a failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QProcess>
#include <QStringList>

#include "cloud/Database/Database.h"
#include "engine/Platform/Device.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/TestStore.h"

namespace {

// Code 2 marks a command line that cannot be accepted and 0 a request for help. The publishing
// tests below expect 1 for options that are well formed but refused for what they say.
TEST(BackOfficeProgram, HelpExplainsEachToolAndAMissingChoiceIsRefused)
{
    struct Case {
        std::vector<std::string> arguments;
        int code;
        const char* says;
    };
    for (const Case& c : {Case{{"--help"}, 0, "export-report"}, Case{{}, 2, "Choose a tool with --tool"},
                          Case{{"--tool", "export-report"}, 2, "needs --export FILE and --teachers FILE"},
                          Case{{"--tool", "sweep"}, 2, "Unknown tool: sweep"},
                          Case{{"--tool", "reset-mail", "--database", "sqlite:/tmp/x.db"}, 2,
                               "reset-mail needs a school's server"},
                          Case{{"--tool", "publish", "--build-no", "soon"}, 2, "--build-no needs a whole number"},
                          Case{{"--tool", "publish", "--store-url", "https://store.example"}, 2, "--store-url needs PLATFORM=URL"}}) {
        const Testing::ProgramRun run = Testing::RunProgram(SPROUT_BACKOFFICE_PROGRAM, c.arguments);
        // Checked before the exit code, which says nothing about a program that did not finish.
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, c.code) << c.says;
        // Joins both streams, so the check does not depend on whether a text goes to the output or
        // the error stream.
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("--tool TOOL"), std::string::npos) << "the usage follows";
    }
}

TEST(BackOfficeProgram, TheReportReadsEveryClassroomOfASchoolServerAsItsAdministrator)
{
    CloudTest::TestStore store(CloudTest::StoreKind::Postgres);
    // The skip comes first, so a machine that cannot offer this store skips the test; only after
    // that is a setup failure an error.
    if (!store.SkipReason().empty())
        GTEST_SKIP() << store.SkipReason();
    ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    {
        // The inner block ends this connection's use before the program starts to read.
        Cloud::Database school(store.Backend());
        const std::vector<std::pair<std::string, Cloud::Map>> documents = {
            {"teachers/t1", {{"id", "t1"}, {"email", "Rivera@ecole.fr"}}},
            {"classrooms/ABCDE", {{"id", "ABCDE"}, {"teacher_id", "t1"}}},
            {"classrooms/ABCDE/students/a", {{"name", "Zoé"}, {"code", "Z1"}, {"points", 3}}},
        };
        for (const auto& [path, fields] : documents) {
            Cloud::Task<> written = Testing::DocumentAt(school, path).Set(fields);
            // Waiting only shows that the write ended; the next check shows that it succeeded.
            // Each document is finished before the next, so the program finds them all.
            ASSERT_TRUE(CloudTest::WaitFor(written));
            ASSERT_TRUE(written.IsCompleted()) << written.Error();
        }
    }
    CloudTest::DrainFrames();
    const std::filesystem::path data = store.Folder().Path() / "backoffice";
    const Testing::ProgramRun run = Testing::RunProgram(
        SPROUT_BACKOFFICE_PROGRAM,
        {"--tool", "report", "--headless", "--database", store.ConnectionString(), "--data-dir", data.string()});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.code, 0) << run.err;
    std::string report;
    // Takes the text of the file found in the folder. Without a report the text stays empty or the
    // missing folder throws, and the test fails either way.
    for (const auto& entry : std::filesystem::directory_iterator(data / "reports")) {
        std::ifstream in(entry.path());
        report.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A search from position 0 that returns 0 means "starts with". The line shows the teacher's
    // address in lower case although it was seeded with a capital, then the class, then the
    // student's code and points: Z1 and 3 give "Z1 [Point:3]".
    EXPECT_EQ(report.rfind("rivera@ecole.fr - ABCDE - Z1 [Point:3]", 0), 0u) << report;
}

TEST(BackOfficeProgram, TheResetMailJobMailsTheCodesTheServerQueuesUntilStopped)
{
    CloudTest::TestStore store(CloudTest::StoreKind::Postgres);
    if (!store.SkipReason().empty())
        GTEST_SKIP() << store.SkipReason();
    ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    store.DeviceConnectionString(); // installs the Sprout data
    // An account, and a reset that a device asked for, each attempt noted first on its own.
    ASSERT_EQ(store.RunServerSql("SELECT sprout.note_attempt('sign_up', 'ada@school.example')"), "");
    // The address is given twice, in lower case and as the user typed it; the mail is later
    // expected to go to the typed form. The last argument is a SCRAM-SHA-256 verifier, not a
    // password.
    ASSERT_EQ(store.RunServerSql("SELECT * FROM sprout.sign_up('ada@school.example', 'Ada@School.example',"
                                 " 'SCRAM-SHA-256$4096:c2FsdA==$c3RvcmVk:c2VydmVy')"),
              "");
    ASSERT_EQ(store.RunServerSql("SELECT sprout.note_attempt('reset', 'ada@school.example')"), "");
    ASSERT_EQ(store.RunServerSql("SELECT sprout.request_password_reset('ada@school.example')"), "");

    const std::filesystem::path data = store.Folder().Path();
    // Started directly and not through RunProgram, because this job runs until it is stopped and
    // the test has to watch its effects meanwhile. If a check ends the test early, the QProcess
    // destructor kills the job.
    QProcess job;
    job.start(SPROUT_BACKOFFICE_PROGRAM, {"--tool", "reset-mail", "--database", QString::fromStdString(store.ConnectionString()),
                                          "--data-dir", QString::fromStdString(data.string())});
    ASSERT_TRUE(job.waitForStarted());
    std::filesystem::path mailed;
    // Waits at most 300 times 100 ms, about 30 seconds, and stops as soon as a mail is found.
    for (int wait = 0; wait < 300 && mailed.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The outbox may not exist before the first mail, and iterating over a missing folder
        // would throw.
        if (std::filesystem::exists(data / "outbox"))
            for (const auto& entry : std::filesystem::directory_iterator(data / "outbox"))
                if (entry.path().extension() == ".eml")
                    mailed = entry.path();
    }
    ASSERT_FALSE(mailed.empty()) << job.readAllStandardError().toStdString();
    std::ifstream in(mailed);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("To: Ada@School.example"), std::string::npos) << text;
    EXPECT_NE(text.find("Your reset code: "), std::string::npos) << text;
    // The code leaves the queue once its mail is kept.
    std::string queued = "1";
    // The count starts as "1" so that the server is asked at least once. The row may go a moment
    // after the mail file appears, hence the polling and not a single query.
    for (int wait = 0; wait < 300 && queued != "0"; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queued = store.QueryServer("SELECT count(*) FROM sprout.reset_mail");
    }
    EXPECT_EQ(queued, "0");

    // Asks the job to stop and does not kill it. A normal exit with code 0 within 10 seconds shows
    // that it ended by itself and was not cut off.
    job.terminate();
    ASSERT_TRUE(job.waitForFinished(10000));
    EXPECT_EQ(job.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(job.exitCode(), 0) << job.readAllStandardError().toStdString();
}

// The publishing tool run on a store as its operator runs it, and the documents read back.
class PublishingTool : public ::testing::TestWithParam<CloudTest::StoreKind> {
protected:
    // Skipping or failing here keeps the test body from running, so the tests below can take a
    // working store for granted.
    void SetUp() override
    {
        if (!store.SkipReason().empty())
            GTEST_SKIP() << store.SkipReason();
        ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    }
    // Takes the arguments by value in order to put the common ones in front: tool, database and
    // data folder come first, then what the test passes. The database is named by a file path for
    // SQLite and by the connection string otherwise.
    Testing::ProgramRun Publish(std::vector<std::string> arguments)
    {
        const std::string database =
            store.Kind() == CloudTest::StoreKind::Sqlite ? "sqlite:" + store.SqlitePath() : store.ConnectionString();
        arguments.insert(arguments.begin(), {"--tool", "publish", "--headless", "--database", database, "--data-dir",
                                             store.Folder().File("backoffice")});
        return Testing::RunProgram(SPROUT_BACKOFFICE_PROGRAM, arguments);
    }
    // The document of a platform as the store holds it; empty when it is absent.
    Cloud::Map Published(const std::string& platform)
    {
        Cloud::Database school(store.Backend());
        auto read = Testing::DocumentAt(school, "appData/" + platform).Get();
        // An EXPECT and not an ASSERT, since an ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_TRUE(CloudTest::WaitFor(read));
        return read.IsCompleted() && read.Result().Exists() ? read.Result().Fields() : Cloud::Map{};
    }
    // Reads the number from the content folder, so the expected values follow each new build
    // without an edit here.
    static std::int64_t ThisBuild()
    {
        std::ifstream in(std::string(SPROUT_CONTENT_DIR) + "/buildInfo.txt");
        std::int64_t number = 0;
        in >> number;
        return number;
    }

    CloudTest::TestStore store{GetParam()};
    const std::string here = Engine::Device::PlatformName();
};

// The three runs share one store and build on each other: the second replaces what the first
// published, and the third must leave the second's document alone. Their order cannot be changed.
TEST_P(PublishingTool, PublishesTheShippedProgrammesForThisPlatformThenWhatTheOperatorNames)
{
    // By default: every programme of the catalogue, this build, no warning, for this platform.
    Testing::ProgramRun run = Publish({});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Published appData/" + here), std::string::npos) << run.out;
    Cloud::Map fields = Published(here);
    // Guards the at() calls below, which would throw on an absent field.
    ASSERT_TRUE(fields.count("programs")) << "published";
    EXPECT_EQ(fields.at("programs").AsString()->rfind("P01", 0), 0u) << *fields.at("programs").AsString();
    EXPECT_EQ(fields.at("buildNo"), Cloud::Value(ThisBuild()));
    EXPECT_EQ(fields.at("versionWarningType"), Cloud::Value(0));
    EXPECT_FALSE(fields.count("storeUrl"));

    // A newer build required, with each platform's store.
    run = Publish({"--programs", "P01", "--build-no", std::to_string(ThisBuild() + 1), "--version-warning", "2",
                   "--store-url", "Android=https://play.example/sprout", "--store-url", here + "=https://apps.example/sprout"});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    // Compared as a whole map, so a field too many fails as well. The build number is one above
    // this build, which makes it a newer one.
    const Cloud::Map required{{"programs", Cloud::Value("P01")},
                              {"buildNo", Cloud::Value(ThisBuild() + 1)},
                              {"versionWarningType", Cloud::Value(2)},
                              {"storeUrl", Cloud::Value("https://apps.example/sprout")}};
    EXPECT_EQ(Published(here), required);
    // One run writes a document for each platform, each with its own link and not the other's.
    EXPECT_EQ(Published("Android").at("storeUrl"), Cloud::Value("https://play.example/sprout"));

    // What is published already stays, when asked so; the other platforms are published.
    run = Publish({"--programs", "", "--platforms", here + ",iOS", "--unless-published"});
    // This run names two platforms and an empty programme list. The one already published keeps
    // its "P01", while iOS gets an empty list; leaving a document alone still counts as success,
    // so the code is 0.
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("appData/" + here + " is published already"), std::string::npos) << run.out;
    EXPECT_EQ(Published(here), required);
    EXPECT_EQ(Published("iOS").at("programs"), Cloud::Value("")) << "no programme enabled";
}

TEST_P(PublishingTool, RefusesWhatWouldMisleadADeviceAndWritesNothing)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    // "P0" is only the beginning of a real code, so codes must match whole. The two link cases
    // show that both plain http and a script are refused, and the last that a warning cannot be
    // published without a link for this platform.
    const Case cases[] = {
        {{"--programs", "P01,P99"}, "Unknown programme \"P99\""},
        {{"--programs", "P0"}, "Unknown programme \"P0\""},
        {{"--store-url", here + "=http://apps.example/sprout"}, "is not an https address"},
        {{"--store-url", here + "=javascript:alert(1)"}, "is not an https address"},
        {{"--version-warning", "1"}, "A version warning needs the store link of " + here},
    };
    for (const Case& c : cases) {
        const Testing::ProgramRun run = Publish(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, 1) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The store lasts through the loop, so a document written by any earlier case would show
        // here too.
        EXPECT_TRUE(Published(here).empty()) << c.says;
    }
}

// Supplies the store kinds; a TEST_P body runs only for the values its fixture is instantiated
// with.
INSTANTIATE_STORE_TESTS(PublishingTool);

} // namespace
