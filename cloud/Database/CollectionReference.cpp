/*
 * Builds addresses from text alone, without reading the store: a document's path is the
 * collection's path plus "/" and the id, and a parent's is the path cut at its last slash. An
 * error found on the way travels inside the references.
 */
#include "cloud/Database/CollectionReference.h"

#include "cloud/Database/PathSegment.h"
#include "cloud/Database/RandomId.h"

namespace Cloud {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the id of "classrooms" is the
// whole path.
CollectionReference::CollectionReference(std::shared_ptr<DatabaseClient> client, std::string path, std::string error)
    : Query(std::move(client), std::move(path), std::move(error)), _id(Path().substr(Path().rfind('/') + 1))
{
}

DocumentReference CollectionReference::Document(const std::string& id) const
{
    // An error already carried wins over checking the new id.
    return DocumentReference(_client, Path() + "/" + id, _error.empty() ? PathSegment::Check(id, Path()) : _error);
}

DocumentReference CollectionReference::Document() const { return Document(RandomId::Make()); }

std::optional<DocumentReference> CollectionReference::Parent() const
{
    const auto slash = Path().rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    return DocumentReference(_client, Path().substr(0, slash), _error);
}

} // namespace Cloud
