#pragma once

#include <string>

#include "cloud/Mail/Mail.h"

namespace Cloud {

// Turns a message into the text of an e-mail that any server and reader takes as it is: RFC 5322
// headers folded within 78 characters, non-ASCII or long header text as RFC 2047 encoded words,
// display names quoted or encoded so that they read as one name, CRLF lines, and a body that stays
// 7-bit (quoted-printable when it has non-ASCII text or a line too long for SMTP).
class MailComposer {
public:
    // Why the address cannot be used in a header or an SMTP command; empty when it can.
    static std::string CheckAddress(const std::string& address);
    // The same for an address that names one mailbox: only the bare form, no "Name <address>".
    static std::string CheckRecipient(const std::string& address);
    // Why the message cannot be sent; empty when it can.
    static std::string Check(const std::string& from, const MailMessage& message);
    static std::string Compose(const std::string& from, const MailMessage& message);
    // The address inside "Name <address>", or the whole text.
    static std::string BareAddress(const std::string& address);
};

} // namespace Cloud
