/*
 * Starts the built application in a process of its own and checks what a user sees of it: exit
 * status, exit code, printed text and files left behind. Each test prepares arguments and an
 * environment, passes them to RunProgram and examines the ProgramRun it gets back. Tests that need
 * files use a temporary folder of their own, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/TemporaryDataFolder.h"

namespace {

// The application program run as a user runs it, in its own process.
struct ProgramRun {
    // The initial values stand for failure: a run that never finished cannot pass for a normal
    // exit or match an expected code of 0, 1 or 2.
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(SPROUT_PROGRAM), arguments);
    ProgramRun run;
    // This is false after 60 seconds, and also when the program could not be started at all;
    // either way the caller gets the failure values. A process still running is killed when the
    // QProcess is destroyed.
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus();
    // Qt gives the exit code a meaning only after a normal exit, so tests that check for an
    // orderly end compare the status as well.
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment WithoutDisplay()
{
    // Begins with the full environment, because the program may still need the rest of it, such as
    // library paths. QT_QPA_PLATFORM goes too: a value like "offscreen" on the test machine would
    // let Qt start without a display and hide the case under test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromUtf8(name));
    return environment;
}

TEST(SproutProgram, WithoutADisplayItSaysSoInOneLineAndExits)
{
    Testing::TemporaryDataFolder data;
    struct Case {
        const char* name;
        const char* display;
    };
    for (const Case& c : {Case{"no display named", nullptr}, Case{"a display nobody serves", ":73"}}) {
        QProcessEnvironment environment = WithoutDisplay();
        // Null leaves DISPLAY unset, while ":73" sets it to a server that should not answer.
        // Checking only that the variable exists would therefore not be enough to pass both cases.
        if (c.display)
            environment.insert("DISPLAY", QString::fromUtf8(c.display));
        const ProgramRun run = RunProgram({"--data-dir", QString::fromStdString(data.Path())}, environment);
        EXPECT_EQ(run.status, QProcess::NormalExit) << c.name << ": no abort";
        EXPECT_EQ(run.code, 1) << c.name;
        // Without trimming, the final line break would yield a second, empty element: "text\n"
        // splits into two. Empty output still counts as one line, which is why the text is checked
        // too.
        const QStringList lines = run.err.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 1) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(lines.front().contains("--headless")) << c.name << ": " << run.err.toStdString();
    }
}

TEST(SproutProgram, HeadlessItNeedsNoDisplay)
{
    Testing::TemporaryDataFolder data;
    const ProgramRun run = RunProgram({"--headless", "--frames", "2", "--data-dir", QString::fromStdString(data.Path())},
                               WithoutDisplay());
    // A hang shows here as well, since RunProgram then reports CrashExit and -1.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
}

// The server's and the mail's libraries (and the TLS, Kerberos and LDAP ones under them) open at
// their first call: a start loads none of them.
TEST(SproutProgram, StartsWithoutLoadingTheServerOrMailLibraries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1"); // the loader lists what it loads, then stops
    // The loader stops before the program's main, so the argument has no effect and the output is
    // the loader's list. Libraries opened later at run time are not in that list.
    const ProgramRun run = RunProgram({"--version"}, environment);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Proves that the list was really printed; with empty output, the checks for absent libraries
    // below would all pass without testing anything.
    ASSERT_TRUE(run.out.contains("libQt6Core")) << run.out.toStdString();
    // The names carry no version, so "libssl.so" also matches an entry such as "libssl.so.3".
    for (const char* library : {"libpq.so", "libcurl.so", "libssl.so", "libgnutls.so"})
        EXPECT_FALSE(run.out.contains(QString::fromUtf8(library))) << library << " in\n" << run.out.toStdString();
}

TEST(SproutProgram, HelpDescribesTheDatabaseAndDebugOptionsAndNamesTheDefaultDataFolder)
{
    Testing::TemporaryDataFolder data;
    const QString home = QString::fromStdString(data.Path() + "/share");
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert("XDG_DATA_HOME", home);
    const ProgramRun run = RunProgram({"--help"}, environment);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.contains("--database STORE"));
    EXPECT_TRUE(run.out.contains("postgresql://"));
    EXPECT_TRUE(run.out.contains("--debug"));
    // The line break in the expected text makes the path end its line, so a longer folder name
    // that merely begins with "sprout" does not match.
    EXPECT_TRUE(run.out.contains(home + "/sprout\n")) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(home + "/sprout")) << "the help creates no folder";
}

TEST(SproutProgram, ADatabaseItCannotOpenIsSaidAndEndsTheRun)
{
    Testing::TemporaryDataFolder data;
    const ProgramRun run = RunProgram({"--headless", "--frames", "2", "--data-dir", QString::fromStdString(data.Path()),
                                       "--database", "mysql://school.example/sprout"},
                                      WithoutDisplay());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    // The code differs from the 1 of a missing display, so a caller can tell the two failures
    // apart.
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains("The database could not be opened: Unknown kind of database: mysql"))
        << run.err.toStdString();
}

TEST(SproutProgram, AModuleIsPlayedOnADatabaseOfItsOwn)
{
    Testing::TemporaryDataFolder data;
    const QString picture = QString::fromStdString(data.Path() + "/module.png");
    const ProgramRun run = RunProgram({"--headless", "--frames", "20", "--data-dir", QString::fromStdString(data.Path()),
                                       "--play-module", "P01_T01_M01", "--screenshot", picture},
                                      WithoutDisplay());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(data.Path() + "/cloud.db")));

    // Uses the same data folder again, with a module number that must be refused with a message
    // instead of being played.
    const ProgramRun unknown = RunProgram({"--headless", "--frames", "2", "--data-dir", QString::fromStdString(data.Path()),
                                           "--play-module", "P09_T01_M01"},
                                          WithoutDisplay());
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains("The catalogue has no module P09_T01_M01")) << unknown.err.toStdString();
}

} // namespace
