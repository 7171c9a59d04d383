#include "tests/support/ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace Testing {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const Environment& extra)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : extra)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), list);
    ProgramRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.finished = true;
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace Testing
