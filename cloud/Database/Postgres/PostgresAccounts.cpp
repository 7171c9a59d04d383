/*
 * Turns account requests into calls of the server's sprout functions on the device's own
 * connection, reading the answers by column position. Only a sign-in opens a second connection, as
 * the teacher's role, and keeps it just long enough to start a session. Sign-in, sign-up and
 * resume report the token to the shared PostgresSignIn, and ending a session or deleting the
 * account reports its end. For the first three, a failed Outcome means that the step could not be
 * carried out, while a successful one holding nothing means that the server gave no account.
 */
#include "cloud/Database/Postgres/PostgresAccounts.h"

#include "cloud/Database/Postgres/PostgresSignIn.h"

namespace Cloud {

namespace {

const char* const RoleFor = "SELECT sprout.role_for($1)";
const char* const StartSession = "SELECT session, user_id, email FROM sprout.start_session()";
const char* const SignUpAs = "SELECT session, user_id FROM sprout.sign_up($1, $2, $3)";
const char* const SessionAccount = "SELECT user_id, email FROM sprout.session_account($1)";
const char* const EndSessionOf = "SELECT sprout.end_session($1)";
const char* const DeleteAccountOf = "SELECT sprout.delete_account($1)";
const char* const RequestResetFor = "SELECT sprout.request_password_reset($1)";
const char* const ResetPasswordWith = "SELECT sprout.reset_password($1, $2, $3)";
// Sign-ups and reset requests are noted first, in a transaction of their own, and limited.
const char* const NoteAttempt = "SELECT sprout.note_attempt($1, $2)";

// The caller names T, which the arguments cannot tell. With "reset the password" and the error
// "timeout" the message reads "Cannot reset the password: timeout".
template <class T>
Outcome<T> Failure(const char* what, const std::string& error)
{
    return Outcome<T>::Failure(std::string("Cannot ") + what + ": " + error);
}

} // namespace

PostgresAccounts::PostgresAccounts(std::unique_ptr<PostgresConnection> connection, RoleOpener openAs,
                                   std::shared_ptr<PostgresSignIn> signIn)
    : _connection(std::move(connection)), _openAs(std::move(openAs)), _signIn(std::move(signIn))
{
}

PostgresAccounts::~PostgresAccounts() = default;

Outcome<std::optional<StartedSession>> PostgresAccounts::SignIn(const std::string& emailKey, const std::string& password)
{
    using Result = Outcome<std::optional<StartedSession>>;
    // The connection would fall back on the device's own password.
    if (password.empty())
        return Result::Success(std::nullopt);
    // The login role's name comes from the server; the device never derives it from the address.
    auto role = _connection->Run(RoleFor, {emailKey});
    if (!role.Ok())
        return Failure<std::optional<StartedSession>>("sign in", role.Error());
    // The server checks the password as the role logs in; for an address without an account it
    // answers as for a wrong password.
    PostgresConnection::Failure failure;
    // This connection is local to the call and closes on return; later requests go on using the
    // device's own.
    auto teacher = _openAs({std::string(role.Result().Bytes(0, 0)), password}, failure);
    if (!teacher) {
        // Only a refused password becomes the empty answer. An unreachable server or an unusable
        // schema stays a failure, with the message Open wrote, which is already a full sentence.
        if (failure.PasswordRefused)
            return Result::Success(std::nullopt);
        return Result::Failure(failure.Message);
    }
    // Not prepared: the statement runs once on a connection about to close, so preparing it would
    // only add a round trip.
    auto started = teacher->Run(StartSession, {}, false);
    if (!started.Ok())
        return Failure<std::optional<StartedSession>>("sign in", started.Error());
    if (started.Result().Count() == 0)
        return Result::Success(std::nullopt); // a role of the server that is no teacher's
    const PostgresRows& row = started.Result();
    // Bytes gives views into the result, so they are copied into strings that outlive it. The
    // columns come as session, user id, email, while the struct takes the user first and the token
    // last.
    StartedSession session{{std::string(row.Bytes(0, 1)), std::string(row.Bytes(0, 2))}, std::string(row.Bytes(0, 0))};
    // Must come before the move below, which empties the session.
    _signIn->Start(session.Token);
    return Result::Success(std::move(session));
}

Outcome<std::optional<StartedSession>> PostgresAccounts::SignUp(const std::string& email, const std::string& emailKey,
                                                                const std::string& password)
{
    using Result = Outcome<std::optional<StartedSession>>;
    // Computed before the attempt is noted, so a password that cannot be turned into a verifier
    // does not count against the limit.
    auto verifier = _connection->Verifier(password);
    if (!verifier.Ok())
        return verifier.Forward();
    // Run outside any BEGIN, so the note is committed by itself and stays even if the sign-up
    // after it fails.
    if (auto noted = _connection->Run(NoteAttempt, {"sign_up", emailKey}); !noted.Ok())
        return Failure<std::optional<StartedSession>>("create the account", noted.Error());
    // The server makes the user id.
    auto made = _connection->Run(SignUpAs, {emailKey, email, verifier.Result()});
    if (!made.Ok())
        return Failure<std::optional<StartedSession>>("create the account", made.Error());
    if (made.Result().Count() == 0)
        return Result::Success(std::nullopt);
    // Here the columns are session and user id only. The email is the caller's own spelling, not
    // the key used to look it up.
    StartedSession session{{std::string(made.Result().Bytes(0, 1)), email}, std::string(made.Result().Bytes(0, 0))};
    _signIn->Start(session.Token);
    return Result::Success(std::move(session));
}

Outcome<std::optional<User>> PostgresAccounts::Resume(const std::string& token)
{
    auto account = _connection->Run(SessionAccount, {token});
    if (!account.Ok())
        return Failure<std::optional<User>>("read the session", account.Error());
    if (account.Result().Count() == 0)
        return Outcome<std::optional<User>>::Success(std::nullopt);
    // Reached only when the server knows the session, so a stale token is never reported as signed
    // in.
    _signIn->Start(token);
    return Outcome<std::optional<User>>::Success(
        User{std::string(account.Result().Bytes(0, 0)), std::string(account.Result().Bytes(0, 1))});
}

// A client reads an account only through a session of its own.
Outcome<std::optional<User>> PostgresAccounts::Reload(const std::string&, const std::string& token)
{
    // The user id is ignored, as the token alone decides whose account is read. Going through
    // Resume also reports the token to PostgresSignIn again.
    return Resume(token);
}

Outcome<void> PostgresAccounts::EndSession(const std::string& token)
{
    // Told before the server is asked, so the device drops the session even when the call below
    // fails.
    _signIn->End(token);
    if (auto ended = _connection->Run(EndSessionOf, {token}); !ended.Ok())
        return Failure<void>("end the session", ended.Error());
    return Outcome<void>::Success();
}

Outcome<void> PostgresAccounts::DeleteAccount(const std::string& token)
{
    auto deleted = _connection->Run(DeleteAccountOf, {token});
    if (!deleted.Ok())
        return Failure<void>("delete the account", deleted.Error());
    // The server answers false rather than with an error here; it becomes a failure, and
    // PostgresSignIn keeps the token.
    if (!deleted.Result().Bool(0, 0))
        return Outcome<void>::Failure("The session has ended: sign in again first");
    // Unlike in EndSession, this waits for the server's answer: a deletion that failed leaves the
    // teacher signed in.
    _signIn->End(token);
    return Outcome<void>::Success();
}

Outcome<std::optional<MailMessage>> PostgresAccounts::RequestReset(const std::string& emailKey)
{
    if (auto noted = _connection->Run(NoteAttempt, {"reset", emailKey}); !noted.Ok())
        return Failure<std::optional<MailMessage>>("ask for a reset code", noted.Error());
    if (auto requested = _connection->Run(RequestResetFor, {emailKey}); !requested.Ok())
        return Failure<std::optional<MailMessage>>("ask for a reset code", requested.Error());
    // The function's answer is not read, and there is never a message for the device to send.
    return Outcome<std::optional<MailMessage>>::Success(std::nullopt);
}

// Sends the verifier in place of the new password, along with the code and the session to keep. A
// false inside a successful Outcome is the server's own answer, while a failure means that the
// statement could not run.
Outcome<bool> PostgresAccounts::ResetPassword(const std::string& code, const std::string& newPassword,
                                              const std::string& keptSession)
{
    auto verifier = _connection->Verifier(newPassword);
    if (!verifier.Ok())
        return verifier.Forward();
    auto reset = _connection->Run(ResetPasswordWith, {code, verifier.Result(), keptSession});
    if (!reset.Ok())
        return Failure<bool>("reset the password", reset.Error());
    return Outcome<bool>::Success(reset.Result().Bool(0, 0));
}

} // namespace Cloud
