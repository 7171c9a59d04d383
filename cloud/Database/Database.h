#pragma once

#include <memory>
#include <string>

#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/ListenerRegistration.h"
#include "cloud/Database/Query.h"
#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/Task.h"
#include "cloud/Database/Value.h"

namespace Cloud {

// A client of the document database: collections of documents, each a map of typed values, with
// sub-collections under documents ("classrooms"/{code}/"students"/{id}/...).
//
//     Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{path}));
//     auto students = database.Collection("classrooms").Document(code).Collection("students");
//     students.OrderBy("name").Get().ContinueWith(...);
//
// Every operation returns a Task whose continuation runs on the main thread in a later frame.
// The client runs its operations on worker threads as if one after the other in the order they
// were issued: its writes land in that order, and a read sees the writes issued before it (reads
// issued together are served side by side). Listeners also see the writes of other
// clients of the same store, in this or other processes, within a few frames.
// Main thread only.
class Database {
public:
    explicit Database(std::shared_ptr<DatabaseBackend> backend);
    // Finishes every operation already issued and stops the listeners; references that outlive
    // the client fail their operations.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    CollectionReference Collection(const std::string& id) const;
    // Whether the backend can serve, and why not; never faults (an unavailable store is a status,
    // logged).
    Task<DependencyReport> CheckDependencies() const;

private:
    std::shared_ptr<DatabaseClient> _client;
};

} // namespace Cloud
