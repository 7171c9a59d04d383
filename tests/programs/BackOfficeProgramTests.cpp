#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QProcess>
#include <QStringList>

#include "cloud/Database/Database.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestStore.h"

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
                          Case{{"--tool", "sweep"}, 2, "Unknown tool: sweep"},
                          Case{{"--tool", "reset-mail", "--database", "sqlite:/tmp/x.db"}, 2,
                               "reset-mail needs a school's server"}}) {
        const Testing::ProgramRun run = Testing::RunProgram(SPROUT_BACKOFFICE_PROGRAM, c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, c.code) << c.says;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("--tool TOOL"), std::string::npos) << "the usage follows";
    }
}

TEST(BackOfficeProgram, TheReportReadsEveryClassroomOfASchoolServerAsItsAdministrator)
{
    CloudTest::TestStore store(CloudTest::StoreKind::Postgres);
    if (!store.SkipReason().empty())
        GTEST_SKIP() << store.SkipReason();
    ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    {
        Cloud::Database school(store.Backend());
        const std::vector<std::pair<std::string, Cloud::Map>> documents = {
            {"teachers/t1", {{"id", "t1"}, {"email", "Rivera@ecole.fr"}}},
            {"classrooms/ABCDE", {{"id", "ABCDE"}, {"teacher_id", "t1"}}},
            {"classrooms/ABCDE/students/a", {{"name", "Zoé"}, {"code", "Z1"}, {"points", 3}}},
        };
        for (const auto& [path, fields] : documents) {
            Cloud::Task<> written = Testing::DocumentAt(school, path).Set(fields);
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
    for (const auto& entry : std::filesystem::directory_iterator(data / "reports")) {
        std::ifstream in(entry.path());
        report.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(report.rfind("rivera@ecole.fr - ABCDE - Z1 [Point:3]", 0), 0u) << report;
}

TEST(BackOfficeProgram, TheResetMailJobMailsTheCodesTheServerQueuesUntilStopped)
{
    CloudTest::TestStore store(CloudTest::StoreKind::Postgres);
    if (!store.SkipReason().empty())
        GTEST_SKIP() << store.SkipReason();
    ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    store.DeviceConnectionString(); // installs the Sprout data
    // An account, and a reset that a device asked for.
    ASSERT_EQ(store.RunServerSql("SELECT * FROM sprout.sign_up('ada@school.example', 'Ada@School.example', 'uidAda',"
                                 " 'SCRAM-SHA-256$4096:c2FsdA==$c3RvcmVk:c2VydmVy');"
                                 " SELECT sprout.request_password_reset('ada@school.example')"),
              "");

    const std::filesystem::path data = store.Folder().Path();
    QProcess job;
    job.start(SPROUT_BACKOFFICE_PROGRAM, {"--tool", "reset-mail", "--database", QString::fromStdString(store.ConnectionString()),
                                          "--data-dir", QString::fromStdString(data.string())});
    ASSERT_TRUE(job.waitForStarted());
    std::filesystem::path mailed;
    for (int wait = 0; wait < 300 && mailed.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
    EXPECT_EQ(store.QueryServer("SELECT count(*) FROM sprout.reset_mail"), "0");

    job.terminate();
    ASSERT_TRUE(job.waitForFinished(10000));
    EXPECT_EQ(job.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(job.exitCode(), 0) << job.readAllStandardError().toStdString();
}

} // namespace
