/*
 * Signs people up and in against an AccountStore, making and checking the Argon2id password hashes
 * here on the device. Sign-in and sign-up both end by making a random token: its hash goes to the
 * store and the token itself goes back to the caller, who presents it later to resume or end the
 * session or to delete the account. Reset codes follow the same pattern, with an expiry time. A
 * failed Outcome means that the store or the hashing failed, while an empty or false result means
 * that the request was understood and refused.
 */
#include "cloud/Auth/LocalAccounts.h"

#include <algorithm>

#include <sodium.h>

#include "cloud/Auth/AccountStore.h"
#include "cloud/Auth/ResetMail.h"
#include "cloud/Database/RandomId.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// The store knows sessions and reset codes only by this, so reading it gives no way in.
std::string SecretHash(const std::string& secret)
{
    // The hash has no salt, so the same secret gives the same text each time and the store can
    // look it up by equality. That suits long random secrets; passwords go through HashPassword
    // instead.
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    // Two hex digits for each byte and one place for the closing zero: 32 bytes make 64 digits in
    // 65 characters.
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

template <class T>
Outcome<T> Failure(std::string message)
{
    return Outcome<T>::Failure(std::move(message));
}

User UserOf(const AccountRecord& account) { return {account.UserId, account.Email}; }

} // namespace

LocalAccounts::LocalAccounts(std::unique_ptr<AccountStore> store, const AuthSettings& settings)
    : _store(std::move(store)), _settings(settings)
{
    // sodium_init returns 1 when the library is already running, so only a negative result is an
    // error and several instances can be made.
    if (sodium_init() < 0)
        Engine::Log::Error("libsodium could not start: passwords cannot be checked");
}

// Defined here, where AccountStore is a complete type, because the header only declares it and the
// unique_ptr needs the full type to destroy it.
LocalAccounts::~LocalAccounts() = default;

// The text that libsodium returns carries its own salt and cost, so hashes made under older
// settings can still be checked after the settings change.
Outcome<std::string> LocalAccounts::HashPassword(const std::string& password) const
{
    char hash[crypto_pwhash_STRBYTES];
    // Settings below libsodium's minimum are raised to it, since crypto_pwhash_str refuses them: 0
    // passes become 1, and 4096 bytes become 8192.
    const auto passes = std::max<unsigned long long>(_settings.HashPasses, crypto_pwhash_OPSLIMIT_MIN);
    const auto memory = std::max<std::size_t>(_settings.HashMemoryBytes, crypto_pwhash_MEMLIMIT_MIN);
    if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0)
        return Failure<std::string>("The password could not be protected (not enough memory)");
    return Outcome<std::string>::Success(hash);
}

// Without an account, the password is checked against a hash of a random secret all the same, so
// that the answer takes as long as for a wrong password.
bool LocalAccounts::CheckPassword(const std::optional<AccountRecord>& account, const std::string& password)
{
    // Made on the first sign-in without an account and then reused. Its cost comes from the same
    // settings as that of real accounts.
    if (!account && _absentAccountHash.empty()) {
        Outcome<std::string> hashed = HashPassword(RandomId::Secret());
        if (hashed.Ok())
            _absentAccountHash = hashed.Result();
    }
    const std::string& hash = account ? account->PasswordHash : _absentAccountHash;
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    return matches && account.has_value();
}

Outcome<std::optional<StartedSession>> LocalAccounts::SignIn(const std::string& emailKey, const std::string& password)
{
    using Result = Outcome<std::optional<StartedSession>>;
    auto found = _store->FindByEmail(emailKey);
    if (!found.Ok())
        return found.Forward();
    // A wrong password and an unknown address give the same empty result, so the caller cannot
    // tell them apart.
    if (!CheckPassword(found.Result(), password))
        return Result::Success(std::nullopt);
    const std::string token = RandomId::Secret();
    if (Outcome<void> added = _store->AddSession(SecretHash(token), found.Result()->UserId); !added.Ok())
        return added.Forward();
    return Result::Success(StartedSession{UserOf(*found.Result()), token});
}

Outcome<std::optional<StartedSession>> LocalAccounts::SignUp(const std::string& email, const std::string& emailKey,
                                                             const std::string& password)
{
    using Result = Outcome<std::optional<StartedSession>>;
    auto existing = _store->FindByEmail(emailKey);
    if (!existing.Ok())
        return existing.Forward();
    // Checked before hashing to spare the slow Argon2id work when the address is taken. Insert has
    // the final word below, since another device may take the address while the hash is being
    // made.
    if (existing.Result())
        return Result::Success(std::nullopt);
    Outcome<std::string> hash = HashPassword(password);
    if (!hash.Ok())
        return hash.Forward();
    const AccountRecord account{RandomId::Make(28), email, emailKey, hash.Result()};
    const std::string token = RandomId::Secret();
    auto inserted = _store->Insert(account, SecretHash(token));
    if (!inserted.Ok())
        return inserted.Forward();
    if (!inserted.Result())
        return Result::Success(std::nullopt); // taken meanwhile by another device
    return Result::Success(StartedSession{UserOf(account), token});
}

Outcome<std::optional<User>> LocalAccounts::Resume(const std::string& token)
{
    auto session = _store->FindSession(SecretHash(token));
    if (!session.Ok())
        return session.Forward();
    if (!session.Result())
        return Outcome<std::optional<User>>::Success(std::nullopt);
    // The session gives only the user's id. The account is read separately, so a session whose
    // account is gone resumes as nobody.
    return Reload(*session.Result(), token);
}

// The token is ignored, because the store finds an account by its id alone.
Outcome<std::optional<User>> LocalAccounts::Reload(const std::string& userId, const std::string&)
{
    auto found = _store->FindById(userId);
    if (!found.Ok())
        return found.Forward();
    if (!found.Result())
        return Outcome<std::optional<User>>::Success(std::nullopt);
    return Outcome<std::optional<User>>::Success(UserOf(*found.Result()));
}

Outcome<void> LocalAccounts::EndSession(const std::string& token) { return _store->RemoveSession(SecretHash(token)); }

Outcome<void> LocalAccounts::DeleteAccount(const std::string& token)
{
    // The user to delete comes from the session and not from the caller, so a token can delete
    // only its own account.
    auto session = _store->FindSession(SecretHash(token));
    if (!session.Ok())
        return session.Forward();
    if (!session.Result())
        return Failure<void>("The session has ended: sign in again first");
    return _store->Delete(*session.Result());
}

Outcome<std::optional<MailMessage>> LocalAccounts::RequestReset(const std::string& emailKey)
{
    using Result = Outcome<std::optional<MailMessage>>;
    auto found = _store->FindByEmail(emailKey);
    if (!found.Ok())
        return found.Forward();
    if (!found.Result())
        return Result::Success(std::nullopt);
    const std::string code = RandomId::Secret();
    // The default of 3600 seconds is added to the current time as 3,600,000,000 microseconds.
    const auto lifetime = std::chrono::duration_cast<std::chrono::microseconds>(_settings.ResetTokenLifetime);
    Outcome<void> kept = _store->AddResetToken(SecretHash(code), found.Result()->UserId,
                                               Timestamp::FromMicroseconds(Timestamp::Now().Microseconds() + lifetime.count()));
    if (!kept.Ok())
        return kept.Forward();
    // Composed only after the store has kept the code's hash, so no mail carries a code that was
    // not stored. Minutes are rounded down: 90 seconds are announced as 1 minute.
    return Result::Success(ResetMail::Compose(
        found.Result()->Email, code, std::chrono::duration_cast<std::chrono::minutes>(_settings.ResetTokenLifetime)));
}

Outcome<bool> LocalAccounts::ResetPassword(const std::string& code, const std::string& newPassword,
                                           const std::string& keptSession)
{
    // The code is taken first, so the slow hashing runs only for a code that the store accepts.
    auto owner = _store->ConsumeResetToken(SecretHash(code), Timestamp::Now());
    if (!owner.Ok())
        return owner.Forward();
    if (!owner.Result())
        return Outcome<bool>::Success(false);
    Outcome<std::string> hash = HashPassword(newPassword);
    if (!hash.Ok())
        return hash.Forward();
    std::string kept;
    // The caller's session is passed on as the one to keep only if it belongs to the code's owner.
    // Someone signed in as A who resets the password of B leaves this empty, and so does a failed
    // lookup, which does not stop the reset.
    if (!keptSession.empty()) {
        auto session = _store->FindSession(SecretHash(keptSession));
        if (session.Ok() && session.Result() == *owner.Result())
            kept = SecretHash(keptSession);
    }
    if (Outcome<void> changed = _store->UpdatePasswordHash(*owner.Result(), hash.Result(), kept); !changed.Ok())
        return changed.Forward();
    return Outcome<bool>::Success(true);
}

} // namespace Cloud
