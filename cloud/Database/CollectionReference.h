#pragma once

#include <optional>
#include <string>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Query.h"

namespace Cloud {

// The address of a collection ("classrooms", "classrooms/ABCDE/students"): a query for all its
// documents, and the way to its documents.
class CollectionReference : public Query {
public:
    CollectionReference() = default; // belongs to no database; operations fail

    const std::string& Id() const { return _id; }
    const std::string& Path() const { return _spec.CollectionPath; }
    bool IsValid() const { return _error.empty() && _client; }

    DocumentReference Document(const std::string& id) const;
    // A new document with a generated id, known before anything is written.
    DocumentReference Document() const;
    // The document the collection belongs to; none for a top-level collection.
    std::optional<DocumentReference> Parent() const;

private:
    friend class DatabaseClient;
    friend class DocumentReference;
    CollectionReference(std::shared_ptr<DatabaseClient> client, std::string path, std::string error);

    std::string _id;
};

} // namespace Cloud
