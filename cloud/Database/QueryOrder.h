#pragma once

#include <string>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/Value.h"

namespace Cloud {

// Which documents a query selects and in what order, evaluated on the documents themselves: the
// embedded store answers its queries with it, and live listeners keep a result in order one
// changed document at a time.
//
// Values compare by type first (null, bool, number, timestamp, string, array, map), then within
// the type: integers and doubles as numbers (a NaN below every other number), texts by their
// UTF-8 bytes, arrays and maps by their stored bytes. A document without the ordering field comes
// first when ascending; ties are broken by id, and descending reverses the whole order. Without
// an ordering field, documents come by id ascending.
class QueryOrder {
public:
    explicit QueryOrder(const QuerySpec& query) : _query(query) {}

    // Whether the document passes the query's filter.
    bool Matches(const Map& fields) const;
    // Whether the first document comes before the second in the query's result.
    bool Before(const std::string& firstId, const Map& first, const std::string& secondId, const Map& second) const;

    // Below zero, zero or above zero as the first value sorts before, with or after the second.
    static int Compare(const Value& first, const Value& second);

private:
    const QuerySpec& _query;
};

} // namespace Cloud
