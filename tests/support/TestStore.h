#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "cloud/Database/DatabaseBackend.h"
#include "tests/support/CloudTestSupport.h"

namespace CloudTest {

// The stores that one behaviour suite runs on.
enum class StoreKind { Sqlite, Postgres };
void PrintTo(StoreKind kind, std::ostream* out);
// The store the running test is about: its parameter, or the embedded store for a test without one.
StoreKind CurrentStoreKind();

// A fresh store for one test: a SQLite file in a temporary folder, or a new database on the test
// run's PostgreSQL server.
class TestStore {
public:
    explicit TestStore(StoreKind kind);

    StoreKind Kind() const { return _kind; }
    // False when the store cannot be had; SkipReason or Failure then says why.
    bool Available() const { return _failure.empty() && _skipReason.empty(); }
    // Set where the server binaries are not installed: the test skips.
    const std::string& SkipReason() const { return _skipReason; }
    // Set where the server is installed but would not serve: the test fails.
    const std::string& Failure() const { return _failure; }

    // A new backend on this store, connected as its administrator.
    std::shared_ptr<Cloud::DatabaseBackend> Backend() const;
    // The database's connection string for its administrator (server stores).
    const std::string& ConnectionString() const { return _connection; }
    std::string SqlitePath() const { return _folder.File("cloud.db"); }
    // The database's connection string for another role of the server.
    std::string ConnectionStringAs(const std::string& role, const std::string& password) const;
    // Runs SQL on a server store's database as its administrator, as another program would;
    // the first error, or empty.
    std::string RunServerSql(const std::string& sql) const;
    // The first value of a query run so, or empty.
    std::string QueryServer(const std::string& sql) const;
    // The connection string of a device of the school (a login role in the devices' group), made
    // on first use with the database's Sprout data.
    std::string DeviceConnectionString();
    // That device role's name, and how many connections the server holds for it now.
    std::string DeviceRole();
    int DeviceConnectionCount();
    TemporaryFolder& Folder() { return _folder; }

private:
    StoreKind _kind;
    TemporaryFolder _folder;
    std::string _connection;
    std::string _device;
    std::string _skipReason;
    std::string _failure;
};

} // namespace CloudTest

// Runs the TEST_P tests of a suite on every kind of store, named by the store.
#define INSTANTIATE_STORE_TESTS(suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Stores, suite,                                                                     \
                             ::testing::Values(CloudTest::StoreKind::Sqlite, CloudTest::StoreKind::Postgres),  \
                             [](const ::testing::TestParamInfo<CloudTest::StoreKind>& info) {                   \
                                 return ::testing::PrintToString(info.param);                                  \
                             })
