#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

// DeleteAccount is an account's deletion through the accounts the backend connects; its path is
// the account's user id.
enum class DatabaseOperation { GetDocument, RunQuery, SetDocument, CreateDocument, UpdateField, DeleteDocument, DeleteAccount };

// A test decorator around a real backend that makes chosen operations fail or hang.
//
//     auto faults = std::make_shared<Cloud::FaultInjectingBackend>(std::make_shared<Cloud::SqliteBackend>(settings));
//     Cloud::Database database(faults);
//     faults->Fail(Cloud::DatabaseOperation::RunQuery, "classrooms/ABCDE/students", "Network down", 1);
//     faults->Hang(Cloud::DatabaseOperation::GetDocument, "teachers");
//
// A rule matches an operation of its kind on its path or below it (an empty path matches every
// path; a query's path is its collection's). A failed operation changes nothing and its task faults
// with the message. A hanging operation is not performed and its task stays pending, while later
// operations go on; ReleaseHanging (or the decorator's end) drops them, which cancels their tasks.
// Live listeners read through the same rules (their reads are RunQuery and GetDocument; a query
// listener's read of the documents that changed counts as RunQuery). An account's deletion can
// fail but not hang: a hang rule for it lets it through.
// Rules may be changed from the main thread at any time.
class FaultInjectingBackend final : public DatabaseBackend {
public:
    explicit FaultInjectingBackend(std::shared_ptr<DatabaseBackend> inner);
    ~FaultInjectingBackend() override;

    // The next `times` matching operations fail (all of them when times is negative).
    void Fail(DatabaseOperation operation, std::string path, std::string message, int times = -1);
    // The next `times` matching operations hang (all of them when times is negative).
    void Hang(DatabaseOperation operation, std::string path, int times = -1);
    // CheckDependencies answers this instead of asking the real backend.
    void ReportDependencies(DependencyReport report);
    // Removes every rule; hanging operations stay hanging.
    void Clear();
    std::size_t HangingCount() const;
    void ReleaseHanging();

    Outcome<std::unique_ptr<DatabaseSession>> Connect() override;
    Outcome<std::unique_ptr<AccountService>> ConnectAccounts(const AuthSettings& settings) override;
    DependencyReport CheckDependencies() override;
    std::chrono::milliseconds PollInterval() const override;

private:
    friend class FaultInjectingSession;
    friend class FaultInjectingAccounts;

    // What a decorated session does with one operation.
    struct Verdict {
        bool Hang = false;
        std::optional<std::string> Failure;
    };
    Verdict Judge(DatabaseOperation operation, const std::string& path);
    // Holds the completion of a hanging operation, so that its task stays pending.
    void KeepHanging(std::shared_ptr<void> completion);

    struct Rule {
        DatabaseOperation Operation;
        std::string Path;
        bool Hang;
        std::string Message;
        int Remaining;
    };

    std::shared_ptr<DatabaseBackend> _inner;
    mutable std::mutex _mutex;
    std::vector<Rule> _rules;
    std::optional<DependencyReport> _dependencies;
    std::vector<std::shared_ptr<void>> _hanging;
};

} // namespace Cloud
