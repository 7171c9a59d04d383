#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class QProcess;

namespace CloudTest {

struct TestMailServerOptions {
    std::string Security = "plain";     // "plain", "starttls" or "tls"
    std::string Certificate = "trusted"; // "trusted", "untrusted" (unknown authority) or "wrong-name"
    // "accept", "reject" (550 to every recipient), "tempfail" (451 to the first), "inject" (replies
    // slipped in before the TLS handshake, and 550 to every recipient), "drip" (a greeting that
    // never ends)
    std::string Behaviour = "accept";
    std::string User{};       // empty: no sign-in asked
    std::string Password{};
    std::string Mechanisms{}; // the sign-in mechanisms offered, such as "LOGIN"; empty: all
};

// A real SMTP server (Debian's aiosmtpd) on 127.0.0.1 at a free port, with a certificate
// authority and server certificate made for it in the given folder, for as long as the object
// lives. Each message it takes is read back as what Python's standard mail parser makes of it.
class TestMailServer {
public:
    TestMailServer(const std::filesystem::path& folder, TestMailServerOptions options);
    ~TestMailServer();
    TestMailServer(const TestMailServer&) = delete;
    TestMailServer& operator=(const TestMailServer&) = delete;

    int Port() const { return _port; }
    // The authority that signed the server's certificate (not for "untrusted").
    std::string CaFile() const { return (_folder / "ca.pem").string(); }
    // Per message: "mail_from", "rcpt_tos", "tls", "mechanism", "longest_line",
    // "longest_header_line", "eight_bit", "bare_line_feed", "defects", "subject", "from" and "to"
    // (lists of [display name, address]), "has_date", "message_id", "transfer_encoding", "body".
    std::vector<nlohmann::json> Received() const;
    int Connections() const { return Count("connections"); }
    int RecipientCommands() const { return Count("recipients"); }

    // A port on loopback where nothing listens.
    static int UnusedPort();

private:
    int Count(const std::string& log) const;

    std::filesystem::path _folder;
    std::unique_ptr<QProcess> _process;
    int _port = 0;
};

} // namespace CloudTest
