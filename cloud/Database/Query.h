#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/Task.h"
#include "cloud/Database/Value.h"

namespace Cloud {

class DatabaseClient;
class ListenerRegistration;
class QuerySnapshot;

// The documents of one collection, optionally only those whose field equals a value, optionally
// ordered by one field (then by id); without an order they come by id ascending. Documents
// without the ordering field come first when ascending. One filter and one order at most: a
// second one makes the query fail with a clear error, as does an empty field name.
class Query {
public:
    Query WhereEqualTo(const std::string& field, Value value) const;
    Query OrderBy(const std::string& field, SortDirection direction = SortDirection::Ascending) const;

    // The matching documents now (Changes() is empty: it belongs to listeners).
    Task<QuerySnapshot> Get() const;
    // Calls onSnapshot on the main thread with the matching documents now (all as added), then
    // after every change with what was added, modified and removed; a write that changes nothing
    // in the result is not reported. When the listener cannot read any more it calls onError once
    // and stops.
    ListenerRegistration Listen(std::function<void(const QuerySnapshot&)> onSnapshot,
                                std::function<void(const std::string&)> onError = {}) const;

    const std::string& Error() const { return _error; }

protected:
    friend class DatabaseClient;
    Query() = default;
    Query(std::shared_ptr<DatabaseClient> client, std::string collectionPath, std::string error);

    std::shared_ptr<DatabaseClient> _client;
    QuerySpec _spec;
    std::string _error;
};

} // namespace Cloud
