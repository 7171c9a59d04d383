#include "cloud/Database/Postgres/PostgresResetMailer.h"

#include <algorithm>

#include "cloud/Auth/ResetMail.h"
#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Mail/Mail.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// Takes waiting mails for this transaction; a job running elsewhere at once takes other rows.
const char* const TakeWaiting =
    "SELECT id, email, code, ceil(extract(epoch FROM expires_at - now()) / 60)::bigint FROM sprout.reset_mail"
    " ORDER BY id LIMIT 100 FOR UPDATE SKIP LOCKED";
const char* const RemoveTaken = "DELETE FROM sprout.reset_mail WHERE id = $1::bigint";

} // namespace

PostgresResetMailer::PostgresResetMailer(std::string conninfo, std::shared_ptr<Mail> mail,
                                         std::chrono::milliseconds interval)
    : _conninfo(std::move(conninfo)), _mail(std::move(mail)), _interval(interval)
{
    _thread = std::thread([this] { Run(); });
}

PostgresResetMailer::~PostgresResetMailer()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        if (_connection)
            _connection->Interrupt();
    }
    _thread.join();
}

void PostgresResetMailer::Run()
{
    const int interval = static_cast<int>(_interval.count());
    auto stopping = [this] {
        std::lock_guard lock(_mutex);
        return _stopping;
    };
    // Once open, the connection opens itself again when the server comes back.
    while (!_connection && !stopping()) {
        PostgresConnection::Failure failure;
        auto opened = PostgresConnection::Open(_conninfo, failure);
        Outcome<void> listening = opened ? opened->Listen("sprout_reset_mail") : Outcome<void>::Failure(failure.Message);
        if (listening.Ok()) {
            std::lock_guard lock(_mutex);
            _connection = std::move(opened);
        } else {
            Engine::Log::Warning("The reset mail job cannot reach the database: " + listening.Error());
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(interval, 1000)));
        }
    }
    while (!stopping()) {
        if (Outcome<int> sent = SendWaiting(*_connection); !sent.Ok())
            Engine::Log::Warning("The reset mail job cannot send its queue: " + sent.Error());
        else if (sent.Result() > 0)
            Engine::Log::Info("Mailed " + std::to_string(sent.Result()) + " password-reset codes");
        _connection->WaitForNotification(interval);
    }
}

// A mail leaves the queue only in the transaction that finds it kept in the outbox: a job that
// stops half-way leaves the rest queued, so that a mail may go twice but never not at all.
Outcome<int> PostgresResetMailer::SendWaiting(PostgresConnection& connection)
{
    int sent = 0;
    for (;;) {
        if (Outcome<void> begun = connection.Do("BEGIN"); !begun.Ok())
            return begun.Forward();
        auto taken = connection.Run(TakeWaiting);
        std::string failure = taken.Ok() ? std::string() : taken.Error();
        std::string unkept; // why the outbox did not take a mail: those before it still leave the queue
        const int count = taken.Ok() ? taken.Result().Count() : 0;
        for (int row = 0; row < count && failure.empty() && unkept.empty(); ++row) {
            const PostgresRows& rows = taken.Result();
            const std::int64_t minutes = rows.Integer(row, 3);
            // Expired before it could be sent, the code works no more; a mail that could never go
            // (a malformed address) is logged rather than kept for ever.
            const MailMessage message =
                ResetMail::Compose(std::string(rows.Bytes(row, 1)), std::string(rows.Bytes(row, 2)),
                                   std::chrono::minutes(std::max<std::int64_t>(minutes, 0)));
            bool keep = minutes > 0;
            if (std::string refused = keep ? _mail->Check(message) : std::string(); !refused.empty()) {
                Engine::Log::Error("A queued password-reset mail cannot be sent: " + refused);
                keep = false;
            }
            if (keep) {
                if (Outcome<void> kept = _mail->Keep(message); !kept.Ok()) {
                    unkept = "cannot keep a reset mail in the outbox: " + kept.Error();
                    break;
                }
                ++sent;
            }
            if (auto removed = connection.Run(RemoveTaken, {std::to_string(rows.Integer(row, 0))}); !removed.Ok())
                failure = removed.Error();
        }
        const Outcome<void> ended = failure.empty() ? connection.Do("COMMIT") : connection.Do("ROLLBACK");
        if (failure.empty() && !ended.Ok())
            failure = ended.Error();
        if (failure.empty())
            failure = unkept;
        if (!failure.empty())
            return Outcome<int>::Failure(failure);
        if (count == 0)
            return Outcome<int>::Success(sent);
    }
}

} // namespace Cloud
