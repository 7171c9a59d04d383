#include "cloud/Auth/Auth.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <sodium.h>

#include "cloud/Auth/AccountStore.h"
#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/ValueCodec.h"
#include "cloud/Mail/Mail.h"
#include "cloud/Mail/MailComposer.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Cloud {

namespace {

const char* const NotSignedIn = "No user is signed in";
const char* const BadEmail = "The e-mail address is badly formatted";
// The same answer for an address without an account and a wrong password, so that a sign-in
// does not tell which addresses have accounts.
const char* const BadCredentials = "The e-mail address or the password is invalid";
// A token is 64 characters: anything much longer in the session file is not ours.
constexpr qint64 MaxSessionFileSize = 1024;

// One bare address, and well-formed text: a malformed byte would be replaced on its way to the
// store, and two different addresses would become one account.
bool IsUsableAddress(const std::string& email)
{
    return ValueCodec::IsUtf8(email) && MailComposer::CheckRecipient(email).empty();
}

// What makes two addresses the same account: one Unicode composition, then case folding, so that
// an address typed with a composed or a decomposed accent is the same.
std::string EmailKey(const std::string& email)
{
    return QString::fromStdString(email).normalized(QString::NormalizationForm_C).toCaseFolded().toStdString();
}

// The store knows sessions and reset tokens only by this, so reading it gives no way in.
std::string SecretHash(const std::string& secret)
{
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

QString SessionFile(const std::string& folder) { return QDir(QString::fromStdString(folder)).filePath("session"); }

// Only a plain file of ours is read, never through a link, and never more than a token's worth: a
// pipe or a device in its place must not hold up the start.
std::string ReadSessionToken(const std::string& folder)
{
    if (folder.empty())
        return {};
    const QFileInfo info(SessionFile(folder));
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() || !info.isFile() || info.size() > MaxSessionFileSize) {
        Engine::Log::Warning("The stored session is not a plain file of a token: it is ignored");
        return {};
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        Engine::Log::Warning("The stored session cannot be read: " + file.errorString().toStdString());
        return {};
    }
    return file.read(MaxSessionFileSize).trimmed().toStdString();
}

Outcome<void> WriteSessionToken(const std::string& folder, const std::string& token)
{
    if (folder.empty())
        return Outcome<void>::Success();
    if (!QDir().mkpath(QString::fromStdString(folder)))
        return Outcome<void>::Failure("the folder " + folder + " cannot be made");
    // Saving through a link would write the token wherever the link points: whatever is not a
    // plain file in its place goes first.
    const QFileInfo info(SessionFile(folder));
    if ((info.isSymLink() || (info.exists() && !info.isFile())) && !QFile::remove(info.filePath()))
        return Outcome<void>::Failure("something that is not a plain file is in the way");
    QSaveFile file(info.filePath());
    // Readable by this user only: the token signs in whoever holds it.
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(token.data(), static_cast<qint64>(token.size()));
        if (file.commit())
            return Outcome<void>::Success();
    }
    return Outcome<void>::Failure(file.errorString().toStdString());
}

void RemoveSessionToken(const std::string& folder)
{
    if (!folder.empty())
        QFile::remove(SessionFile(folder));
}

template <class T>
Outcome<T> Failure(std::string message)
{
    return Outcome<T>::Failure(std::move(message));
}

} // namespace

struct Auth::Shared {
    std::optional<User> user;
    bool ready = false;
    int signOuts = 0;
    Engine::Event<> changed;
    // Handlers subscribed before the stored session was looked at, waiting for their first call.
    std::vector<std::weak_ptr<std::function<void()>>> waiting;
};

Auth::Auth(std::shared_ptr<DatabaseBackend> store, std::shared_ptr<Mail> mail, AuthSettings settings)
    : _backend(std::move(store)), _mail(std::move(mail)), _settings(std::move(settings)),
      _shared(std::make_shared<Shared>())
{
    if (sodium_init() < 0)
        Engine::Log::Error("libsodium could not start: passwords cannot be checked");
    _worker.Post([this] {
        std::optional<User> restored;
        const std::string token = ReadSessionToken(_settings.SessionFolder);
        if (!token.empty()) {
            const Outcome<void> open = OpenStore();
            auto session = open.Ok() ? _store->FindSession(SecretHash(token))
                                     : Failure<std::optional<std::string>>(open.Error());
            auto account = session.Ok() && session.Result() ? _store->FindById(*session.Result())
                                                            : Failure<std::optional<AccountRecord>>(session.Error());
            if (account.Ok() && account.Result()) {
                restored = User{account.Result()->UserId, account.Result()->Email};
                _sessionToken = token;
            } else if (session.Ok()) {
                // The session or its account is gone: the token opens nothing any more.
                Engine::Log::Info("The stored session has ended");
                RemoveSessionToken(_settings.SessionFolder);
            } else {
                Engine::Log::Warning("The stored session could not be checked: " + session.Error());
            }
        }
        Engine::MainThread::Post([shared = _shared, restored] {
            if (shared->signOuts == 0)
                shared->user = restored;
            shared->ready = true;
            auto waiting = std::move(shared->waiting);
            for (auto& weak : waiting) {
                if (auto handler = weak.lock())
                    (*handler)();
            }
        });
    });
}

Auth::~Auth()
{
    // The store is the worker's: it goes on the worker, after the work already started.
    _worker.Post([this] { _store.reset(); });
    _worker.Stop();
}

const std::optional<User>& Auth::CurrentUser() const { return _shared->user; }

Engine::Subscription Auth::SubscribeStateChanged(std::function<void()> handler)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    // The event holds the only strong reference: once unsubscribed, the first call is skipped too.
    std::weak_ptr<std::function<void()>> weak = shared;
    Engine::Subscription subscription = _shared->changed.Subscribe([shared] { (*shared)(); });
    if (_shared->ready) {
        Engine::MainThread::Post([weak] {
            if (auto handler = weak.lock())
                (*handler)();
        });
    } else {
        _shared->waiting.push_back(weak);
    }
    return subscription;
}

Outcome<void> Auth::OpenStore()
{
    if (_store)
        return Outcome<void>::Success();
    auto connected = _backend->ConnectAccounts();
    if (!connected.Ok())
        return Failure<void>("The account service is not available: " + connected.Error());
    _store = std::move(connected.Result());
    return Outcome<void>::Success();
}

// The store has the session already; the device keeps its token.
Outcome<User> Auth::KeepSession(const User& user, const std::string& token)
{
    if (Outcome<void> kept = WriteSessionToken(_settings.SessionFolder, token); !kept.Ok())
        Engine::Log::Warning("The session could not be kept on the device (" + kept.Error() +
                             "): the next start will be signed out");
    _sessionToken = token;
    return Outcome<User>::Success(user);
}

void Auth::EndSession()
{
    if (_sessionToken.empty())
        return;
    if (Outcome<void> open = OpenStore(); !open.Ok()) {
        Engine::Log::Warning("The session could not be ended in the store: " + open.Error());
    } else if (Outcome<void> removed = _store->RemoveSession(SecretHash(_sessionToken)); !removed.Ok()) {
        Engine::Log::Warning("The session could not be ended in the store: " + removed.Error());
    }
    RemoveSessionToken(_settings.SessionFolder);
    _sessionToken.clear();
}

Outcome<std::string> Auth::HashPassword(const std::string& password) const
{
    char hash[crypto_pwhash_STRBYTES];
    const auto passes = std::max<unsigned long long>(_settings.HashPasses, crypto_pwhash_OPSLIMIT_MIN);
    const auto memory = std::max<std::size_t>(_settings.HashMemoryBytes, crypto_pwhash_MEMLIMIT_MIN);
    if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0)
        return Failure<std::string>("The password could not be protected (not enough memory)");
    return Outcome<std::string>::Success(hash);
}

// Without an account, the password is checked against a hash of a random secret all the same, so
// that the answer takes as long as for a wrong password.
bool Auth::CheckPassword(const std::optional<AccountRecord>& account, const std::string& password)
{
    if (!account && _absentAccountHash.empty()) {
        Outcome<std::string> hashed = HashPassword(RandomId::Secret());
        if (hashed.Ok())
            _absentAccountHash = hashed.Result();
    }
    const std::string& hash = account ? account->PasswordHash : _absentAccountHash;
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    return matches && account.has_value();
}

void Auth::WaitAfterFailedSignIn(const std::string& emailKey)
{
    const int failures = ++_failedSignIns[emailKey];
    auto delay = _settings.FailedSignInDelay;
    for (int i = 1; i < failures && delay < _settings.FailedSignInDelayLimit; ++i)
        delay *= 2;
    delay = std::min(delay, _settings.FailedSignInDelayLimit);
    Engine::Log::Info("Sign-in failed " + std::to_string(failures) + " times in a row for one address: waiting " +
                      std::to_string(delay.count()) + " ms");
    std::this_thread::sleep_for(delay);
}

Outcome<User> Auth::SignIn(const std::string& email, const std::string& password)
{
    if (Outcome<void> open = OpenStore(); !open.Ok())
        return Failure<User>(open.Error());
    const std::string key = EmailKey(email);
    auto found = _store->FindByEmail(key);
    if (!found.Ok())
        return Failure<User>(found.Error());
    if (!CheckPassword(found.Result(), password)) {
        WaitAfterFailedSignIn(key);
        return Failure<User>(BadCredentials);
    }
    _failedSignIns.erase(key);
    const AccountRecord& account = *found.Result();
    EndSession();
    const std::string token = RandomId::Secret();
    if (Outcome<void> added = _store->AddSession(SecretHash(token), account.UserId); !added.Ok())
        return Failure<User>(added.Error());
    return KeepSession({account.UserId, account.Email}, token);
}

Outcome<User> Auth::CreateUser(const std::string& email, const std::string& password)
{
    static const char* const Taken = "The e-mail address is already in use by another account";
    if (Outcome<void> open = OpenStore(); !open.Ok())
        return Failure<User>(open.Error());
    const std::string key = EmailKey(email);
    auto existing = _store->FindByEmail(key);
    if (!existing.Ok())
        return Failure<User>(existing.Error());
    if (existing.Result())
        return Failure<User>(Taken);

    Outcome<std::string> hash = HashPassword(password);
    if (!hash.Ok())
        return Failure<User>(hash.Error());
    const AccountRecord account{RandomId::Make(28), email, key, hash.Result()};
    EndSession();
    const std::string token = RandomId::Secret();
    auto inserted = _store->Insert(account, SecretHash(token));
    if (!inserted.Ok())
        return Failure<User>(inserted.Error());
    if (!inserted.Result())
        return Failure<User>(Taken); // taken meanwhile by another device
    return KeepSession({account.UserId, account.Email}, token);
}

void Auth::Finish(TaskSource<User> source, Outcome<User> outcome, const char* what)
{
    Engine::MainThread::Post([shared = _shared, source, outcome, what] {
        if (!outcome.Ok()) {
            Engine::Log::Warning(std::string(what) + " failed: " + outcome.Error());
            return source.SetError(outcome.Error());
        }
        Engine::Log::Info("Signed in as " + outcome.Result().Id);
        shared->user = outcome.Result();
        shared->changed.Raise();
        source.SetResult(outcome.Result());
    });
}

Task<User> Auth::SignInWithEmail(const std::string& email, const std::string& password)
{
    if (!IsUsableAddress(email))
        return FaultedTask<User>(BadEmail);
    TaskSource<User> source;
    _worker.Post([this, email, password, source] { Finish(source, SignIn(email, password), "Sign-in"); });
    return source.GetTask();
}

Task<User> Auth::CreateUserWithEmail(const std::string& email, const std::string& password)
{
    if (!IsUsableAddress(email))
        return FaultedTask<User>(BadEmail);
    if (password.size() < _settings.MinimumPasswordLength)
        return FaultedTask<User>("The password must be at least " + std::to_string(_settings.MinimumPasswordLength) +
                                 " characters long");
    TaskSource<User> source;
    _worker.Post([this, email, password, source] { Finish(source, CreateUser(email, password), "Sign-up"); });
    return source.GetTask();
}

void Auth::SignOut()
{
    ++_shared->signOuts;
    _worker.Post([this] { EndSession(); });
    if (!_shared->user)
        return;
    Engine::Log::Info("Signed out " + _shared->user->Id);
    _shared->user.reset();
    Engine::MainThread::Post([shared = _shared] { shared->changed.Raise(); });
}

Task<void> Auth::ReloadUser()
{
    if (!_shared->user)
        return FaultedTask<void>(NotSignedIn);
    TaskSource<void> source;
    _worker.Post([this, id = _shared->user->Id, source] {
        const Outcome<void> open = OpenStore();
        auto found = open.Ok() ? _store->FindById(id) : Failure<std::optional<AccountRecord>>(open.Error());
        if (found.Ok() && !found.Result())
            EndSession();
        Engine::MainThread::Post([shared = _shared, id, found, source] {
            const bool current = shared->user && shared->user->Id == id;
            if (!found.Ok()) {
                Engine::Log::Warning("Reloading the user failed: " + found.Error());
                return source.SetError(found.Error());
            }
            if (!found.Result()) {
                Engine::Log::Warning("The account of the signed-in user no longer exists");
                if (current) {
                    shared->user.reset();
                    shared->changed.Raise();
                }
                return source.SetError("The account no longer exists");
            }
            if (current)
                shared->user->Email = found.Result()->Email;
            source.SetResult();
        });
    });
    return source.GetTask();
}

Task<void> Auth::DeleteUser()
{
    if (!_shared->user)
        return FaultedTask<void>(NotSignedIn);
    TaskSource<void> source;
    _worker.Post([this, id = _shared->user->Id, source] {
        const Outcome<void> open = OpenStore();
        Outcome<void> deleted = open.Ok() ? _store->Delete(id) : open;
        if (deleted.Ok())
            EndSession();
        Engine::MainThread::Post([shared = _shared, id, deleted, source] {
            if (!deleted.Ok()) {
                Engine::Log::Warning("Deleting the account failed: " + deleted.Error());
                return source.SetError(deleted.Error());
            }
            Engine::Log::Info("Deleted the account " + id);
            if (shared->user && shared->user->Id == id) {
                shared->user.reset();
                shared->changed.Raise();
            }
            source.SetResult();
        });
    });
    return source.GetTask();
}

Task<void> Auth::SendPasswordResetEmail(const std::string& email)
{
    if (!IsUsableAddress(email))
        return FaultedTask<void>(BadEmail);
    if (!_mail)
        return FaultedTask<void>("No mail service is set");
    TaskSource<void> source;
    _worker.Post([this, email, source] {
        auto fail = [source](const std::string& error) {
            Engine::Log::Warning("Password reset failed: " + error);
            source.SetError(error);
        };
        if (Outcome<void> open = OpenStore(); !open.Ok())
            return fail(open.Error());
        auto found = _store->FindByEmail(EmailKey(email));
        if (!found.Ok())
            return fail(found.Error());
        if (!found.Result()) {
            // Nothing tells the asker whether the address has an account.
            Engine::Log::Info("Password reset asked for an address without an account");
            return source.SetResult();
        }
        const std::string token = RandomId::Secret();
        const auto lifetime = std::chrono::duration_cast<std::chrono::microseconds>(_settings.ResetTokenLifetime);
        Outcome<void> kept = _store->AddResetToken(
            SecretHash(token), found.Result()->UserId, Timestamp::FromMicroseconds(Timestamp::Now().Microseconds() + lifetime.count()));
        if (!kept.Ok())
            return fail(kept.Error());
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(_settings.ResetTokenLifetime).count();
        MailMessage message{found.Result()->Email, "Reset your Sprout password",
                            "Hello,\n\nSomeone asked to reset the password of the Sprout account of this address.\n\n"
                            "Your reset code: " + token + "\n\nIt works once, within " + std::to_string(minutes) +
                            " minutes. If you did not ask for it, you can ignore this message.\n"};
        // The asker hears the same whether or not the address has an account, so the mail's fate is
        // not theirs to wait for: the mail service logs its problems and tries again.
        Engine::MainThread::Post([mail = _mail, message] { mail->Send(message); });
        source.SetResult();
    });
    return source.GetTask();
}

Task<void> Auth::ResetPassword(const std::string& token, const std::string& newPassword)
{
    if (newPassword.size() < _settings.MinimumPasswordLength)
        return FaultedTask<void>("The password must be at least " + std::to_string(_settings.MinimumPasswordLength) +
                                 " characters long");
    TaskSource<void> source;
    _worker.Post([this, token, newPassword, source] {
        auto fail = [source](const std::string& error) {
            Engine::Log::Warning("Password reset failed: " + error);
            source.SetError(error);
        };
        if (Outcome<void> open = OpenStore(); !open.Ok())
            return fail(open.Error());
        auto owner = _store->ConsumeResetToken(SecretHash(token), Timestamp::Now());
        if (!owner.Ok())
            return fail(owner.Error());
        if (!owner.Result())
            return fail("The password reset code is invalid or has expired");
        Outcome<std::string> hash = HashPassword(newPassword);
        if (!hash.Ok())
            return fail(hash.Error());
        // Whoever knew the old password is signed out everywhere, but this device stays signed in
        // when it is the account's own.
        std::string kept;
        if (!_sessionToken.empty()) {
            auto session = _store->FindSession(SecretHash(_sessionToken));
            if (session.Ok() && session.Result() == *owner.Result())
                kept = SecretHash(_sessionToken);
        }
        if (Outcome<void> changed = _store->UpdatePasswordHash(*owner.Result(), hash.Result(), kept); !changed.Ok())
            return fail(changed.Error());
        Engine::Log::Info("The password of " + *owner.Result() + " was reset");
        source.SetResult();
    });
    return source.GetTask();
}

} // namespace Cloud
