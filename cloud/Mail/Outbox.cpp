#include "cloud/Mail/Outbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include "cloud/Database/RandomId.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

const char* const RefusedFolder = "refused";

Outcome<void> WriteFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return Outcome<void>::Failure("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    return Outcome<void>::Success();
}

std::string TimeText(std::chrono::system_clock::time_point time)
{
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

std::chrono::system_clock::time_point TimeFromText(const std::string& text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!time.isValid())
        return {};
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

} // namespace

Outbox::Outbox(std::string folder) : _folder(std::move(folder)) {}

Outcome<OutboxEntry> Outbox::Add(const std::string& recipient, const std::string& text) const
{
    if (!QDir().mkpath(QString::fromStdString(_folder)))
        return Outcome<OutboxEntry>::Failure("Cannot create the outbox folder " + _folder);
    OutboxEntry entry{QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz").toStdString() + "-" +
                          RandomId::Make(6),
                      recipient};
    entry.NextAttempt = std::chrono::system_clock::now();
    // The text first: a state file always has its message beside it.
    if (Outcome<void> written = WriteFile(QString::fromStdString(MessagePath(entry)), text); !written.Ok())
        return Outcome<OutboxEntry>::Failure(written.Error());
    if (Outcome<void> saved = Save(entry); !saved.Ok()) {
        QFile::remove(QString::fromStdString(MessagePath(entry)));
        return Outcome<OutboxEntry>::Failure(saved.Error());
    }
    return Outcome<OutboxEntry>::Success(entry);
}

std::vector<OutboxEntry> Outbox::Waiting() const
{
    std::vector<OutboxEntry> entries;
    const QDir folder(QString::fromStdString(_folder));
    for (const QString& file : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile in(folder.filePath(file));
        const nlohmann::json state =
            in.open(QIODevice::ReadOnly) ? nlohmann::json::parse(in.readAll().toStdString(), nullptr, false)
                                         : nlohmann::json();
        if (!state.is_object() || !state.value("to", nlohmann::json()).is_string()) {
            Engine::Log::Warning("Unreadable outbox state " + in.fileName().toStdString() + ": left alone");
            continue;
        }
        OutboxEntry entry{file.chopped(5).toStdString(), state["to"].get<std::string>()};
        entry.Attempts = state.value("attempts", 0);
        entry.NextAttempt = TimeFromText(state.value("next_attempt", std::string()));
        entry.LastError = state.value("last_error", std::string());
        entries.push_back(std::move(entry));
    }
    return entries;
}

Outcome<std::string> Outbox::Text(const OutboxEntry& entry) const
{
    QFile in(QString::fromStdString(MessagePath(entry)));
    if (!in.open(QIODevice::ReadOnly))
        return Outcome<std::string>::Failure("Cannot read " + MessagePath(entry) + ": " + in.errorString().toStdString());
    return Outcome<std::string>::Success(in.readAll().toStdString());
}

Outcome<void> Outbox::Save(const OutboxEntry& entry) const
{
    const nlohmann::json state = {{"to", entry.Recipient},
                                  {"attempts", entry.Attempts},
                                  {"next_attempt", TimeText(entry.NextAttempt)},
                                  {"last_error", entry.LastError}};
    return WriteFile(QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".json")),
                     state.dump(2) + "\n");
}

void Outbox::Remove(const OutboxEntry& entry) const
{
    const QDir folder(QString::fromStdString(_folder));
    // The state first: a message without one is never sent again.
    if (!QFile::remove(folder.filePath(QString::fromStdString(entry.Name + ".json"))))
        Engine::Log::Error("Cannot remove the delivered mail " + entry.Name + " from the outbox: it may be sent again");
    QFile::remove(folder.filePath(QString::fromStdString(entry.Name + ".eml")));
}

Outcome<void> Outbox::Refuse(const OutboxEntry& entry) const
{
    const QDir folder(QString::fromStdString(_folder));
    if (Outcome<void> saved = Save(entry); !saved.Ok())
        return saved;
    if (!folder.mkpath(RefusedFolder))
        return Outcome<void>::Failure("Cannot create the folder of refused mail in " + _folder);
    // The state first, so that the message is no longer waiting even if the second move fails.
    for (const char* extension : {".json", ".eml"}) {
        const QString name = QString::fromStdString(entry.Name + extension);
        if (!QFile::rename(folder.filePath(name), folder.filePath(QString(RefusedFolder) + "/" + name)))
            return Outcome<void>::Failure("Cannot move " + name.toStdString() + " to the refused mail");
    }
    return Outcome<void>::Success();
}

std::string Outbox::MessagePath(const OutboxEntry& entry) const
{
    return QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".eml")).toStdString();
}

} // namespace Cloud
