#include "cloud/Mail/SmtpSender.h"

#include <cstdlib>

#include <QByteArray>
#include <QSslSocket>

#include "cloud/Mail/MailComposer.h"

namespace Cloud {

namespace {

class Conversation {
public:
    explicit Conversation(const MailSettings& settings) : _settings(settings) {}

    Outcome<void> Run(const std::string& recipient, const std::string& text)
    {
        const int timeout = static_cast<int>(_settings.Timeout.count());
        const QString host = QString::fromStdString(_settings.SmtpHost);
        const auto port = static_cast<quint16>(_settings.SmtpPort);
        const bool tls = _settings.Security != SmtpSecurity::None;
        if (tls && !QSslSocket::supportsSsl())
            return Failure("TLS is not available on this system");

        if (_settings.Security == SmtpSecurity::Tls) {
            _socket.connectToHostEncrypted(host, port);
            if (!_socket.waitForEncrypted(timeout))
                return Failure("Cannot open an encrypted connection: " + _socket.errorString().toStdString());
        } else {
            _socket.connectToHost(host, port);
            if (!_socket.waitForConnected(timeout))
                return Failure("Cannot connect: " + _socket.errorString().toStdString());
        }
        if (!Expect(220) || !Command("EHLO localhost", 250))
            return Failure(_error);
        if (_settings.Security == SmtpSecurity::StartTls) {
            if (!Command("STARTTLS", 220))
                return Failure(_error);
            _socket.startClientEncryption();
            if (!_socket.waitForEncrypted(timeout))
                return Failure("Cannot encrypt the connection: " + _socket.errorString().toStdString());
            if (!Command("EHLO localhost", 250))
                return Failure(_error);
        }
        if (!_settings.SmtpUser.empty()) {
            const QByteArray credentials = QByteArray("\0", 1) + QByteArray::fromStdString(_settings.SmtpUser) +
                                           QByteArray("\0", 1) + QByteArray::fromStdString(_settings.SmtpPassword);
            // The reply, not the command, goes into any error: the command holds the password.
            if (!Command("AUTH PLAIN " + credentials.toBase64().toStdString(), 235, "AUTH PLAIN"))
                return Failure(_error);
        }
        if (!Command("MAIL FROM:<" + MailComposer::BareAddress(_settings.From) + ">", 250) ||
            !Command("RCPT TO:<" + MailComposer::BareAddress(recipient) + ">", 250, {}, 251) || !Command("DATA", 354))
            return Failure(_error);
        if (!Write(DotStuffed(text) + ".\r\n") || !Expect(250))
            return Failure(_error);
        Command("QUIT", 221);
        _socket.disconnectFromHost();
        return Outcome<void>::Success();
    }

private:
    Outcome<void> Failure(const std::string& error)
    {
        _socket.abort();
        return Outcome<void>::Failure("The mail server " + _settings.SmtpHost + " refused the message: " + error);
    }

    // A line starting with a dot would end the message early: SMTP doubles it.
    static std::string DotStuffed(const std::string& text)
    {
        std::string out;
        out.reserve(text.size() + 16);
        bool lineStart = true;
        for (char c : text) {
            if (lineStart && c == '.')
                out += '.';
            out += c;
            lineStart = c == '\n';
        }
        return out;
    }

    bool Write(const std::string& data)
    {
        _socket.write(data.data(), static_cast<qint64>(data.size()));
        while (_socket.bytesToWrite() > 0) {
            if (!_socket.waitForBytesWritten(static_cast<int>(_settings.Timeout.count()))) {
                _error = "Cannot write: " + _socket.errorString().toStdString();
                return false;
            }
        }
        return true;
    }

    // Reads one reply (possibly of several lines) and checks its code.
    bool Expect(int code, int alternative = 0)
    {
        for (;;) {
            while (!_socket.canReadLine()) {
                if (!_socket.waitForReadyRead(static_cast<int>(_settings.Timeout.count()))) {
                    _error = "No answer: " + _socket.errorString().toStdString();
                    return false;
                }
            }
            const std::string line = _socket.readLine().trimmed().toStdString();
            if (line.size() < 3) {
                _error = "An unreadable answer";
                return false;
            }
            if (line.size() > 3 && line[3] == '-')
                continue;
            const int answer = std::atoi(line.substr(0, 3).c_str());
            if (answer != code && (alternative == 0 || answer != alternative)) {
                _error = line;
                return false;
            }
            return true;
        }
    }

    bool Command(const std::string& command, int code, const std::string& shownAs = {}, int alternative = 0)
    {
        if (!Write(command + "\r\n") || !Expect(code, alternative)) {
            _error = (shownAs.empty() ? command : shownAs) + ": " + _error;
            return false;
        }
        return true;
    }

    const MailSettings& _settings;
    QSslSocket _socket;
    std::string _error;
};

} // namespace

Outcome<void> SmtpSender::Send(const MailSettings& settings, const std::string& recipient, const std::string& text)
{
    Conversation conversation(settings);
    return conversation.Run(recipient, text);
}

} // namespace Cloud
