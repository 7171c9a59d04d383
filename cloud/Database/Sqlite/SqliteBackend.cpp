/*
 * Opens a fresh SqliteConnection for each request and hands it to the object that will own it, a
 * document session or an account store. Sessions and account services therefore never share a
 * connection, and a failed opening passes its message on.
 */
#include "cloud/Database/Sqlite/SqliteBackend.h"

#include "cloud/Auth/LocalAccounts.h"
#include "cloud/Database/Sqlite/SqliteAccountStore.h"
#include "cloud/Database/Sqlite/SqliteConnection.h"
#include "cloud/Database/Sqlite/SqliteSession.h"

namespace Cloud {

Outcome<std::unique_ptr<DatabaseSession>> SqliteBackend::Connect()
{
    SqliteConnection::Failure failure;
    auto connection = SqliteConnection::Open(_settings.Path, _settings.BusyTimeout, failure);
    if (!connection)
        return Outcome<std::unique_ptr<DatabaseSession>>::Failure(failure.Message);
    return Outcome<std::unique_ptr<DatabaseSession>>::Success(std::make_unique<SqliteSession>(std::move(connection), _settings.PollInterval));
}

Outcome<std::unique_ptr<AccountService>> SqliteBackend::ConnectAccounts(const AuthSettings& settings)
{
    SqliteConnection::Failure failure;
    auto connection = SqliteConnection::Open(_settings.Path, _settings.BusyTimeout, failure);
    if (!connection)
        return Outcome<std::unique_ptr<AccountService>>::Failure(failure.Message);
    return Outcome<std::unique_ptr<AccountService>>::Success(
        std::make_unique<LocalAccounts>(std::make_unique<SqliteAccountStore>(std::move(connection)), settings));
}

DependencyReport SqliteBackend::CheckDependencies()
{
    SqliteConnection::Failure failure;
    // The connection opened for the check is closed again at once. Opening is not a mere look: it
    // can create the tables in a new file or migrate an old one.
    if (SqliteConnection::Open(_settings.Path, _settings.BusyTimeout, failure))
        return {};
    return {failure.Status, failure.Message};
}

} // namespace Cloud
