#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/Task.h"

namespace Cloud {

class Outbox;
struct OutboxEntry;
struct SmtpResult;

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
    using Clock = std::chrono::system_clock;
    struct Job {
        MailMessage message;
        TaskSource<void> source;
    };
    // A message whose attempt the outbox could not record, waiting in memory instead.
    struct HeldBack {
        int Times = 0;
        Clock::time_point Until{};
    };
    void Run();
    void Deliver(const Job& job);
    // One attempt at a held message of the outbox, whose files then tell what came of it. The
    // attempt is recorded before the message goes: one that cannot be recorded (a folder that
    // cannot be written) is not sent, rather than sent again at every start, and waits in memory.
    SmtpResult Attempt(const Outbox& outbox, OutboxEntry entry);
    SmtpResult Refuse(const Outbox& outbox, OutboxEntry entry, const std::string& error);
    SmtpResult HoldBack(const OutboxEntry& entry, const std::string& error);
    // When a message tried just now is due again.
    Clock::time_point DueAfter(const OutboxEntry& entry) const;
    void TryWaitingNow();
    void RetryWaiting();

    MailSettings _settings;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    bool _kept = false; // a message was kept in the outbox by Keep and waits for the worker
    // The worker's: when the outbox next has a message due, what waits in memory, and what was
    // delivered but could not be taken out of the outbox.
    Clock::time_point _nextRetry{};
    std::map<std::string, HeldBack> _heldBack;
    std::set<std::string> _delivered;
    std::thread _thread;
};

} // namespace Cloud
