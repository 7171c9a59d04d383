#pragma once

#include <chrono>
#include <memory>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

class SqliteConnection;

// The document operations on one SQLite connection. Each write is one transaction that also logs
// the change, so that listeners of every process sharing the file find it; a write that would
// leave the document as it is commits nothing. Operations complete before they return, except
// writes that go together, which complete at their shared commit.
class SqliteSession final : public DatabaseSession {
public:
    // Without file notifications, listeners are woken every `pollInterval` instead.
    SqliteSession(std::unique_ptr<SqliteConnection> connection, std::chrono::milliseconds pollInterval);
    ~SqliteSession() override;

    void GetDocument(const std::string& path, Completion<std::optional<Map>> done) override;
    void RunQuery(const QuerySpec& query, Completion<std::vector<StoredDocument>> done) override;
    void SetDocument(const std::string& path, const Map& fields, Completion<void> done) override;
    void CreateDocument(const std::string& path, const Map& fields, Completion<void> done) override;
    void UpdateFields(const std::string& path, const Map& fields, Completion<void> done) override;
    void DeleteDocument(const std::string& path, Completion<void> done) override;
    // One immediate transaction for all the writes, each inside a savepoint of its own, so that a
    // write that fails or changes nothing leaves the others; their completions wait for the commit.
    void WriteTogether(const std::function<void()>& writes) override;
    Outcome<ChangeBatch> ReadChanges(std::optional<std::uint64_t> after) override;
    // Told through the file's notifications (SqliteChangeSignal), which every commit raises.
    void HearChanges() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Cloud
