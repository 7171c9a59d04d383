#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "tests/support/PostgresTestServer.h"

namespace CloudTest {

void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"); }

StoreKind CurrentStoreKind()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* parameter = test ? test->value_param() : nullptr;
    return parameter && std::string(parameter) == "Postgres" ? StoreKind::Postgres : StoreKind::Sqlite;
}

TestStore::TestStore(StoreKind kind) : _kind(kind)
{
    if (kind == StoreKind::Sqlite)
        return;
    std::string why;
    PostgresTestServer* server = PostgresTestServer::Shared(SPROUT_TEST_POSTGRES_FOLDER, why);
    if (!server) {
        (PostgresTestServer::Installed() ? _failure : _skipReason) = "No PostgreSQL server: " + why;
        return;
    }
    _connection = server->CreateDatabase(why);
    if (_connection.empty())
        _failure = "Cannot make a test database: " + why;
}

std::shared_ptr<Cloud::DatabaseBackend> TestStore::Backend() const
{
    if (_kind == StoreKind::Sqlite)
        return std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{SqlitePath()});
    return std::make_shared<Cloud::PostgresBackend>(Cloud::PostgresSettings{_connection});
}

std::string TestStore::ConnectionStringAs(const std::string& role, const std::string& password) const
{
    // "postgresql://USER:PASSWORD@HOST..." with the administrator's name and password replaced.
    const std::size_t start = _connection.find("://") + 3;
    return _connection.substr(0, start) + role + ":" + password + _connection.substr(_connection.find('@', start));
}

std::string TestStore::RunServerSql(const std::string& sql) const
{
    PGconn* connection = PQconnectdb(_connection.c_str());
    std::string error;
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            error = PQresultErrorMessage(result);
        PQclear(result);
    }
    PQfinish(connection);
    return error;
}

} // namespace CloudTest
