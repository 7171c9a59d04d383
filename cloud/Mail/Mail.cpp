#include "cloud/Mail/Mail.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include "cloud/Database/RandomId.h"
#include "cloud/Mail/MailComposer.h"
#include "cloud/Mail/SmtpSender.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

Outcome<void> WriteToOutbox(const std::string& folder, const std::string& text)
{
    if (folder.empty())
        return Outcome<void>::Failure("No outbox folder and no mail server are set");
    const QString path = QString::fromStdString(folder);
    if (!QDir().mkpath(path))
        return Outcome<void>::Failure("Cannot create the outbox folder " + folder);
    const QString name = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz") + "-" +
                         QString::fromStdString(RandomId::Make(6)) + ".eml";
    QSaveFile file(QDir(path).filePath(name));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit())
        return Outcome<void>::Failure("Cannot write to the outbox " + folder + ": " + file.errorString().toStdString());
    Engine::Log::Info("Mail written to the outbox: " + file.fileName().toStdString());
    return Outcome<void>::Success();
}

} // namespace

Mail::Mail(MailSettings settings) : _settings(std::move(settings)) {}

Mail::~Mail() { _worker.Stop(); }

Task<void> Mail::Send(MailMessage message)
{
    TaskSource<void> source;
    std::string error = MailComposer::Check(_settings.From, message);
    if (error.empty() && !_settings.SmtpHost.empty() && _settings.Security == SmtpSecurity::None &&
        !_settings.SmtpUser.empty())
        error = "Refusing to send the mail server password over an unencrypted connection: set a secure connection";
    if (!error.empty()) {
        Engine::Log::Warning("Mail not sent: " + error);
        source.SetError(error);
        return source.GetTask();
    }
    const bool queued = _worker.Post([this, message = std::move(message), source] {
        const std::string text = MailComposer::Compose(_settings.From, message);
        Outcome<void> sent = _settings.SmtpHost.empty() ? WriteToOutbox(_settings.OutboxFolder, text)
                                                        : SmtpSender::Send(_settings, message.To, text);
        if (!sent.Ok()) {
            Engine::Log::Warning("Mail not sent: " + sent.Error());
            return source.SetError(sent.Error());
        }
        if (!_settings.SmtpHost.empty())
            Engine::Log::Info("Mail handed to " + _settings.SmtpHost);
        source.SetResult();
    });
    if (!queued)
        source.SetError("The mail service has stopped");
    return source.GetTask();
}

} // namespace Cloud
