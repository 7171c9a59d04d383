#include "cloud/Database/Postgres/PostgresBackend.h"

#include "cloud/Auth/AccountStore.h"
#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Database/Postgres/PostgresSession.h"
#include "cloud/Database/RandomId.h"

namespace Cloud {

PostgresBackend::PostgresBackend(PostgresSettings settings) : _settings(std::move(settings)), _device(RandomId::Secret(16))
{
}

Outcome<std::unique_ptr<DatabaseSession>> PostgresBackend::Connect()
{
    auto open = [conninfo = _settings.ConnectionString, device = _device](std::string& error) {
        PostgresConnection::Failure failure;
        auto connection = PostgresConnection::Open(conninfo, failure, device);
        if (!connection)
            error = failure.Message;
        return connection;
    };
    std::string error;
    auto connection = open(error);
    if (!connection)
        return Outcome<std::unique_ptr<DatabaseSession>>::Failure(error);
    return Outcome<std::unique_ptr<DatabaseSession>>::Success(
        std::make_unique<PostgresSession>(std::move(connection), open));
}

Outcome<std::unique_ptr<AccountStore>> PostgresBackend::ConnectAccounts()
{
    return Outcome<std::unique_ptr<AccountStore>>::Failure("Accounts on a database server are not available");
}

DependencyReport PostgresBackend::CheckDependencies()
{
    PostgresConnection::Failure failure;
    if (PostgresConnection::Open(_settings.ConnectionString, failure))
        return {};
    return {failure.Status, failure.Message};
}

} // namespace Cloud
