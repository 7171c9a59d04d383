#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/SerialWorker.h"
#include "cloud/Database/Task.h"
#include "engine/Core/Subscription.h"

namespace Cloud {

class AccountService;
class DatabaseBackend;
struct StartedSession;
class Mail;

struct User {
    std::string Id;    // random, never reused
    std::string Email; // as given at sign-up
    bool operator==(const User&) const = default;
};

struct AuthSettings {
    // The device data folder: the signed-in session's token is kept here so that the user stays
    // signed in across restarts. Empty: sessions last as long as the process.
    std::string SessionFolder{};
    // Argon2id cost of the embedded store's hashes; the defaults are libsodium's interactive level.
    // Tests may lower them (down to 1 pass and 8 KiB).
    std::uint64_t HashPasses = 2;
    std::size_t HashMemoryBytes = 64u * 1024u * 1024u;
    // How long the reset codes that this device makes last (a server's own codes last its hour).
    std::chrono::seconds ResetTokenLifetime{3600};
    std::size_t MinimumPasswordLength = 6;
    // Each failed sign-in for an address in a row doubles the wait before its answer, from this
    // delay up to the limit, so that passwords cannot be guessed fast; a success starts over.
    std::chrono::milliseconds FailedSignInDelay{250};
    std::chrono::milliseconds FailedSignInDelayLimit{8000};
};

// E-mail and password accounts, kept in the same store as the documents (its AccountService).
// The embedded store keeps passwords as Argon2id hashes that the device checks; a school's server
// keeps each account as a login role with a SCRAM verifier and checks passwords itself. E-mail
// addresses are unique regardless of case, and the signed-in session is a random token (never the
// password) whose hash the store knows.
//
// Every operation completes on the main thread in a later frame; a failure faults its task with a
// readable message ("The e-mail address is already in use by another account", "The e-mail address
// or the password is invalid", ...). Main thread only.
class Auth {
public:
    Auth(std::shared_ptr<DatabaseBackend> store, std::shared_ptr<Mail> mail, AuthSettings settings);
    // Finishes the operations already started.
    ~Auth();
    Auth(const Auth&) = delete;
    Auth& operator=(const Auth&) = delete;

    Task<User> SignInWithEmail(const std::string& email, const std::string& password);
    // Creates the account and signs it in.
    Task<User> CreateUserWithEmail(const std::string& email, const std::string& password);
    // Mails a single-use reset token that expires after the settings' lifetime. An address without
    // an account completes the same way and receives nothing. Completes once the mail is given to
    // the mail service, which delivers it (retrying when the server cannot take it now).
    Task<void> SendPasswordResetEmail(const std::string& email);
    // Sets a new password with a token from a reset mail; the token is spent even if it fails
    // because it had expired.
    Task<void> ResetPassword(const std::string& token, const std::string& newPassword);
    // Signs out at once; the state-changed handlers hear of it in a later frame.
    void SignOut();
    // The signed-in user; none until the stored session has been looked at.
    const std::optional<User>& CurrentUser() const;
    // Reads the current user's account again; fails, and signs out, when it no longer exists.
    Task<void> ReloadUser();
    // Deletes the current user's account and signs out.
    Task<void> DeleteUser();

    // The handler runs on the main thread once soon after it is subscribed (when the stored
    // session has been looked at), then after every sign-in, account creation and sign-out; not
    // for a reload that finds the same user.
    Engine::Subscription SubscribeStateChanged(std::function<void()> handler);

private:
    struct Shared;
    Outcome<User> SignIn(const std::string& email, const std::string& password);
    Outcome<User> CreateUser(const std::string& email, const std::string& password);
    Outcome<User> KeepSession(const StartedSession& session);
    void EndSession();
    void WaitAfterFailedSignIn(const std::string& emailKey);
    Outcome<void> OpenStore();
    void Finish(TaskSource<User> source, Outcome<User> outcome, const char* what);

    std::shared_ptr<DatabaseBackend> _backend;
    std::shared_ptr<Mail> _mail;
    AuthSettings _settings;
    std::shared_ptr<Shared> _shared; // the main thread's state, kept alive for posted work
    SerialWorker _worker;

    // The worker's.
    std::unique_ptr<AccountService> _accounts;
    std::string _sessionToken;
    std::unordered_map<std::string, int> _failedSignIns; // by e-mail key, in a row
};

} // namespace Cloud
