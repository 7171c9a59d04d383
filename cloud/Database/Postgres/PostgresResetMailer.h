#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "cloud/Database/Outcome.h"

namespace Cloud {

class Mail;
class PostgresConnection;

// The server's mail job: mails the password-reset codes that the server made and queued, through
// the mail service, as soon as the server tells of a new one (and at the interval, in case a
// notice was lost). It connects as the database's owner, the only role that reads the queue; a
// code leaves the queue once its mail is kept in the mail service's outbox, and an expired one
// unsent.
class PostgresResetMailer {
public:
    PostgresResetMailer(std::string conninfo, std::shared_ptr<Mail> mail,
                        std::chrono::milliseconds interval = std::chrono::seconds(30));
    // Stops the job; mail already given to the mail service is the mail service's.
    ~PostgresResetMailer();
    PostgresResetMailer(const PostgresResetMailer&) = delete;
    PostgresResetMailer& operator=(const PostgresResetMailer&) = delete;

private:
    void Run();
    Outcome<int> SendWaiting(PostgresConnection& connection);

    std::string _conninfo;
    std::shared_ptr<Mail> _mail;
    std::chrono::milliseconds _interval;
    std::mutex _mutex; // over opening the connection and waking it
    bool _stopping = false;
    std::unique_ptr<PostgresConnection> _connection; // the job's
    std::thread _thread;
};

} // namespace Cloud
