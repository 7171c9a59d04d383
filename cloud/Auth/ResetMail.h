#pragma once

#include <chrono>
#include <string>

#include "cloud/Mail/Mail.h"

namespace Cloud {

// The mail that carries a password-reset code, whoever sends it (a device, or a server's mail job).
class ResetMail {
public:
    static MailMessage Compose(const std::string& to, const std::string& code, std::chrono::minutes lifetime);
};

} // namespace Cloud
