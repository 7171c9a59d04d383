#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cloud/Database/Task.h"
#include "cloud/Database/Value.h"

namespace Cloud {

class CollectionReference;
class DatabaseClient;
class DocumentSnapshot;
class ListenerRegistration;

// The address of one document ("classrooms/ABCDE/students/x7Gk..."), and the operations on it.
// A reference built from a bad segment (empty, or holding '/') is not valid: every operation on it
// fails with Error(). Writes of one client apply in the order they were issued.
class DocumentReference {
public:
    DocumentReference() = default; // belongs to no database; operations fail

    const std::string& Id() const { return _id; }
    const std::string& Path() const { return _path; }
    bool IsValid() const { return _error.empty() && _client; }
    const std::string& Error() const { return _error; }

    CollectionReference Parent() const;
    CollectionReference Collection(const std::string& id) const;

    // The document as stored now; a missing document gives a snapshot that does not exist.
    Task<DocumentSnapshot> Get() const;
    // Replaces the whole document (other fields disappear), creating it when absent.
    Task<void> Set(Map fields) const;
    // Creates the document; fails when it already exists, so two devices cannot overwrite each
    // other's new documents. IsAlreadyExists tells that failure from others (a store may give it
    // for a document the client cannot read).
    Task<void> Create(Map fields) const;
    static bool IsAlreadyExists(const std::string& createError);
    // Sets one field, or removes it when the value is Value::FieldDelete(); fails when the document
    // does not exist.
    Task<void> Update(const std::string& field, Value value) const;
    // Sets (or removes) several fields in one write: a failure leaves every one of them as it was.
    Task<void> Update(Map fields) const;
    Task<void> DeleteField(const std::string& field) const;
    // Deletes the document (not its sub-collections); deleting a missing document succeeds.
    Task<void> Delete() const;

    // Calls onSnapshot on the main thread with the document now, then after every change to it.
    // A write that leaves the document as it was is not reported. When the listener cannot read
    // any more it calls onError once and stops.
    ListenerRegistration Listen(std::function<void(const DocumentSnapshot&)> onSnapshot,
                                std::function<void(const std::string&)> onError = {}) const;

    friend bool operator==(const DocumentReference& left, const DocumentReference& right)
    {
        return left._client == right._client && left._path == right._path;
    }

private:
    friend class CollectionReference;
    friend class DatabaseClient;
    DocumentReference(std::shared_ptr<DatabaseClient> client, std::string path, std::string error);

    std::shared_ptr<DatabaseClient> _client;
    std::string _path;
    std::string _id;
    std::string _error;
};

} // namespace Cloud
