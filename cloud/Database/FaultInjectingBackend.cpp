/*
 * Decorates a backend so that chosen operations fail or hang. Connect and ConnectAccounts wrap
 * what the inner backend opens, and the wrappers ask Judge about an operation before passing it
 * on. Judge takes the first matching rule and spends one of its uses; the wrapper then forwards
 * the call, completes it with the failure, or parks its completion in _hanging. Rules, parked
 * completions and the substitute dependency report are shared by all sessions under _mutex.
 */
#include "cloud/Database/FaultInjectingBackend.h"

#include "cloud/Auth/AccountService.h"

namespace Cloud {

// The inner session, with the backend's rules applied to every document operation.
class FaultInjectingSession final : public DatabaseSession {
public:
    // Holds the backend by plain reference, so the backend must outlive every session it connects.
    FaultInjectingSession(FaultInjectingBackend& rules, std::unique_ptr<DatabaseSession> inner)
        : _rules(rules), _inner(std::move(inner))
    {
    }

    void GetDocument(const std::string& path, Completion<std::optional<Map>> done) override
    {
        if (Intercept(DatabaseOperation::GetDocument, path, done))
            _inner->GetDocument(path, std::move(done));
    }
    void RunQuery(const QuerySpec& query, Completion<std::vector<StoredDocument>> done) override
    {
        if (Intercept(DatabaseOperation::RunQuery, query.CollectionPath, done))
            _inner->RunQuery(query, std::move(done));
    }
    void GetDocuments(const std::string& collectionPath, const std::vector<std::string>& ids,
                      Completion<std::vector<StoredDocument>> done) override
    {
        // Judged once for the whole batch by the collection's path: a rule on a single document
        // below it does not match, and the call spends one use however many ids it has.
        if (Intercept(DatabaseOperation::RunQuery, collectionPath, done))
            _inner->GetDocuments(collectionPath, ids, std::move(done));
    }
    void SetDocument(const std::string& path, const Map& fields, Completion<void> done) override
    {
        if (Intercept(DatabaseOperation::SetDocument, path, done))
            _inner->SetDocument(path, fields, std::move(done));
    }
    void CreateDocument(const std::string& path, const Map& fields, Completion<void> done) override
    {
        if (Intercept(DatabaseOperation::CreateDocument, path, done))
            _inner->CreateDocument(path, fields, std::move(done));
    }
    void UpdateFields(const std::string& path, const Map& fields, Completion<void> done) override
    {
        // One call spends one use of a rule, however many fields it sets.
        if (Intercept(DatabaseOperation::UpdateField, path, done))
            _inner->UpdateFields(path, fields, std::move(done));
    }
    void DeleteDocument(const std::string& path, Completion<void> done) override
    {
        if (Intercept(DatabaseOperation::DeleteDocument, path, done))
            _inner->DeleteDocument(path, std::move(done));
    }
    // The batch itself is not judged. The operation queue runs its writes against this decorator,
    // so each write inside is judged on its own, and one may fail while its neighbours go on to
    // the inner session.
    void WriteTogether(const std::function<void()>& writes) override { _inner->WriteTogether(writes); }
    Outcome<ChangeBatch> ReadChanges(std::optional<std::uint64_t> after) override { return _inner->ReadChanges(after); }
    void HearChanges() override { _inner->HearChanges(); }
    bool WaitForChange(std::chrono::milliseconds timeout) override { return _inner->WaitForChange(timeout); }
    void Interrupt() override { _inner->Interrupt(); }

private:
    // True when the operation goes on to the real session.
    template <class T>
    bool Intercept(DatabaseOperation operation, const std::string& path, Completion<T>& done)
    {
        // The completion comes by reference because the caller still needs it when this returns
        // true; only a hang moves it out.
        const FaultInjectingBackend::Verdict verdict = _rules.Judge(operation, path);
        if (verdict.Hang) {
            // Held as shared_ptr<void>, completions of different result types fit in one list and
            // are still destroyed as their own type.
            _rules.KeepHanging(std::make_shared<Completion<T>>(std::move(done)));
            return false;
        }
        if (verdict.Failure) {
            done(Outcome<T>::Failure(*verdict.Failure));
            return false;
        }
        return true;
    }

    FaultInjectingBackend& _rules;
    std::unique_ptr<DatabaseSession> _inner;
};

// The inner accounts, with the backend's rules applied to the deletion of an account.
class FaultInjectingAccounts final : public AccountService {
public:
    FaultInjectingAccounts(FaultInjectingBackend& rules, std::unique_ptr<AccountService> inner)
        : _rules(rules), _inner(std::move(inner))
    {
    }

    Outcome<std::optional<StartedSession>> SignIn(const std::string& emailKey, const std::string& password) override
    {
        return _inner->SignIn(emailKey, password);
    }
    Outcome<std::optional<StartedSession>> SignUp(const std::string& email, const std::string& emailKey,
                                                  const std::string& password) override
    {
        return _inner->SignUp(email, emailKey, password);
    }
    Outcome<std::optional<User>> Resume(const std::string& token) override { return _inner->Resume(token); }
    Outcome<std::optional<User>> Reload(const std::string& userId, const std::string& token) override
    {
        return _inner->Reload(userId, token);
    }
    Outcome<void> EndSession(const std::string& token) override { return _inner->EndSession(token); }
    Outcome<void> DeleteAccount(const std::string& token) override
    {
        // The call carries only a token while rules name a user id, so the user is looked up
        // first. If that fails or finds nobody, the path is empty and only a rule with an empty
        // path matches.
        auto user = _inner->Resume(token);
        const std::string path = user.Ok() && user.Result() ? user.Result()->Id : std::string();
        // Only a failure stops the deletion. A hang verdict carries no Failure and falls through,
        // though Judge has already spent one use of that rule.
        if (const FaultInjectingBackend::Verdict verdict = _rules.Judge(DatabaseOperation::DeleteAccount, path); verdict.Failure)
            return Outcome<void>::Failure(*verdict.Failure);
        return _inner->DeleteAccount(token);
    }
    Outcome<std::optional<MailMessage>> RequestReset(const std::string& emailKey) override
    {
        return _inner->RequestReset(emailKey);
    }
    Outcome<bool> ResetPassword(const std::string& code, const std::string& newPassword, const std::string& keptSession) override
    {
        return _inner->ResetPassword(code, newPassword, keptSession);
    }

private:
    FaultInjectingBackend& _rules;
    std::unique_ptr<AccountService> _inner;
};

FaultInjectingBackend::FaultInjectingBackend(std::shared_ptr<DatabaseBackend> inner) : _inner(std::move(inner)) {}

FaultInjectingBackend::~FaultInjectingBackend() = default;

void FaultInjectingBackend::Fail(DatabaseOperation operation, std::string path, std::string message, int times)
{
    // A rule stored with 0 uses would never count down in Judge and so would match for good.
    if (times == 0)
        return;
    std::lock_guard lock(_mutex);
    // Appended at the end, so an older rule that matches the same operation is used up first.
    _rules.push_back({operation, std::move(path), false, std::move(message), times});
}

void FaultInjectingBackend::Hang(DatabaseOperation operation, std::string path, int times)
{
    if (times == 0)
        return;
    std::lock_guard lock(_mutex);
    // The message stays empty because Judge gives no failure for a hanging rule.
    _rules.push_back({operation, std::move(path), true, {}, times});
}

void FaultInjectingBackend::ReportDependencies(DependencyReport report)
{
    std::lock_guard lock(_mutex);
    _dependencies = std::move(report);
}

void FaultInjectingBackend::Clear()
{
    std::lock_guard lock(_mutex);
    _rules.clear();
    _dependencies.reset();
}

std::size_t FaultInjectingBackend::HangingCount() const
{
    std::lock_guard lock(_mutex);
    return _hanging.size();
}

void FaultInjectingBackend::ReleaseHanging()
{
    // Declared outside the locked block so that the completions are destroyed after the mutex is
    // released. Dropping them cancels tasks, and code run by that could call back into this
    // backend, whose mutex is not recursive.
    std::vector<std::shared_ptr<void>> released;
    {
        std::lock_guard lock(_mutex);
        released.swap(_hanging);
    }
}

Outcome<std::unique_ptr<DatabaseSession>> FaultInjectingBackend::Connect()
{
    auto inner = _inner->Connect();
    // A failed connection is passed on as it is, since there is no session to wrap.
    if (!inner.Ok())
        return inner;
    return Outcome<std::unique_ptr<DatabaseSession>>::Success(
        std::make_unique<FaultInjectingSession>(*this, std::move(inner.Result())));
}

Outcome<std::unique_ptr<AccountService>> FaultInjectingBackend::ConnectAccounts(const AuthSettings& settings)
{
    auto inner = _inner->ConnectAccounts(settings);
    if (!inner.Ok())
        return inner;
    return Outcome<std::unique_ptr<AccountService>>::Success(
        std::make_unique<FaultInjectingAccounts>(*this, std::move(inner.Result())));
}

DependencyReport FaultInjectingBackend::CheckDependencies()
{
    {
        // The lock covers only the look at the substitute report and is released before the inner
        // backend is asked.
        std::lock_guard lock(_mutex);
        if (_dependencies)
            return *_dependencies;
    }
    return _inner->CheckDependencies();
}

std::chrono::milliseconds FaultInjectingBackend::PollInterval() const { return _inner->PollInterval(); }

FaultInjectingBackend::Verdict FaultInjectingBackend::Judge(DatabaseOperation operation, const std::string& path)
{
    std::lock_guard lock(_mutex);
    for (auto it = _rules.begin(); it != _rules.end(); ++it) {
        // The slash test keeps a rule to whole segments. A rule on "classrooms/ABCDE" (16
        // characters) matches "classrooms/ABCDE/students", where character 16 is '/', but not
        // "classrooms/ABCDEF", where it is 'F'.
        const bool below = it->Path.empty() || path == it->Path ||
                           (path.size() > it->Path.size() && path.compare(0, it->Path.size(), it->Path) == 0 &&
                            path[it->Path.size()] == '/');
        if (it->Operation != operation || !below)
            continue;
        // Copies the message out before the erase below can destroy the rule.
        Verdict verdict{it->Hang, it->Hang ? std::nullopt : std::optional<std::string>(it->Message)};
        // With 2 uses, the first match leaves 1 and the second reaches 0 and removes the rule. A
        // negative count fails the first test, so it is never changed and the rule stays until
        // Clear. The erase invalidates the iterator, which is why the loop must end here.
        if (it->Remaining > 0 && --it->Remaining == 0)
            _rules.erase(it);
        return verdict;
    }
    // The default verdict neither hangs nor fails, so the operation goes through.
    return {};
}

void FaultInjectingBackend::KeepHanging(std::shared_ptr<void> completion)
{
    // Judge has released the mutex by the time a session calls this, so it can be taken again.
    std::lock_guard lock(_mutex);
    _hanging.push_back(std::move(completion));
}

} // namespace Cloud
