/*
 * Forwards to a shared DatabaseClient. References hold that client too and can outlive this
 * object, so the destructor closes it explicitly instead of relying on its release.
 */
#include "cloud/Database/Database.h"

#include "cloud/Database/DatabaseClient.h"
#include "cloud/Database/PathSegment.h"

namespace Cloud {

Database::Database(std::shared_ptr<DatabaseBackend> backend)
    : _client(std::make_shared<DatabaseClient>(std::move(backend)))
{
}

Database::~Database() { _client->Close(); }

CollectionReference Database::Collection(const std::string& id) const
{
    return _client->Collection(id, PathSegment::Check(id, {}));
}

Task<DependencyReport> Database::CheckDependencies() const { return _client->CheckDependencies(); }

} // namespace Cloud
