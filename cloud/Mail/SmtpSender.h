#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "cloud/Mail/Mail.h"

namespace Cloud {

enum class SmtpVerdict {
    Delivered, // the server took the message
    TryLater,  // not now: no connection, a time-out, a temporary refusal, a failed sign-in or TLS
    Refused,   // the server refused the sender, the recipient or the message for good
};

struct SmtpResult {
    SmtpVerdict Verdict = SmtpVerdict::Delivered;
    std::string Error; // why it was not delivered; never holds the password
};

// Hands one composed message to the mail server of the settings, over libcurl: STARTTLS required
// or TLS from the start as the settings ask, the server's certificate checked (against the
// settings' authorities when given), a sign-in with the best mechanism the server offers, and one
// time-out for the whole exchange. The text is read as it is sent, never held whole. Blocking: it
// runs on the mail worker.
class SmtpSender {
public:
    static SmtpResult Send(const MailSettings& settings, const std::string& recipient, std::istream& text,
                           std::uint64_t size);
    // Why the settings cannot be used to connect (a password over an unencrypted connection);
    // empty when they can.
    static std::string CheckSettings(const MailSettings& settings);
};

} // namespace Cloud
