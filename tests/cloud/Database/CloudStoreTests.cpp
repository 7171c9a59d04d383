/*
 * Checks how a connection text selects a SQLite or PostgreSQL backend or is refused with a
 * message, and that a store opened from such a text keeps its documents where a separate client
 * finds them. The first test only inspects the backend object that BackendFor returns. The second
 * runs once per store kind: it writes through CloudStore::Open, lets that store go, then reads
 * through a Database built on the test store's own backend.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "cloud/Database/CloudStore.h"
#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/TestStore.h"

using namespace Cloud;

TEST(CloudStoreConnection, TheTextChoosesTheStoreOrSaysWhatIsWrong)
{
    struct Case {
        const char* text;
        const std::type_info* kind; // null: refused
        const char* words;
    };
    const Case cases[] = {
        {"sqlite:/tmp/school/cloud.db", &typeid(SqliteBackend), ""},
        {"/tmp/school/cloud.db", &typeid(SqliteBackend), ""},
        {"postgresql://sprout@school-server/sprout", &typeid(PostgresBackend), ""},
        {"postgres://sprout@school-server:5433/sprout?sslmode=verify-full", &typeid(PostgresBackend), ""},
        {"", nullptr, "No database was given"},
        {"sqlite:", nullptr, "No database was given"},
        {"mysql://school/sprout", nullptr, "Unknown kind of database: mysql"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        auto backend = CloudStore::BackendFor(item.text);
        ASSERT_EQ(backend.Ok(), item.kind != nullptr) << backend.Error();
        if (item.kind) {
            // typeid gives the dynamic type only for an expression of a polymorphic class, so the
            // pointer is followed first; typeid of the pointer itself would be the same for both
            // backends.
            auto& made = *backend.Result();
            EXPECT_EQ(typeid(made), *item.kind);
        } else {
            EXPECT_NE(backend.Error().find(item.words), std::string::npos) << backend.Error();
        }
    }
}

class CloudStoreOpening : public ::testing::TestWithParam<CloudTest::StoreKind> {};
INSTANTIATE_STORE_TESTS(CloudStoreOpening);

TEST_P(CloudStoreOpening, TheDatabaseAndTheAccountsShareTheStoreTheTextNames)
{
    CloudTest::TestStore store(GetParam());
    if (!store.SkipReason().empty())
        GTEST_SKIP() << store.SkipReason();
    ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    const std::string text = GetParam() == CloudTest::StoreKind::Sqlite ? "sqlite:" + store.SqlitePath()
                                                                         : store.ConnectionString();
    {
        auto opened = CloudStore::Open(text, nullptr, AuthSettings{});
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        Task<> written = opened.Result().Documents->Collection("teachers").Document("t1").Set({{"name", "Ada"}});
        ASSERT_TRUE(CloudTest::WaitFor(written));
        EXPECT_TRUE(written.IsCompleted()) << written.Error();
    }
    // The opened store has left its scope by now, so the read below cannot be answered from that
    // client's memory and has to come from the store itself.
    CloudTest::DrainFrames();
    Database again(store.Backend());
    Task<DocumentSnapshot> read = again.Collection("teachers").Document("t1").Get();
    ASSERT_TRUE(CloudTest::WaitFor(read));
    ASSERT_TRUE(read.IsCompleted()) << read.Error();
    EXPECT_EQ(read.Result().Fields(), (Map{{"name", "Ada"}}));
}
