#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Postgres/PostgresSchema.h"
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

// What a database's rules are: its policies, functions, views, triggers and the clients' rights,
// one line each (a digest of the longer ones), in one order.
const char* const RulesOfTheDatabase = R"(
SELECT string_agg(item, E'\n' ORDER BY item) FROM (
    SELECT 'policy ' || tablename || ' ' || policyname || ' ' || cmd || ' '
           || md5(coalesce(qual, '') || '|' || coalesce(with_check, ''))
    FROM pg_catalog.pg_policies WHERE schemaname = 'sprout'
    UNION ALL
    SELECT 'function ' || p.oid::regprocedure::text || ' ' || md5(pg_catalog.pg_get_functiondef(p.oid))
    FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
    WHERE n.nspname = 'sprout'
    UNION ALL
    SELECT 'view ' || viewname || ' ' || md5(definition) FROM pg_catalog.pg_views WHERE schemaname = 'sprout'
    UNION ALL
    SELECT 'trigger ' || md5(pg_catalog.pg_get_triggerdef(t.oid))
    FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    WHERE n.nspname = 'sprout' AND NOT t.tgisinternal
    UNION ALL
    SELECT 'right ' || table_name || ' ' || grantee || ' ' || privilege_type
    FROM information_schema.role_table_grants
    WHERE table_schema = 'sprout' AND grantee IN ('sprout_client', 'sprout_teacher', 'PUBLIC')
) rules(item))";

// A database that an older Sprout installed and wrote: a classroom with a student, and its
// ownership, for version 1 by a teacher whose account is gone (which goes), for version 2 by a
// teacher who is there (which stays).
struct OlderVersion {
    const char* name;
    const char* schemaFile;
    const char* documents;
    const char* ownersLeft;
};

void PrintTo(const OlderVersion& version, std::ostream* out) { *out << version.name; }

class OlderDatabase : public ::testing::TestWithParam<OlderVersion> {
protected:
    void SetUp() override
    {
        if (!_store.SkipReason().empty())
            GTEST_SKIP() << _store.SkipReason();
        ASSERT_TRUE(_store.Failure().empty()) << _store.Failure();
        const std::string schema = ReadFile(std::string(SPROUT_TESTS_DIR "/cloud/Database/") + GetParam().schemaFile);
        ASSERT_FALSE(schema.empty());
        ASSERT_EQ(_store.RunServerSql(schema), "");
        ASSERT_EQ(_store.RunServerSql(GetParam().documents), "");
        const std::string role = "device_" + RandomId::Make(12, "abcdefghijklmnopqrstuvwxyz");
        ASSERT_EQ(_store.RunServerSql("CREATE ROLE " + role + " LOGIN PASSWORD 'device' IN ROLE sprout_client"), "");
        _device = _store.ConnectionStringAs(role, "device");
    }

    CloudTest::TestStore _store{CloudTest::StoreKind::Postgres};
    std::string _device;
};

TEST_P(OlderDatabase, IsBroughtUpToDateOnceByItsOwnerAndKeepsItsDocuments)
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
    EXPECT_EQ(_store.QueryServer("SELECT schema_version FROM sprout.meta"), std::to_string(PostgresSchema::Version));
    EXPECT_EQ(_store.QueryServer("SELECT string_agg(parent || ' ' || id, ', ' ORDER BY path) FROM sprout.documents"),
              "classrooms AAAAA, classrooms/AAAAA/students ada");
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.classroom_owners"), GetParam().ownersLeft);

    // Its rules are those of a database this version installs, none of the older ones left.
    CloudTest::TestStore fresh{CloudTest::StoreKind::Postgres};
    ASSERT_EQ(fresh.Backend()->CheckDependencies().Detail, "");
    EXPECT_EQ(_store.QueryServer(RulesOfTheDatabase), fresh.QueryServer(RulesOfTheDatabase));

    // A device that joined the classroom reads it and its changes, and deletes nothing.
    auto session = std::make_shared<PostgresBackend>(PostgresSettings{_device})->Connect();
    ASSERT_TRUE(session.Ok()) << session.Error();
    const Outcome<ChangeBatch> changes = session.Result()->ReadChanges(std::nullopt);
    EXPECT_TRUE(changes.Ok()) << changes.Error();
    std::optional<Outcome<void>> deleted;
    session.Result()->DeleteDocument("classrooms/AAAAA/students/ada", [&](Outcome<void> done) { deleted = done; });
    ASSERT_TRUE(deleted);
    EXPECT_FALSE(deleted->Ok());
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.documents"), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderDatabase,
    ::testing::Values(
        OlderVersion{"Version1", "SchemaVersion1.sql",
                     "INSERT INTO sprout.documents(path, parent, id, data) VALUES"
                     " ('classrooms/AAAAA', 'classrooms', 'AAAAA', '\\x00'),"
                     " ('classrooms/AAAAA/students/ada', 'classrooms/AAAAA/students', 'ada', '\\x00');"
                     " INSERT INTO sprout.classroom_owners VALUES ('classrooms/AAAAA', 'uidGone')",
                     "0"},
        OlderVersion{"Version2", "SchemaVersion2.sql",
                     "INSERT INTO sprout.documents(path, data) VALUES"
                     " ('classrooms/AAAAA', '\\x00'), ('classrooms/AAAAA/students/ada', '\\x00');"
                     " INSERT INTO sprout.teachers VALUES ('teacher_ada', 'uidAda', 'ada@example.org');"
                     " INSERT INTO sprout.classroom_owners VALUES ('classrooms/AAAAA', 'uidAda')",
                     "1"}),
    [](const ::testing::TestParamInfo<OlderVersion>& info) { return std::string(info.param.name); });

} // namespace
