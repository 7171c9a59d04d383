#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "cloud/Database/SerialWorker.h"
#include "cloud/Database/Task.h"

namespace Cloud {

enum class SmtpSecurity {
    StartTls, // plain connection upgraded with STARTTLS (usually port 587)
    Tls,      // encrypted from the start (usually port 465)
    None,     // unencrypted: only for a local relay, and never with a password
};

struct MailSettings {
    // Messages are written here, one file each, when no SMTP server is set.
    std::string OutboxFolder{};
    // The SMTP server; empty to use the outbox.
    std::string SmtpHost{};
    int SmtpPort = 587;
    SmtpSecurity Security = SmtpSecurity::StartTls;
    // Empty for a server that needs no sign-in. The password is never logged.
    std::string SmtpUser{};
    std::string SmtpPassword{};
    std::string From = "no-reply@localhost";
    std::chrono::milliseconds Timeout{15000};
};

struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body; // plain UTF-8 text
};

// Outgoing mail: each message goes, on a worker thread, to the outbox folder or through the SMTP
// server of the settings. An address or subject that could smuggle in other headers or commands
// (line breaks, angle brackets) is refused.
class Mail {
public:
    explicit Mail(MailSettings settings);
    // Finishes the messages already given.
    ~Mail();
    Mail(const Mail&) = delete;
    Mail& operator=(const Mail&) = delete;

    Task<void> Send(MailMessage message);

private:
    MailSettings _settings;
    SerialWorker _worker;
};

} // namespace Cloud
