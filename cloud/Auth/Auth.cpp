#include "cloud/Auth/Auth.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "cloud/Auth/AccountService.h"
#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/ValueCodec.h"
#include "cloud/Mail/Mail.h"
#include "cloud/Mail/MailComposer.h"
#include "engine/Core/Backoff.h"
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
    _worker.Post([this] {
        std::optional<User> restored;
        const std::string token = ReadSessionToken(_settings.SessionFolder);
        if (!token.empty()) {
            const Outcome<void> open = OpenStore();
            auto resumed = open.Ok() ? _accounts->Resume(token) : Failure<std::optional<User>>(open.Error());
            if (resumed.Ok() && resumed.Result()) {
                restored = resumed.Result();
                _sessionToken = token;
            } else if (resumed.Ok()) {
                // The session or its account is gone: the token opens nothing any more.
                Engine::Log::Info("The stored session has ended");
                RemoveSessionToken(_settings.SessionFolder);
            } else {
                Engine::Log::Warning("The stored session could not be checked: " + resumed.Error());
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
    // The accounts are the worker's: they go on the worker, after the work already started.
    _worker.Post([this] { _accounts.reset(); });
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
    if (_accounts)
        return Outcome<void>::Success();
    auto connected = _backend->ConnectAccounts(_settings);
    if (!connected.Ok())
        return Failure<void>("The account service is not available: " + connected.Error());
    _accounts = std::move(connected.Result());
    return Outcome<void>::Success();
}

// The store has the new session already; the earlier one of this device ends and the device keeps
// the new one's token.
Outcome<User> Auth::KeepSession(const StartedSession& session)
{
    EndSession();
    if (Outcome<void> kept = WriteSessionToken(_settings.SessionFolder, session.Token); !kept.Ok())
        Engine::Log::Warning("The session could not be kept on the device (" + kept.Error() +
                             "): the next start will be signed out");
    _sessionToken = session.Token;
    return Outcome<User>::Success(session.Account);
}

void Auth::EndSession()
{
    if (_sessionToken.empty())
        return;
    if (Outcome<void> open = OpenStore(); !open.Ok()) {
        Engine::Log::Warning("The session could not be ended in the store: " + open.Error());
    } else if (Outcome<void> removed = _accounts->EndSession(_sessionToken); !removed.Ok()) {
        Engine::Log::Warning("The session could not be ended in the store: " + removed.Error());
    }
    RemoveSessionToken(_settings.SessionFolder);
    _sessionToken.clear();
}

void Auth::WaitAfterFailedSignIn(const std::string& emailKey)
{
    const int failures = ++_failedSignIns[emailKey];
    const auto delay = Engine::Backoff{_settings.FailedSignInDelay, _settings.FailedSignInDelayLimit}.After(failures);
    Engine::Log::Info("Sign-in failed " + std::to_string(failures) + " times in a row for one address: waiting " +
                      std::to_string(delay.count()) + " ms");
    std::this_thread::sleep_for(delay);
}

Outcome<User> Auth::SignIn(const std::string& email, const std::string& password)
{
    if (Outcome<void> open = OpenStore(); !open.Ok())
        return open.Forward();
    const std::string key = EmailKey(email);
    auto started = _accounts->SignIn(key, password);
    if (!started.Ok())
        return started.Forward();
    if (!started.Result()) {
        WaitAfterFailedSignIn(key);
        return Failure<User>(BadCredentials);
    }
    _failedSignIns.erase(key);
    return KeepSession(*started.Result());
}

Outcome<User> Auth::CreateUser(const std::string& email, const std::string& password)
{
    if (Outcome<void> open = OpenStore(); !open.Ok())
        return open.Forward();
    auto started = _accounts->SignUp(email, EmailKey(email), password);
    if (!started.Ok())
        return started.Forward();
    if (!started.Result())
        return Failure<User>("The e-mail address is already in use by another account");
    return KeepSession(*started.Result());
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
        auto found = open.Ok() ? _accounts->Reload(id, _sessionToken) : Failure<std::optional<User>>(open.Error());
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
        Outcome<void> deleted = open.Ok() ? _accounts->DeleteAccount(_sessionToken) : open;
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
        auto mailed = _accounts->RequestReset(EmailKey(email));
        if (!mailed.Ok())
            return fail(mailed.Error());
        // The asker hears the same whether or not the address has an account, so the mail's fate is
        // not theirs to wait for: the mail service logs its problems and tries again.
        if (mailed.Result())
            Engine::MainThread::Post([mail = _mail, message = *mailed.Result()] { mail->Send(message); });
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
        // Whoever knew the old password is signed out everywhere, but this device stays signed in
        // when it is the account's own.
        auto reset = _accounts->ResetPassword(token, newPassword, _sessionToken);
        if (!reset.Ok())
            return fail(reset.Error());
        if (!reset.Result())
            return fail("The password reset code is invalid or has expired");
        Engine::Log::Info("A password was reset");
        source.SetResult();
    });
    return source.GetTask();
}

} // namespace Cloud
