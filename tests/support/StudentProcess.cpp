/*
 * Drives a child process over its standard streams: the constructor starts it on the database,
 * Write sends one line and blocks for one line back, and the destructor closes the input and waits
 * for the exit.
 */
#include "tests/support/StudentProcess.h"

#include <QProcess>
#include <QStringList>

namespace Testing {

struct StudentProcess::Process {
    QProcess process;
};

StudentProcess::StudentProcess(const std::string& databasePath, const std::string& loopPath, const std::string& loopField)
    : _process(std::make_unique<Process>())
{
    QStringList arguments{QString::fromStdString(databasePath)};
    if (!loopPath.empty())
        arguments << "loop" << QString::fromStdString(loopPath) << QString::fromStdString(loopField);
    // Errors go straight to the test's own error output, which keeps them out of the stream where
    // Write looks for its answer.
    _process->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process->process.start(QString::fromUtf8(SPROUT_STUDENT_CLIENT), arguments);
    _process->process.waitForStarted(10000);
}

StudentProcess::~StudentProcess()
{
    // Closing its input ends the process after its last write.
    _process->process.closeWriteChannel();
    if (!_process->process.waitForFinished(10000))
        _process->process.kill();
}

bool StudentProcess::IsRunning() const
{
    return _process->process.state() == QProcess::Running;
}

std::string StudentProcess::Write(const std::string& path, const std::string& field, const std::string& value)
{
    QProcess& process = _process->process;
    process.write(QString::fromStdString(path + " " + field + " " + value + "\n").toUtf8());
    // An answer may arrive in parts, so this waits for a whole line; the ten seconds start anew
    // with each part.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return "no answer from the student process";
    }
    return QString::fromUtf8(process.readLine()).trimmed().toStdString();
}

} // namespace Testing
