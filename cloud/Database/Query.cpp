/*
 * Builds a query by copying: WhereEqualTo and OrderBy leave the query they are called on untouched
 * and return a changed copy. A mistake on the way is kept as text in the copy, and the first one
 * is carried through later calls. Nothing is reported until Get or Listen, which refuse with that
 * text instead of reaching the client.
 */
#include "cloud/Database/Query.h"

#include "cloud/Database/ChangeWatcher.h"
#include "cloud/Database/DatabaseClient.h"
#include "cloud/Database/ListenerRegistration.h"
#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/ValueCodec.h"

namespace Cloud {

namespace {

const char* const NoDatabase = "The query belongs to no database";

std::string Refusal(const std::shared_ptr<DatabaseClient>& client, const std::string& error)
{
    // A missing client outranks a recorded error; an empty result means the query may run.
    return client ? error : std::string(NoDatabase);
}

} // namespace

Query::Query(std::shared_ptr<DatabaseClient> client, std::string collectionPath, std::string error)
    : _client(std::move(client)), _error(std::move(error))
{
    _spec.CollectionPath = std::move(collectionPath);
}

Query Query::WhereEqualTo(const std::string& field, Value value) const
{
    Query query = *this;
    if (!query._error.empty())
        return query;
    if (field.empty())
        query._error = "A query's field name may not be empty";
    else if (!ValueCodec::IsUtf8(field))
        query._error = "A query's field name is not valid UTF-8";
    else if (_spec.FilterField)
        query._error = "A query can filter on one field only";
    else if (std::string error = ValueCodec::CheckStorable(value); !error.empty())
        query._error = "A query cannot filter on this value: " + error;
    // The spec is filled even when a check failed; Get and Listen look at the error before they
    // use it.
    query._spec.FilterField = field;
    query._spec.FilterValue = std::move(value);
    return query;
}

Query Query::OrderBy(const std::string& field, SortDirection direction) const
{
    // As in WhereEqualTo, an earlier error wins, so the text names the first mistake in the chain.
    Query query = *this;
    if (!query._error.empty())
        return query;
    if (field.empty())
        query._error = "A query's field name may not be empty";
    else if (!ValueCodec::IsUtf8(field))
        query._error = "A query's field name is not valid UTF-8";
    else if (_spec.OrderField)
        query._error = "A query can be ordered by one field only";
    query._spec.OrderField = field;
    query._spec.Direction = direction;
    return query;
}

Task<QuerySnapshot> Query::Get() const
{
    if (std::string refusal = Refusal(_client, _error); !refusal.empty())
        return FaultedTask<QuerySnapshot>(refusal);
    return _client->Run(_spec);
}

ListenerRegistration Query::Listen(std::function<void(const QuerySnapshot&)> onSnapshot,
                                   std::function<void(const std::string&)> onError) const
{
    auto listener = std::make_shared<ListenerState>();
    listener->Query = _spec;
    listener->OnQuery = std::move(onSnapshot);
    listener->OnError = std::move(onError);
    // The callbacks are already set here, so Fail gets a listener that carries OnError; the caller
    // receives a registration in either case.
    if (std::string refusal = Refusal(_client, _error); !refusal.empty()) {
        ChangeWatcher::Fail(listener, refusal);
        return ListenerRegistration(listener);
    }
    return _client->Listen(listener);
}

} // namespace Cloud
