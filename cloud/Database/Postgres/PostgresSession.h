#pragma once

#include <atomic>
#include <memory>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

class PostgresConnection;
class PostgresJoins;
class PostgresSignIn;

// The document operations on one PostgreSQL connection. Each write is one transaction; the
// database logs the change and notifies the listening devices itself, which hear it on this same
// connection between their reads. A write that would leave the document as it is commits nothing.
// Operations complete before they return.
class PostgresSession final : public DatabaseSession {
public:
    // `signIn` is the session of the teacher signed in on the device, which every operation carries;
    // `joins` the classrooms the device joined, which its connections share.
    PostgresSession(std::unique_ptr<PostgresConnection> connection, std::shared_ptr<PostgresSignIn> signIn,
                    std::shared_ptr<PostgresJoins> joins);
    ~PostgresSession() override;

    void GetDocument(const std::string& path, Completion<std::optional<Map>> done) override;
    void RunQuery(const QuerySpec& query, Completion<std::vector<StoredDocument>> done) override;
    void SetDocument(const std::string& path, const Map& fields, Completion<void> done) override;
    void CreateDocument(const std::string& path, const Map& fields, Completion<void> done) override;
    void UpdateFields(const std::string& path, const Map& fields, Completion<void> done) override;
    void DeleteDocument(const std::string& path, Completion<void> done) override;
    Outcome<ChangeBatch> ReadChanges(std::optional<std::uint64_t> after) override;
    void HearChanges() override;
    bool WaitForChange(std::chrono::milliseconds timeout) override;
    void Interrupt() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    // Set once the connection listens; Interrupt reads it from other threads.
    std::atomic<bool> _hearing = false;
};

} // namespace Cloud
