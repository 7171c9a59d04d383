/*
 * Runs a mail server as a child process and reads what it saw from files in a shared folder. The
 * constructor blocks until the child prints a line with its port, or fails the test when none
 * comes. Messages and counts are read from disk afresh at each call, so a test sees only what the
 * server has written by then. Destruction closes the child's input, which tells it to end.
 */
#include "tests/support/TestMailServer.h"

#include <fstream>

#include <QProcess>

#include <gtest/gtest.h>

#include "tests/support/TestHttpServer.h"

namespace CloudTest {

TestMailServer::TestMailServer(const std::filesystem::path& folder, TestMailServerOptions options)
    : _folder(folder), _process(std::make_unique<QProcess>())
{
    std::filesystem::create_directories(_folder);
    QStringList arguments = {SPROUT_MAIL_TEST_SERVER,
                             "--folder",
                             QString::fromStdString(_folder.string()),
                             "--security",
                             QString::fromStdString(options.Security),
                             "--certificate",
                             QString::fromStdString(options.Certificate),
                             "--behaviour",
                             QString::fromStdString(options.Behaviour)};
    if (!options.User.empty())
        arguments << "--user" << QString::fromStdString(options.User) << "--password"
                  << QString::fromStdString(options.Password);
    if (!options.Mechanisms.empty())
        arguments << "--mechanisms" << QString::fromStdString(options.Mechanisms);
    // The server's own complaints go to the test's output; it ends when its input closes.
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process->start(SPROUT_SYSTEM_PYTHON, arguments);
    // The line may arrive in pieces, so output is gathered up to a newline. The minute limits each
    // wait, not the whole start; a child that exits early ends the loop too.
    QByteArray output;
    // Python and its TLS set-up can take many seconds to start on a busy machine.
    while (!output.contains('\n') && _process->waitForReadyRead(60000))
        output += _process->readAllStandardOutput();
    // "ready 2525" followed by a newline gives 2525; other output leaves the port at 0, which is
    // reported below.
    if (output.startsWith("ready "))
        _port = output.mid(6).trimmed().toInt();
    if (_port == 0)
        ADD_FAILURE() << "The test mail server did not start (" << SPROUT_SYSTEM_PYTHON
                      << " with aiosmtpd): " << output.toStdString();
}

TestMailServer::~TestMailServer()
{
    _process->closeWriteChannel();
    if (!_process->waitForFinished(3000))
        _process->kill();
    _process->waitForFinished(1000);
}

std::vector<nlohmann::json> TestMailServer::Received() const
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(_folder / "received"))
        for (const auto& entry : std::filesystem::directory_iterator(_folder / "received"))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
    // Directory iteration has no set order, so the file names decide the order of the messages.
    std::sort(files.begin(), files.end());
    std::vector<nlohmann::json> messages;
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions off, a malformed file becomes a discarded value and still takes its
        // place in the list.
        messages.push_back(nlohmann::json::parse(in, nullptr, false));
    }
    return messages;
}

int TestMailServer::Count(const std::string& log) const
{
    // A log that does not exist yet cannot be opened and counts as 0 lines.
    std::ifstream in(_folder / log);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

int TestMailServer::UnusedPort()
{
    const std::string url = Testing::TestHttpServer::UnreachableUrl();
    return std::stoi(url.substr(url.rfind(':') + 1));
}

} // namespace CloudTest
