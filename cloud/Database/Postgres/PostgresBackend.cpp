/*
 * Opens connections to one school server and wraps them as document sessions or as the account
 * service. Both kinds share one PostgresSignIn, which is how a sign-in made through the accounts
 * reaches the document connections. The document sessions also share one PostgresJoins and one
 * device name. A connection that cannot be opened comes back as the message Open left.
 */
#include "cloud/Database/Postgres/PostgresBackend.h"

#include "cloud/Database/Postgres/PostgresAccounts.h"
#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Database/Postgres/PostgresJoins.h"
#include "cloud/Database/Postgres/PostgresSession.h"
#include "cloud/Database/Postgres/PostgresSignIn.h"
#include "cloud/Database/RandomId.h"

namespace Cloud {

// The device name is drawn once per backend, so all its document connections carry the same one.
PostgresBackend::PostgresBackend(PostgresSettings settings)
    : _settings(std::move(settings)), _device(RandomId::Secret(16)), _signIn(std::make_shared<PostgresSignIn>()),
      _joins(std::make_shared<PostgresJoins>())
{
}

Outcome<std::unique_ptr<DatabaseSession>> PostgresBackend::Connect()
{
    PostgresConnection::Failure failure;
    auto connection = PostgresConnection::Open(_settings.ConnectionString, failure, _device);
    if (!connection)
        return Outcome<std::unique_ptr<DatabaseSession>>::Failure(failure.Message);
    return Outcome<std::unique_ptr<DatabaseSession>>::Success(
        std::make_unique<PostgresSession>(std::move(connection), _signIn, _joins));
}

Outcome<std::unique_ptr<AccountService>> PostgresBackend::ConnectAccounts(const AuthSettings&)
{
    PostgresConnection::Failure failure;
    auto connection = PostgresConnection::Open(_settings.ConnectionString, failure);
    if (!connection)
        return Outcome<std::unique_ptr<AccountService>>::Failure(failure.Message);
    // Copies the connection text, so the opener does not depend on this backend staying alive.
    auto openAs = [conninfo = _settings.ConnectionString](const PostgresConnection::Role& role,
                                                          PostgresConnection::Failure& refused) {
        return PostgresConnection::Open(conninfo, refused, {}, role);
    };
    return Outcome<std::unique_ptr<AccountService>>::Success(
        std::make_unique<PostgresAccounts>(std::move(connection), openAs, _signIn));
}

DependencyReport PostgresBackend::CheckDependencies()
{
    PostgresConnection::Failure failure;
    // The trial connection closes at once, but Open also prepares the schema, so a check may
    // install or upgrade it.
    if (PostgresConnection::Open(_settings.ConnectionString, failure))
        return {};
    return {failure.Status, failure.Message};
}

} // namespace Cloud
