/*
 * Lets one test suite run on either an embedded or a server store. The embedded kind needs no
 * preparation, while the server kind gets its database in the constructor, which keeps a problem
 * as text instead of throwing, so a test checks availability first. The administrator's connection
 * string obtained there is the base for the SQL helpers and the device role, which therefore need
 * a server store.
 */
#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "tests/support/PostgresTestServer.h"

namespace CloudTest {

// GoogleTest prints parameters through this, and CurrentStoreKind compares that text, so the word
// "Postgres" must stay the same in both.
void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"); }

StoreKind CurrentStoreKind()
{
    // There is no test info outside a running test and no parameter text in a plain test; both
    // cases give Sqlite.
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
    // The same message fails the test if the server is installed and skips it otherwise.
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
    return ConnectionAs(_connection, role, password);
}

std::string TestStore::RunServerSql(const std::string& sql) const { return RunSql(_connection, sql); }

std::string TestStore::QueryServer(const std::string& sql) const
{
    std::string value;
    const std::string error = RunSql(_connection, sql, &value);
    // A failed query marks the test as failed but does not stop it; the caller still gets a value.
    EXPECT_EQ(error, "") << sql;
    return value;
}

std::string TestStore::DeviceConnectionString()
{
    if (!_device.empty())
        return _device;
    // The administrator's first connection installs the data and the devices' group.
    const Cloud::DependencyReport installed = Backend()->CheckDependencies();
    EXPECT_EQ(installed.Detail, "");
    // Roles belong to the whole server, which all the run's tests share.
    const std::string role = "device_" + Cloud::RandomId::Make(12, "abcdefghijklmnopqrstuvwxyz");
    // IN ROLE needs the group to exist already, so this must follow the dependency check.
    EXPECT_EQ(RunServerSql("CREATE ROLE " + role + " LOGIN PASSWORD 'device' IN ROLE sprout_client"), "");
    _device = ConnectionStringAs(role, "device");
    return _device;
}

std::string TestStore::DeviceRole()
{
    const std::string device = DeviceConnectionString();
    const std::size_t start = device.find("://") + 3;
    return device.substr(start, device.find(':', start) - start);
}

int TestStore::DeviceConnectionCount()
{
    // The view covers the whole server; the role's random name keeps other tests' connections out
    // of the count.
    return std::stoi(QueryServer("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + DeviceRole() + "'"));
}

} // namespace CloudTest
