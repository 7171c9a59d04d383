#pragma once

#include <memory>

#include "cloud/Auth/AccountService.h"

namespace Cloud {

class AccountStore;
struct AccountRecord;

// Accounts whose password hashes (Argon2id) the device checks and makes itself, kept in an
// AccountStore: the embedded store, which only this device's user can read.
class LocalAccounts final : public AccountService {
public:
    LocalAccounts(std::unique_ptr<AccountStore> store, const AuthSettings& settings);
    ~LocalAccounts() override;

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
    Outcome<std::string> HashPassword(const std::string& password) const;
    bool CheckPassword(const std::optional<AccountRecord>& account, const std::string& password);

    std::unique_ptr<AccountStore> _store;
    AuthSettings _settings;
    std::string _absentAccountHash; // checked against when there is no account, to take as long
};

} // namespace Cloud
