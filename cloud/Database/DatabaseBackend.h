#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/Value.h"

namespace Cloud {

class AccountService;
struct AuthSettings;

// Whether a backend can serve: the answer of Database::CheckDependencies.
enum class DependencyStatus {
    Available,
    UnavailableMissing, // the driver or library the backend needs is not installed
    UnavailableInvalid, // the store exists but is damaged, foreign or of a newer version
    UnavailableOther,   // the store cannot be reached or opened
};
std::string_view ToString(DependencyStatus status);

struct DependencyReport {
    DependencyStatus Status = DependencyStatus::Available;
    std::string Detail; // why it is unavailable; empty when available
};

enum class SortDirection { Ascending, Descending };

// The failure of a creation whose document is there already, the same on every store (a store
// may say so of a document the client cannot read), and how a caller tells it from other failures.
std::string AlreadyExistsError(const std::string& path);
bool IsAlreadyExistsError(std::string_view error);

// What a query selects, as a backend receives it: paths and field names already checked.
// Without an order, documents come by id ascending; with one, by that field (documents without it
// first when ascending), then by id.
struct QuerySpec {
    std::string CollectionPath;
    std::optional<std::string> FilterField; // equality on this field...
    Value FilterValue;                      // ...with this value
    std::optional<std::string> OrderField;
    SortDirection Direction = SortDirection::Ascending;
};

struct StoredDocument {
    std::string Id;
    Map Fields;
};

// The changes that clients of the store committed after a cursor.
struct ChangeBatch {
    std::uint64_t Latest = 0;                // the cursor to ask from next time
    bool Complete = true;                    // false when older changes were forgotten: re-read everything
    std::vector<std::string> DocumentPaths;  // changed documents, oldest first, possibly repeated
};

// Called once with the outcome of a session operation, from any thread. A backend may also never
// call it (an operation that hangs); the task waiting for it then stays pending.
template <class T>
using Completion = std::function<void(Outcome<T>)>;

// One connection to the store. It is used, and destroyed, on the thread that asked for it.
// Paths are "collection/document/collection/document..." with non-empty segments.
class DatabaseSession {
public:
    virtual ~DatabaseSession() = default;

    virtual void GetDocument(const std::string& path, Completion<std::optional<Map>> done) = 0;
    virtual void RunQuery(const QuerySpec& query, Completion<std::vector<StoredDocument>> done) = 0;
    // The documents of the collection with these ids as they are now, absent ones left out: what
    // a live query reads of the documents that changed. A read of the query's documents, like
    // RunQuery; by default one GetDocument each.
    virtual void GetDocuments(const std::string& collectionPath, const std::vector<std::string>& ids,
                              Completion<std::vector<StoredDocument>> done);
    // Replaces the whole document, creating it when absent.
    virtual void SetDocument(const std::string& path, const Map& fields, Completion<void> done) = 0;
    // Fails when the document exists.
    virtual void CreateDocument(const std::string& path, const Map& fields, Completion<void> done) = 0;
    // Sets the fields, removing those given the field-delete marker, in one write: all of them or
    // none. Fails when the document is absent.
    virtual void UpdateFields(const std::string& path, const Map& fields, Completion<void> done) = 0;
    // Succeeds also when the document is absent.
    virtual void DeleteDocument(const std::string& path, Completion<void> done) = 0;

    // Runs `writes`, a run of this session's write calls, as one commit where the store can: each
    // write still succeeds or fails on its own and in order, and none completes before all of them
    // are committed. By default each write commits on its own.
    virtual void WriteTogether(const std::function<void()>& writes) { writes(); }

    // Changes committed by any client after the cursor; without a cursor only Latest is filled.
    // A write that changed nothing is not a change.
    virtual Outcome<ChangeBatch> ReadChanges(std::optional<std::uint64_t> after) = 0;

    // Starts hearing of the changes that clients commit, so that WaitForChange returns as soon as
    // one may have been: a server tells the session's own connection, so a client's listeners need
    // no connection of their own for it. A backend that hears of no changes is only polled.
    virtual void HearChanges() {}
    // Waits until a client may have committed a change (true), or until the timeout passes or
    // Interrupt is called (false).
    virtual bool WaitForChange(std::chrono::milliseconds timeout);
    // Ends the wait at once, from any thread; called while no wait runs, it ends the next one.
    virtual void Interrupt();

protected:
    // What UpdateFields does to the stored fields, the same on every store: sets each field, or
    // removes it for the field-delete marker. False when that changes nothing, so nothing is written.
    static bool ApplyFieldUpdates(Map& fields, const Map& updates);
    // Tells the wait, from any thread, that a client may have committed a change.
    void Changed();

private:
    std::mutex _waitMutex;
    std::condition_variable _waitWake;
    bool _changed = false;
    bool _interrupted = false;
};

// A store that database clients and account clients connect to.
class DatabaseBackend {
public:
    virtual ~DatabaseBackend() = default;

    virtual Outcome<std::unique_ptr<DatabaseSession>> Connect() = 0;
    virtual Outcome<std::unique_ptr<AccountService>> ConnectAccounts(const AuthSettings& settings) = 0;
    virtual DependencyReport CheckDependencies() = 0;
    // How often a client with live listeners asks for changes made by other clients.
    virtual std::chrono::milliseconds PollInterval() const = 0;
    // How long a client keeps a connection beyond its first once it has nothing to do; zero keeps
    // them all.
    virtual std::chrono::milliseconds SpareSessionLifetime() const { return {}; }
    // How long an operation waits for a busy connection of its client before another is opened
    // (a backlog opens one at once).
    virtual std::chrono::milliseconds SpareSessionPatience() const { return std::chrono::milliseconds(250); }
};

} // namespace Cloud
