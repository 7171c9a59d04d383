/*
 * Keeps one token and a count of its changes under one mutex, so Current returns a matching pair;
 * starting the same token again leaves the count alone.
 */
#include "cloud/Database/Postgres/PostgresSignIn.h"

namespace Cloud {

void PostgresSignIn::Start(const std::string& token)
{
    std::lock_guard lock(_mutex);
    if (_token == token)
        return;
    _token = token;
    ++_changes;
}

void PostgresSignIn::End(const std::string& token)
{
    std::lock_guard lock(_mutex);
    if (_token != token)
        return;
    _token.clear();
    ++_changes;
}

std::string PostgresSignIn::Current(std::uint64_t& changes) const
{
    std::lock_guard lock(_mutex);
    changes = _changes;
    return _token;
}

} // namespace Cloud
