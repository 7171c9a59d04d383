/*
 * Turns a connection text into a backend and builds the clients that work on it. BackendFor
 * chooses the store from the text's prefix and is where a text that names no store fails; Open
 * passes that failure on, or gives one shared backend to both the document and the account client.
 * ResetMailJob skips BackendFor and hands the text itself to the mailer, after the same server
 * test.
 */
#include "cloud/Database/CloudStore.h"

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Postgres/PostgresResetMailer.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"

namespace Cloud {

namespace {
bool IsServer(const std::string& connection)
{
    return connection.starts_with("postgresql://") || connection.starts_with("postgres://");
}
} // namespace

Outcome<std::shared_ptr<DatabaseBackend>> CloudStore::BackendFor(const std::string& connection)
{
    using Result = Outcome<std::shared_ptr<DatabaseBackend>>;
    if (IsServer(connection))
        return Result::Success(std::make_shared<PostgresBackend>(PostgresSettings{connection}));
    // "sqlite:" is seven characters, so "sqlite:data/a.db" gives "data/a.db", while a text without
    // the prefix is the path as it stands.
    const std::string path = connection.starts_with("sqlite:") ? connection.substr(7) : connection;
    if (path.empty())
        return Result::Failure("No database was given: use sqlite:PATH or postgresql://HOST/DATABASE");
    if (path.find("://") != std::string::npos)
        return Result::Failure("Unknown kind of database: " + path.substr(0, path.find("://")) +
                               " (use sqlite:PATH or postgresql://HOST/DATABASE)");
    return Result::Success(std::make_shared<SqliteBackend>(SqliteSettings{path}));
}

Outcome<CloudStore> CloudStore::Open(const std::string& connection, std::shared_ptr<Mail> mail, AuthSettings settings)
{
    auto backend = BackendFor(connection);
    if (!backend.Ok())
        return backend.Forward();
    CloudStore store;
    store.Backend = std::move(backend.Result());
    // Both clients take the pointer from store.Backend, so it has to be filled before either is
    // made.
    store.Documents = std::make_unique<Database>(store.Backend);
    store.Accounts = std::make_unique<Auth>(store.Backend, std::move(mail), std::move(settings));
    return Outcome<CloudStore>::Success(std::move(store));
}

Outcome<std::unique_ptr<PostgresResetMailer>> CloudStore::ResetMailJob(const std::string& connection,
                                                                       std::shared_ptr<Mail> mail)
{
    using Result = Outcome<std::unique_ptr<PostgresResetMailer>>;
    if (!IsServer(connection))
        return Result::Failure("Only a school's server has a mail job (postgresql://...): devices on an embedded "
                               "database mail their own reset codes");
    return Result::Success(std::make_unique<PostgresResetMailer>(connection, std::move(mail)));
}

} // namespace Cloud
