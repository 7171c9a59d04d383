/*
 * Writes the plain-text mail around a reset code; the lifetime is printed in the whole minutes it
 * arrives in, so 60 reads "within 60 minutes".
 */
#include "cloud/Auth/ResetMail.h"

namespace Cloud {

MailMessage ResetMail::Compose(const std::string& to, const std::string& code, std::chrono::minutes lifetime)
{
    return {to, "Reset your Sprout password",
            "Hello,\n\nSomeone asked to reset the password of the Sprout account of this address.\n\n"
            "Your reset code: " + code + "\n\nIt works once, within " + std::to_string(lifetime.count()) +
                " minutes. If you did not ask for it, you can ignore this message.\n"};
}

} // namespace Cloud
