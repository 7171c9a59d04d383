#pragma once

#include <optional>
#include <string>

#include "cloud/Auth/Auth.h"
#include "cloud/Database/Outcome.h"
#include "cloud/Mail/Mail.h"

namespace Cloud {

// A session that a sign-in or a sign-up started: its user and the secret that resumes it.
struct StartedSession {
    User Account;
    std::string Token;
};

// The accounts of one store, as Auth uses them: the store decides how passwords are checked and
// kept (the embedded store checks Argon2id hashes on the device, a server lets its own login
// checks do it). E-mail keys are already composed and case-folded. A service is used, and
// destroyed, on the thread that opened it; every call is synchronous.
class AccountService {
public:
    virtual ~AccountService() = default;

    // None when no account has the key or the password is wrong, which are not told apart.
    virtual Outcome<std::optional<StartedSession>> SignIn(const std::string& emailKey, const std::string& password) = 0;
    // Creates the account with its first session, both or neither; none when the key is taken.
    virtual Outcome<std::optional<StartedSession>> SignUp(const std::string& email, const std::string& emailKey,
                                                          const std::string& password) = 0;
    // The user of a session; none when the session or its account is gone. The store's documents
    // are then reached as that user, where the store tells users apart.
    virtual Outcome<std::optional<User>> Resume(const std::string& token) = 0;
    // The account of the user again; none when it no longer exists.
    virtual Outcome<std::optional<User>> Reload(const std::string& userId, const std::string& token) = 0;
    virtual Outcome<void> EndSession(const std::string& token) = 0;
    // Deletes the account of the session with its sessions and reset codes.
    virtual Outcome<void> DeleteAccount(const std::string& token) = 0;
    // Makes a single-use reset code for the account of the key. Gives the mail the device sends,
    // or none: the address has no account, or the store mails its codes itself.
    virtual Outcome<std::optional<MailMessage>> RequestReset(const std::string& emailKey) = 0;
    // Spends the code and sets the new password, ending every other session of the account than
    // the kept one (when it is the account's) and voiding its other codes. False when the code is
    // unknown, spent or expired.
    virtual Outcome<bool> ResetPassword(const std::string& code, const std::string& newPassword,
                                        const std::string& keptSession) = 0;
};

} // namespace Cloud
