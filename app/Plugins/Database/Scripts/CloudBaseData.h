#pragma once

#include <memory>
#include <string>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Value.h"

namespace Sprout {

// One document of the cloud database in memory: its id, its fields as they were read (or as they
// are written when the record is new), and the record of the document it lives under.
class CloudBaseData {
public:
    CloudBaseData() = default;
    CloudBaseData(std::string id, Cloud::Map data) : ID(std::move(id)), Data(std::move(data)) {}
    virtual ~CloudBaseData() = default;

    std::string ID;
    Cloud::Map Data;
    // The parent document's record; unused by the top-level kinds. The parent owns its children's
    // records, so the back-link does not keep it alive.
    std::weak_ptr<CloudBaseData> CloudParentData;
    // The reference of the snapshot the record was read from, when it was read.
    Cloud::DocumentReference CloudReferenceLocal;

    // The document's reference, built anew from the id and the parent chain at every read; not
    // valid when the chain does not reach a top-level record or no database is installed.
    virtual Cloud::DocumentReference CloudReference() const = 0;

protected:
    // collection/{ID} at the top of the database.
    Cloud::DocumentReference TopLevelReference(const char* collection) const;
    // The parent's reference/collection/{ID}.
    Cloud::DocumentReference ChildReference(const char* collection) const;
};

} // namespace Sprout
