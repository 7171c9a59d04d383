#pragma once

#include <vector>

#include "cloud/Database/DocumentSnapshot.h"

namespace Cloud {

enum class DocumentChangeType { Added, Modified, Removed };

struct DocumentChange {
    DocumentChangeType Type = DocumentChangeType::Added;
    DocumentSnapshot Document; // for a removal, the document as it was last seen
};

// The result of a query: its documents in order and, for a listener, what changed since its
// previous snapshot (removals first, in their old order, then additions and modifications in the
// new order; everything is added in the first snapshot).
class QuerySnapshot {
public:
    QuerySnapshot() = default;
    QuerySnapshot(std::vector<DocumentSnapshot> documents, std::vector<DocumentChange> changes)
        : _documents(std::move(documents)), _changes(std::move(changes))
    {
    }

    const std::vector<DocumentSnapshot>& Documents() const { return _documents; }
    // For a reader that takes the documents' fields (DocumentSnapshot::TakeFields).
    std::vector<DocumentSnapshot>& Documents() { return _documents; }
    const std::vector<DocumentChange>& Changes() const { return _changes; }
    std::size_t Size() const { return _documents.size(); }
    bool Empty() const { return _documents.empty(); }

private:
    std::vector<DocumentSnapshot> _documents;
    std::vector<DocumentChange> _changes;
};

} // namespace Cloud
