/*
 * Turns each database call into a job on the operation queue and returns a task that the job
 * completes. A job runs with a session of the queue, and its failure is logged and set on the
 * task. Successful writes nudge the watcher, and a listener goes to the watcher after its first
 * read here. Once _closed is set, calls are answered without reaching the queue.
 */
#include "cloud/Database/DatabaseClient.h"

#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/ListenerRegistration.h"
#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/ValueCodec.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

const char* const ClosedMessage = "The database client is closed";
// Reads of a tree are served by this many connections at once.
constexpr int WorkerThreads = 3;
constexpr auto ReadAccess = OperationQueue::Kind::Read;
constexpr auto WriteAccess = OperationQueue::Kind::Write;

// Serves both ways an operation can fail: the session answers with an error, or the queue calls
// the job's failure handler.
template <class T>
void Fail(const TaskSource<T>& source, const std::string& what, const std::string& error)
{
    Engine::Log::Warning(what + " failed: " + error);
    source.SetError(error);
}

} // namespace

// The queue and the watcher are built from _backend, not from the moved parameter, so _backend
// must be declared ahead of them.
DatabaseClient::DatabaseClient(std::shared_ptr<DatabaseBackend> backend)
    : _backend(std::move(backend)), _operations(_backend, WorkerThreads), _watcher(*this, _backend)
{
}

DatabaseClient::~DatabaseClient() { Close(); }

void DatabaseClient::Close()
{
    // Runs the shutdown once, though both Database's destructor and this class's own call Close.
    if (_closed.exchange(true))
        return;
    // The queue stops first because its jobs call the watcher: Refresh and Watch for listeners,
    // Nudge for writes.
    _operations.Stop();
    _watcher.Stop();
}

// shared_from_this needs the client to be owned by a shared_ptr, as Database makes it. The
// reference then keeps the client alive.
DocumentReference DatabaseClient::Document(const std::string& path) { return DocumentReference(shared_from_this(), path, {}); }

CollectionReference DatabaseClient::Collection(const std::string& path, const std::string& error)
{
    return CollectionReference(shared_from_this(), path, error);
}

void DatabaseClient::Post(OperationQueue::Kind kind, std::function<void(DatabaseSession&)> job,
                          std::function<void(const std::string&)> fail)
{
    // `fail` is copied into the queue's entry, not moved like `job`, because it is still needed
    // here when the queue refuses the entry.
    if (!_operations.Post({kind, std::move(job), fail}))
        fail(ClosedMessage);
}

Task<DocumentSnapshot> DatabaseClient::Get(const std::string& path)
{
    if (_closed)
        return FaultedTask<DocumentSnapshot>(ClosedMessage);
    TaskSource<DocumentSnapshot> source;
    const std::string what = "Reading " + path;
    Post(
        ReadAccess, [this, path, source, what](DatabaseSession& session) {
            session.GetDocument(path, [this, path, source, what](Outcome<std::optional<Map>> read) {
                if (!read.Ok())
                    return Fail(source, what, read.Error());
                // An absent document is no failure: the empty optional goes into the snapshot and
                // the task succeeds.
                source.SetResult(DocumentSnapshot(Document(path), std::move(read.Result())));
            });
        },
        [source, what](const std::string& error) { Fail(source, what, error); });
    return source.GetTask();
}

Task<QuerySnapshot> DatabaseClient::Run(const QuerySpec& query)
{
    if (_closed)
        return FaultedTask<QuerySnapshot>(ClosedMessage);
    TaskSource<QuerySnapshot> source;
    const std::string what = "Reading " + query.CollectionPath;
    Post(
        ReadAccess, [this, query, source, what](DatabaseSession& session) {
            session.RunQuery(query, [this, query, source, what](Outcome<std::vector<StoredDocument>> read) {
                if (!read.Ok())
                    return Fail(source, what, read.Error());
                std::vector<DocumentSnapshot> documents;
                documents.reserve(read.Result().size());
                // A backend returns bare ids, so the full path is rebuilt: "classrooms" and
                // "ABCDE" give "classrooms/ABCDE".
                for (StoredDocument& document : read.Result())
                    documents.emplace_back(Document(query.CollectionPath + "/" + document.Id),
                                           std::move(document.Fields));
                source.SetResult(QuerySnapshot(std::move(documents), {}));
            });
        },
        [source, what](const std::string& error) { Fail(source, what, error); });
    return source.GetTask();
}

// The common path of Set, Update and Delete: `write` makes the one session call, and the
// completion handed to it settles the task.
Task<void> DatabaseClient::Write(std::string what, std::function<void(DatabaseSession&, Completion<void>)> write)
{
    if (_closed)
        return FaultedTask<void>(ClosedMessage);
    TaskSource<void> source;
    Post(
        WriteAccess, [this, what, source, write = std::move(write)](DatabaseSession& session) {
            write(session, [this, what, source](Outcome<void> written) {
                if (!written.Ok())
                    return Fail(source, what, written.Error());
                // Only a successful write nudges, and it does so before its task completes; this
                // client's listeners then need not wait for the poll interval.
                _watcher.Nudge();
                source.SetResult();
            });
        },
        [source, what](const std::string& error) { Fail(source, what, error); });
    return source.GetTask();
}

Task<void> DatabaseClient::Set(const std::string& path, Map fields, bool mustBeAbsent)
{
    const std::string what = (mustBeAbsent ? "Creating " : "Writing ") + path;
    // Checked before anything is queued, so a map that cannot be stored faults the task without
    // reaching a session.
    if (std::string error = ValueCodec::CheckStorable(fields); !error.empty()) {
        Engine::Log::Warning(what + " failed: " + error);
        return FaultedTask<void>(error);
    }
    return Write(what, [path, fields = std::move(fields), mustBeAbsent](DatabaseSession& session, Completion<void> done) {
        // The choice is left to the store's own call: CreateDocument fails on an existing
        // document, SetDocument replaces it. Reading first to find out would let another client
        // write in between.
        if (mustBeAbsent)
            session.CreateDocument(path, fields, std::move(done));
        else
            session.SetDocument(path, fields, std::move(done));
    });
}

Task<void> DatabaseClient::Update(const std::string& path, Map fields)
{
    const std::string what = "Updating " + path;
    // The fields are checked as they will sit in the document, so Set and Update share one limit.
    std::string error;
    // Stops at the first bad field and refuses the whole update, so the good fields are not
    // written either.
    for (const auto& [field, value] : fields) {
        error = ValueCodec::CheckName(field);
        // A field-delete marker is an instruction and is not stored, so only its name is checked.
        // Other values are wrapped in a map of one field, to be judged at the depth they will have
        // in the document.
        if (error.empty() && !value.IsFieldDelete())
            error = ValueCodec::CheckStorable(Map{{field, value}});
        if (!error.empty())
            break;
    }
    if (!error.empty()) {
        Engine::Log::Warning(what + " failed: " + error);
        return FaultedTask<void>(error);
    }
    return Write(what, [path, fields = std::move(fields)](DatabaseSession& session, Completion<void> done) {
        session.UpdateFields(path, fields, std::move(done));
    });
}

Task<void> DatabaseClient::Delete(const std::string& path)
{
    return Write("Deleting " + path,
                 [path](DatabaseSession& session, Completion<void> done) { session.DeleteDocument(path, std::move(done)); });
}

// A registration is returned in every case; failures reach the caller through the listener, not
// through the return value.
ListenerRegistration DatabaseClient::Listen(std::shared_ptr<ListenerState> listener)
{
    if (_closed) {
        ChangeWatcher::Fail(listener, ClosedMessage);
        return ListenerRegistration(listener);
    }
    // The first read is queued behind this client's earlier writes, so it already shows them.
    Post(
        ReadAccess, [this, listener](DatabaseSession& session) {
            _watcher.Refresh(session, listener);
            // Refresh leaves no snapshot when the first read fails, and such a listener must not
            // be handed over: the watcher reports differences from a last snapshot.
            if (listener->HasSnapshot)
                _watcher.Watch(listener);
        },
        [listener](const std::string& error) { ChangeWatcher::Fail(listener, error); });
    return ListenerRegistration(listener);
}

Task<DependencyReport> DatabaseClient::CheckDependencies()
{
    TaskSource<DependencyReport> source;
    // Serves as the job and as its failure handler, so a store that gives no session still yields
    // the backend's own report. The session and the error text are ignored.
    auto check = [this, source] {
        const DependencyReport report = _backend->CheckDependencies();
        if (report.Status != DependencyStatus::Available)
            Engine::Log::Error("The database is not available (" + std::string(ToString(report.Status)) +
                               "): " + report.Detail);
        source.SetResult(report);
    };
    // Posts to the queue directly, since the Post above would answer a refusal by calling the
    // failure handler, which here runs the check. A closed client gets a report instead of a
    // faulted task, and the || keeps it from posting at all.
    if (_closed || !_operations.Post({ReadAccess, [check](DatabaseSession&) { check(); },
                                      [check](const std::string&) { check(); }}))
        source.SetResult({DependencyStatus::UnavailableOther, "The database client is closed"});
    return source.GetTask();
}

} // namespace Cloud
