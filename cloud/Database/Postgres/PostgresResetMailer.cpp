#include "cloud/Database/Postgres/PostgresResetMailer.h"

#include "cloud/Auth/ResetMail.h"
#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Mail/Mail.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// Takes the waiting mails out of the queue; a job running elsewhere at once takes other rows.
const char* const TakeWaiting =
    "DELETE FROM sprout.reset_mail WHERE id IN (SELECT id FROM sprout.reset_mail ORDER BY id LIMIT 100"
    " FOR UPDATE SKIP LOCKED) RETURNING email, code, ceil(extract(epoch FROM expires_at - now()) / 60)::bigint";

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
            Engine::Log::Warning("The reset mail job cannot read its queue: " + sent.Error());
        else if (sent.Result() > 0)
            Engine::Log::Info("Mailed " + std::to_string(sent.Result()) + " password-reset codes");
        _connection->WaitForNotification(interval);
    }
}

Outcome<int> PostgresResetMailer::SendWaiting(PostgresConnection& connection)
{
    int sent = 0;
    for (;;) {
        auto taken = connection.Run(TakeWaiting);
        if (!taken.Ok())
            return Outcome<int>::Failure(taken.Error());
        const PostgresRows& rows = taken.Result();
        if (rows.Count() == 0)
            return Outcome<int>::Success(sent);
        for (int row = 0; row < rows.Count(); ++row) {
            const std::int64_t minutes = rows.Integer(row, 2);
            if (minutes <= 0)
                continue; // expired before it could be sent: the code works no more
            _mail->Send(ResetMail::Compose(std::string(rows.Bytes(row, 0)), std::string(rows.Bytes(row, 1)),
                                           std::chrono::minutes(minutes)));
            ++sent;
        }
    }
}

} // namespace Cloud
