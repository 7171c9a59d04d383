#pragma once

#include <optional>
#include <string>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/Timestamp.h"

namespace Cloud {

struct AccountRecord {
    std::string UserId;
    std::string Email;        // as the user typed it
    std::string EmailKey;     // NFC, then case-folded: what makes an address unique
    std::string PasswordHash; // libsodium's Argon2id string
};

// Where accounts, signed-in sessions and password-reset tokens are kept. Sessions and tokens are
// known only by a hash of their secret. A store is used, and destroyed, on the thread that opened
// it; every call is synchronous.
class AccountStore {
public:
    virtual ~AccountStore() = default;

    virtual Outcome<std::optional<AccountRecord>> FindByEmail(const std::string& emailKey) = 0;
    virtual Outcome<std::optional<AccountRecord>> FindById(const std::string& userId) = 0;
    // Creates the account together with its first session, in one step: both or neither. False
    // (and nothing written) when another account already has the e-mail key.
    virtual Outcome<bool> Insert(const AccountRecord& account, const std::string& sessionTokenHash) = 0;
    // Sets the password in one step with ending every session of the account but the kept one
    // (none when empty) and voiding every outstanding reset token of the account.
    virtual Outcome<void> UpdatePasswordHash(const std::string& userId, const std::string& passwordHash,
                                             const std::string& keptSessionHash) = 0;
    // Removes the account with its sessions and reset tokens.
    virtual Outcome<void> Delete(const std::string& userId) = 0;

    virtual Outcome<void> AddSession(const std::string& tokenHash, const std::string& userId) = 0;
    // The user of the session, if it exists.
    virtual Outcome<std::optional<std::string>> FindSession(const std::string& tokenHash) = 0;
    virtual Outcome<void> RemoveSession(const std::string& tokenHash) = 0;

    virtual Outcome<void> AddResetToken(const std::string& tokenHash, const std::string& userId, Timestamp expiresAt) = 0;
    // Removes the token in one step, so that it serves once; gives its user when it had not
    // expired at `now`.
    virtual Outcome<std::optional<std::string>> ConsumeResetToken(const std::string& tokenHash, Timestamp now) = 0;
};

} // namespace Cloud
