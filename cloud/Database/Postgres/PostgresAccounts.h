#pragma once

#include <functional>
#include <memory>

#include "cloud/Auth/AccountService.h"
#include "cloud/Database/Postgres/PostgresConnection.h"

namespace Cloud {

class PostgresSignIn;

// Teacher accounts on a school's server. Each account is a login role of the server: the device
// computes the SCRAM verifier of the password, so the password never crosses the network, and the
// server alone checks it when the device connects as the role; no client reads a verifier. Sessions
// and reset codes are made by the server and kept there as hashes; reset codes are mailed by the
// server's mail job (PostgresResetMailer), never by a device. Every change goes through the
// server's security-definer functions.
class PostgresAccounts final : public AccountService {
public:
    using RoleOpener =
        std::function<std::unique_ptr<PostgresConnection>(const PostgresConnection::Role&, PostgresConnection::Failure&)>;

    // `connection` is the device's own; `openAs` connects as a teacher's role; `signIn` tells the
    // backend's document connections whose session they carry.
    PostgresAccounts(std::unique_ptr<PostgresConnection> connection, RoleOpener openAs,
                     std::shared_ptr<PostgresSignIn> signIn);
    ~PostgresAccounts() override;

    Outcome<std::optional<StartedSession>> SignIn(const std::string& emailKey, const std::string& password) override;
    Outcome<std::optional<StartedSession>> SignUp(const std::string& email, const std::string& emailKey,
                                                  const std::string& password) override;
    Outcome<std::optional<User>> Resume(const std::string& token) override;
    Outcome<std::optional<User>> Reload(const std::string& userId, const std::string& token) override;
    Outcome<void> EndSession(const std::string& token) override;
    Outcome<void> DeleteAccount(const std::string& token) override;
    Outcome<std::optional<MailMessage>> RequestReset(const std::string& emailKey) override;
    Outcome<bool> ResetPassword(const std::string& code, const std::string& newPassword,
                                const std::string& keptSession) override;

private:
    std::unique_ptr<PostgresConnection> _connection;
    RoleOpener _openAs;
    std::shared_ptr<PostgresSignIn> _signIn;
};

} // namespace Cloud
