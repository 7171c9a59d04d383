#pragma once

#include <string>

#include "cloud/Database/Outcome.h"
#include "cloud/Mail/Mail.h"

namespace Cloud {

// One SMTP conversation that hands one composed message to the server of the settings. Blocking:
// it runs on the mail worker.
class SmtpSender {
public:
    static Outcome<void> Send(const MailSettings& settings, const std::string& recipient, const std::string& text);
};

} // namespace Cloud
