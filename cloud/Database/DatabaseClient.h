#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/Database/ChangeWatcher.h"
#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/OperationQueue.h"
#include "cloud/Database/Task.h"

namespace Cloud {

class CollectionReference;
class DocumentReference;
class DocumentSnapshot;
class ListenerRegistration;
class QuerySnapshot;

// The engine behind Database and its references: an operation queue that runs the client's
// operations as if one after the other (writes in the order issued, reads side by side), and a
// change watcher for the live listeners. References share it; once closed, operations fail at once.
class DatabaseClient : public std::enable_shared_from_this<DatabaseClient> {
public:
    explicit DatabaseClient(std::shared_ptr<DatabaseBackend> backend);
    ~DatabaseClient();
    DatabaseClient(const DatabaseClient&) = delete;
    DatabaseClient& operator=(const DatabaseClient&) = delete;

    // Finishes every operation already issued, stops the listeners, then refuses new work.
    void Close();

    DocumentReference Document(const std::string& path);
    CollectionReference Collection(const std::string& path, const std::string& error);

    Task<DocumentSnapshot> Get(const std::string& path);
    Task<QuerySnapshot> Run(const QuerySpec& query);
    Task<void> Set(const std::string& path, Map fields, bool mustBeAbsent);
    Task<void> Update(const std::string& path, Map fields);
    Task<void> Delete(const std::string& path);
    ListenerRegistration Listen(std::shared_ptr<ListenerState> listener);
    Task<DependencyReport> CheckDependencies();

private:
    // Runs the job on a worker with its session, or fails with why there is none.
    void Post(OperationQueue::Kind kind, std::function<void(DatabaseSession&)> job,
              std::function<void(const std::string&)> fail);
    Task<void> Write(std::string what, std::function<void(DatabaseSession&, Completion<void>)> write);

    std::shared_ptr<DatabaseBackend> _backend;
    OperationQueue _operations;
    ChangeWatcher _watcher;
    std::atomic<bool> _closed = false;
};

} // namespace Cloud
