#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/RandomId.h"
#include "tests/support/TestStore.h"

using namespace Cloud;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A database that a version-1 Sprout installed and wrote: a classroom with a student, and the
// ownership of a classroom whose teacher's account is gone.
class OlderDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!_store.SkipReason().empty())
            GTEST_SKIP() << _store.SkipReason();
        ASSERT_TRUE(_store.Failure().empty()) << _store.Failure();
        const std::string schema = ReadFile(SPROUT_TESTS_DIR "/cloud/Database/SchemaVersion1.sql");
        ASSERT_FALSE(schema.empty());
        ASSERT_EQ(_store.RunServerSql(schema), "");
        ASSERT_EQ(_store.RunServerSql("INSERT INTO sprout.documents(path, parent, id, data) VALUES"
                                      " ('classrooms/AAAAA', 'classrooms', 'AAAAA', '\\x00'),"
                                      " ('classrooms/AAAAA/students/ada', 'classrooms/AAAAA/students', 'ada', '\\x00');"
                                      " INSERT INTO sprout.classroom_owners VALUES ('classrooms/AAAAA', 'uidGone')"),
                  "");
        const std::string role = "device_" + RandomId::Make(12, "abcdefghijklmnopqrstuvwxyz");
        ASSERT_EQ(_store.RunServerSql("CREATE ROLE " + role + " LOGIN PASSWORD 'device' IN ROLE sprout_client"), "");
        _device = _store.ConnectionStringAs(role, "device");
    }

    CloudTest::TestStore _store{CloudTest::StoreKind::Postgres};
    std::string _device;
};

TEST_F(OlderDatabase, IsBroughtUpToDateOnceByItsOwnerAndKeepsItsDocuments)
{
    const DependencyReport device = std::make_shared<PostgresBackend>(PostgresSettings{_device})->CheckDependencies();
    EXPECT_NE(device.Detail.find("older version of Sprout: its administrator connects once first"), std::string::npos)
        << device.Detail;

    // Two first connections of the owner at once: one brings it up to date, the other waits for it.
    std::vector<std::string> errors(2);
    std::vector<std::thread> owners;
    for (std::string& error : errors)
        owners.emplace_back([&] { error = _store.Backend()->CheckDependencies().Detail; });
    for (std::thread& owner : owners)
        owner.join();
    EXPECT_EQ(errors, std::vector<std::string>(2));
    EXPECT_EQ(_store.QueryServer("SELECT schema_version FROM sprout.meta"), "2");
    EXPECT_EQ(_store.QueryServer("SELECT string_agg(parent || ' ' || id, ', ' ORDER BY path) FROM sprout.documents"),
              "classrooms AAAAA, classrooms/AAAAA/students ada");
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.classroom_owners"), "0");

    // The rules of this version hold: a device that joined the classroom reads it and deletes nothing.
    auto session = std::make_shared<PostgresBackend>(PostgresSettings{_device})->Connect();
    ASSERT_TRUE(session.Ok()) << session.Error();
    std::optional<Outcome<void>> deleted;
    session.Result()->DeleteDocument("classrooms/AAAAA/students/ada", [&](Outcome<void> done) { deleted = done; });
    ASSERT_TRUE(deleted);
    EXPECT_FALSE(deleted->Ok());
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.documents"), "2");
}

} // namespace
