#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/Task.h"

namespace Cloud {

enum class SmtpSecurity {
    StartTls, // plain connection upgraded with STARTTLS, which the server must offer (usually port 587)
    Tls,      // encrypted from the start (usually port 465)
    None,     // unencrypted: only for a local relay, and never with a password
};

struct MailSettings {
    // Mail waits here until a server takes it: each message with its delivery state (see Outbox).
    // Without a server set, messages stay here for a person or another program. Mail refused for
    // good is kept in its "refused" folder. Empty: nothing is kept, and a message that cannot be
    // sent at once fails.
    std::string OutboxFolder{};
    // The SMTP server; empty to use the outbox only.
    std::string SmtpHost{};
    int SmtpPort = 587;
    SmtpSecurity Security = SmtpSecurity::StartTls;
    // Empty for a server that needs no sign-in. The password is never logged.
    std::string SmtpUser{};
    std::string SmtpPassword{};
    // A PEM file of the certificate authorities trusted for the mail server, such as a school's
    // own; empty to trust the system's.
    std::string CaFile{};
    std::string From = "no-reply@localhost";
    // The longest one exchange with the server may take, from connecting to its last reply.
    std::chrono::milliseconds Timeout{15000};
    // After a failed attempt the next one waits this long, twice as long after each further
    // failure, up to the maximum.
    std::chrono::milliseconds RetryDelay{std::chrono::minutes(1)};
    std::chrono::milliseconds MaximumRetryDelay{std::chrono::hours(1)};
    // After this many attempts a message is kept with the refused mail.
    int MaximumAttempts = 12;
};

struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body; // plain UTF-8 text
};

// Outgoing mail, sent on a worker thread. Each message is first kept in the outbox folder, then
// handed to the SMTP server of the settings; one that cannot be sent now (no connection, a
// time-out, a temporary refusal) is tried again later with a growing delay, and at once after a
// restart.
// An address or subject that could smuggle in other headers or commands (line breaks, angle
// brackets) is refused.
class Mail {
public:
    explicit Mail(MailSettings settings);
    // Finishes the messages already given; mail waiting for a later attempt stays in the outbox.
    ~Mail();
    Mail(const Mail&) = delete;
    Mail& operator=(const Mail&) = delete;

    // Completes once the server took the message or the outbox keeps it for later; faults when it
    // will not be sent: badly formed, refused for good by the server, or not sent with no outbox
    // to keep it.
    Task<void> Send(MailMessage message);
    // Why the message could never be sent, however long it waited (badly formed, or no way to send
    // it under these settings); empty when it can be.
    std::string Check(const MailMessage& message) const;
    // Writes the message into the outbox now, on the caller's thread, and returns once it is kept
    // there; the worker then sends it with the rest of what waits. For a caller that must know its
    // message is safe before it lets go of it. Needs an outbox folder.
    Outcome<void> Keep(MailMessage message);

private:
    struct Job {
        MailMessage message;
        TaskSource<void> source;
    };
    void Run();
    void Deliver(const Job& job);
    void TryWaitingNow();
    void RetryWaiting();

    MailSettings _settings;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    bool _kept = false; // a message was kept in the outbox by Keep and waits for the worker
    // When the outbox next has a message due; the worker's.
    std::chrono::system_clock::time_point _nextRetry{};
    std::thread _thread;
};

} // namespace Cloud
