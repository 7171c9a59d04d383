/*
 * Keeps mail on disk as pairs of files that share a name, so that what is waiting outlives the
 * process and can be shared with others. Add writes a pair, Waiting lists and parses the state
 * files, and Save, Remove or Refuse records how a send went. An entry is only a copy of its state
 * file, so a sender should take Hold first and then call Reread, since another process may have
 * sent the mail after it was listed. The state file decides whether a message is waiting, and the
 * order of writes, removals and moves follows from that.
 */
#include "cloud/Mail/Outbox.h"

#include <climits>
#include <fstream>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#include "cloud/Database/RandomId.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// Lies inside the outbox folder. Waiting lists only files directly in the outbox folder, so mail
// moved here is not picked up again.
const char* const RefusedFolder = "refused";
// A state file is a few lines; anything much larger is not one.
constexpr qint64 MaxStateBytes = 64 * 1024;

// QSaveFile writes to a temporary file and puts it in place on commit, so a reader in another
// process finds the old content or the new, not half of it. A short write counts as a failure and
// leaves the old file as it was.
Outcome<void> WriteFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return Outcome<void>::Failure("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    return Outcome<void>::Success();
}

// UTC with milliseconds: 1500 ms after the epoch gives 1970-01-01T00:00:01.500Z, which
// TimeFromText reads back. Anything finer than a millisecond is cut off.
std::string TimeText(std::chrono::system_clock::time_point time)
{
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

// A time that is no time, or one the clock cannot hold (centuries away), is due now.
std::chrono::system_clock::time_point TimeFromText(const std::string& text)
{
    using Clock = std::chrono::system_clock;
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    // The clock's ticks may be finer than a millisecond, so a valid date could overflow in the
    // conversion below. With nanosecond ticks the limit is about 292 years either side of 1970.
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
    if (!time.isValid() || time.toMSecsSinceEpoch() > held || time.toMSecsSinceEpoch() < -held)
        return {};
    return Clock::time_point(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

// The state file's text, or why it cannot be read.
std::optional<std::string> ReadState(const QString& path, std::string& why)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        why = in.errorString().toStdString();
        return std::nullopt;
    }
    // One byte over the limit is enough to tell: 65536 bytes pass, and a longer file is refused
    // without reading the rest of it.
    const QByteArray text = in.read(MaxStateBytes + 1);
    if (text.size() > MaxStateBytes) {
        why = "it is far longer than a state file";
        return std::nullopt;
    }
    return text.toStdString();
}

} // namespace

Outbox::Outbox(std::string folder) : _folder(std::move(folder)) {}

Outcome<OutboxEntry> Outbox::Add(const std::string& recipient, const std::string& text) const
{
    if (!QDir().mkpath(QString::fromStdString(_folder)))
        return Outcome<OutboxEntry>::Failure("Cannot create the outbox folder " + _folder);
    // The time parts have fixed widths, so sorting by name sorts by time, which Waiting relies on.
    // The random end keeps apart mails added within the same millisecond.
    OutboxEntry entry{QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz").toStdString() + "-" +
                          RandomId::Make(6),
                      recipient};
    entry.NextAttempt = std::chrono::system_clock::now();
    // The text first: a state file always has its message beside it.
    if (Outcome<void> written = WriteFile(QString::fromStdString(MessagePath(entry)), text); !written.Ok())
        return written.Forward();
    if (Outcome<void> saved = Save(entry); !saved.Ok()) {
        // Without a state file the text would not be listed and would only take up space.
        QFile::remove(QString::fromStdString(MessagePath(entry)));
        return saved.Forward();
    }
    return Outcome<OutboxEntry>::Success(entry);
}

// Checks each field's type before reading it, because get throws on a mismatch. Only "to" is
// required: a state with just that field gives zero attempts, no error and the epoch as the next
// attempt, which is already due.
std::optional<OutboxEntry> Outbox::ParseState(const std::string& name, const std::string& text, std::string& why)
{
    // Text that is not JSON gives a discarded value instead of an exception. That value is not an
    // object, so the first check below refuses it.
    const nlohmann::json state = nlohmann::json::parse(text, nullptr, /*allow_exceptions*/ false);
    auto refuse = [&](const std::string& reason) {
        why = reason;
        return std::nullopt;
    };
    if (!state.is_object())
        return refuse("it is not a JSON object");
    // The test with contains comes first because operator[] on a const object must not be given a
    // missing key.
    const auto field = [&](const char* key) { return state.contains(key) ? &state[key] : nullptr; };
    const nlohmann::json* to = field("to");
    if (!to || !to->is_string())
        return refuse("\"to\" must be a text");
    OutboxEntry entry{name, to->get<std::string>()};
    if (const nlohmann::json* attempts = field("attempts")) {
        // Attempts is an int, so 2147483647 is accepted, while 2147483648, -1 and 1.0 are refused.
        if (!attempts->is_number_integer() || attempts->get<std::int64_t>() < 0 || attempts->get<std::int64_t>() > INT_MAX)
            return refuse("\"attempts\" must be a count");
        entry.Attempts = attempts->get<int>();
    }
    if (const nlohmann::json* next = field("next_attempt")) {
        if (!next->is_string())
            return refuse("\"next_attempt\" must be a time");
        entry.NextAttempt = TimeFromText(next->get<std::string>());
    }
    if (const nlohmann::json* error = field("last_error")) {
        if (!error->is_string())
            return refuse("\"last_error\" must be a text");
        entry.LastError = error->get<std::string>();
    }
    return entry;
}

std::vector<OutboxEntry> Outbox::Waiting() const
{
    std::vector<OutboxEntry> entries;
    const QDir folder(QString::fromStdString(_folder));
    for (const QString& file : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const std::string name = file.chopped(5).toStdString();
        std::string why;
        std::optional<std::string> text = ReadState(folder.filePath(file), why);
        std::optional<OutboxEntry> entry = text ? ParseState(name, *text, why) : std::nullopt;
        if (entry) {
            entries.push_back(std::move(*entry));
            continue;
        }
        // One bad file does not stop the listing. Moving it away keeps it from being reported on
        // each call; if the move of the state file fails, it is tried again at the next listing.
        const Outcome<void> moved = MoveToRefused(name);
        Engine::Log::Error("Unreadable outbox state " + folder.filePath(file).toStdString() + " (" + why + "): " +
                           (moved.Ok() ? "moved to the refused mail" : moved.Error()));
    }
    return entries;
}

// A bad state file is neither moved nor logged here, and the reason is dropped; Waiting deals with
// the file when it next lists the folder.
std::optional<OutboxEntry> Outbox::Reread(const OutboxEntry& entry) const
{
    std::string why;
    const std::optional<std::string> text =
        ReadState(QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".json")), why);
    return text ? ParseState(entry.Name, *text, why) : std::nullopt;
}

Outcome<OutboxMessage> Outbox::Message(const OutboxEntry& entry) const
{
    const std::string path = MessagePath(entry);
    // Binary mode leaves the CRLF line ends as stored, so the bytes read agree with the size taken
    // from the file.
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    const QFileInfo info(QString::fromStdString(path));
    // A stream that opened is not proof enough, since on Linux a directory can be opened too.
    if (!*in || !info.isFile())
        return Outcome<OutboxMessage>::Failure("Cannot read " + path);
    return Outcome<OutboxMessage>::Success({std::move(in), static_cast<std::uint64_t>(info.size())});
}

Outcome<void> Outbox::Save(const OutboxEntry& entry) const
{
    const nlohmann::json state = {{"to", entry.Recipient},
                                  {"attempts", entry.Attempts},
                                  {"next_attempt", TimeText(entry.NextAttempt)},
                                  {"last_error", entry.LastError}};
    // The last error may quote a mail server's reply with bytes that are not UTF-8. The replace
    // handler substitutes them, where the default one would throw.
    return WriteFile(QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".json")),
                     state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

Outcome<void> Outbox::Remove(const OutboxEntry& entry) const
{
    const QDir folder(QString::fromStdString(_folder));
    // The state first: a message without one is never sent again.
    if (!QFile::remove(folder.filePath(QString::fromStdString(entry.Name + ".json"))))
        return Outcome<void>::Failure("Cannot remove the delivered mail " + entry.Name + " from the outbox");
    // The result is ignored: with the state gone the mail is no longer waiting, whether or not its
    // text could be removed.
    QFile::remove(folder.filePath(QString::fromStdString(entry.Name + ".eml")));
    return Outcome<void>::Success();
}

Outcome<void> Outbox::Refuse(const OutboxEntry& entry) const
{
    // Saved before the move, so that the state file takes the last error along. If saving fails,
    // the mail stays in the outbox.
    if (Outcome<void> saved = Save(entry); !saved.Ok())
        return saved;
    return MoveToRefused(entry.Name);
}

Outcome<void> Outbox::MoveToRefused(const std::string& name) const
{
    const QDir folder(QString::fromStdString(_folder));
    if (!folder.mkpath(RefusedFolder))
        return Outcome<void>::Failure("Cannot create the folder of refused mail in " + _folder);
    // The state first, so that the message is no longer waiting even if the second move fails.
    for (const char* extension : {".json", ".eml"}) {
        const QString file = QString::fromStdString(name + extension);
        // QFile::rename does not overwrite, so a file of the same name already among the refused
        // mail makes this fail.
        if (!QFile::rename(folder.filePath(file), folder.filePath(QString(RefusedFolder) + "/" + file)))
            return Outcome<void>::Failure("Cannot move " + file.toStdString() + " to the refused mail");
    }
    return Outcome<void>::Success();
}

Outcome<std::shared_ptr<void>> Outbox::Hold(const OutboxEntry& entry) const
{
    // The handle is returned as a pointer to void but still destroys a QLockFile, which releases
    // the lock when the last copy goes.
    auto lock = std::make_shared<QLockFile>(
        QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".lock")));
    // A hold lasts as long as its holder lives, however long a send takes.
    lock->setStaleLockTime(0);
    // Zero means no waiting: a mail held elsewhere is being dealt with there, so the caller can go
    // on to another.
    if (lock->tryLock(0))
        return Outcome<std::shared_ptr<void>>::Success(std::move(lock));
    if (lock->error() == QLockFile::LockFailedError)
        return Outcome<std::shared_ptr<void>>::Success(nullptr);
    return Outcome<std::shared_ptr<void>>::Failure("Cannot hold the mail " + entry.Name + " in " + _folder);
}

std::string Outbox::MessagePath(const OutboxEntry& entry) const
{
    return QDir(QString::fromStdString(_folder)).filePath(QString::fromStdString(entry.Name + ".eml")).toStdString();
}

} // namespace Cloud
