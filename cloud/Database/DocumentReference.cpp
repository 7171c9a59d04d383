/*
 * Turns calls on a document's path into operations of the shared client. Each one first asks
 * Refusal whether the reference can be used; if not, the caller gets a faulted task or a failed
 * listener and the client is not called. Moving to a parent or child collection makes no such
 * check but carries the error along, so a bad segment shows up at the first operation.
 */
#include "cloud/Database/DocumentReference.h"

#include "cloud/Database/ChangeWatcher.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/DatabaseClient.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/ListenerRegistration.h"
#include "cloud/Database/PathSegment.h"

namespace Cloud {

namespace {

const char* const NoDatabase = "The reference belongs to no database";

// Why an operation on a reference cannot run; empty when it can.
std::string Refusal(const std::shared_ptr<DatabaseClient>& client, const std::string& error)
{
    // A missing client outranks the stored error: a default-constructed reference has an empty
    // _error and must still be refused.
    return client ? error : std::string(NoDatabase);
}

} // namespace

// _id is cut from the member _path, since the parameter has been moved from by then, so _path must
// stay declared before _id. "classrooms/ABCDE" has its last slash at 10, which gives "ABCDE"; with
// no slash, npos + 1 wraps to 0 and the whole path is the id.
DocumentReference::DocumentReference(std::shared_ptr<DatabaseClient> client, std::string path, std::string error)
    : _client(std::move(client)), _path(std::move(path)), _id(_path.substr(_path.rfind('/') + 1)),
      _error(std::move(error))
{
}

CollectionReference DocumentReference::Parent() const
{
    return CollectionReference(_client, _path.substr(0, _path.rfind('/')), _error);
}

CollectionReference DocumentReference::Collection(const std::string& id) const
{
    // The first error wins, so a deep chain reports the segment that broke it.
    return CollectionReference(_client, _path + "/" + id, _error.empty() ? PathSegment::Check(id, _path) : _error);
}

Task<DocumentSnapshot> DocumentReference::Get() const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<DocumentSnapshot>(refusal);
    return _client->Get(_path);
}

Task<void> DocumentReference::Set(Map fields) const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<void>(refusal);
    return _client->Set(_path, std::move(fields), false);
}

Task<void> DocumentReference::Create(Map fields) const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<void>(refusal);
    return _client->Set(_path, std::move(fields), true);
}

bool DocumentReference::IsAlreadyExists(const std::string& createError) { return IsAlreadyExistsError(createError); }

Task<void> DocumentReference::Update(const std::string& field, Value value) const
{
    // Goes through the Map overload, which makes the refusal check for both.
    return Update(Map{{field, std::move(value)}});
}

Task<void> DocumentReference::Update(Map fields) const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<void>(refusal);
    return _client->Update(_path, std::move(fields));
}

Task<void> DocumentReference::DeleteField(const std::string& field) const { return Update(field, Value::FieldDelete()); }

Task<void> DocumentReference::Delete() const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<void>(refusal);
    return _client->Delete(_path);
}

ListenerRegistration DocumentReference::Listen(std::function<void(const DocumentSnapshot&)> onSnapshot,
                                               std::function<void(const std::string&)> onError) const
{
    // Filled in before the check, so that Fail receives a listener that already has its OnError.
    auto listener = std::make_shared<ListenerState>();
    listener->WatchesDocument = true;
    listener->DocumentPath = _path;
    listener->OnDocument = std::move(onSnapshot);
    listener->OnError = std::move(onError);
    if (std::string refusal = Refusal(_client, _error); !refusal.empty()) {
        ChangeWatcher::Fail(listener, refusal);
        return ListenerRegistration(listener);
    }
    return _client->Listen(listener);
}

} // namespace Cloud
