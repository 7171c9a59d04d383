#include <gtest/gtest.h>

#include <libpq-fe.h>

#include "cloud/Database/CloudStore.h"
#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/RandomId.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/TestStore.h"

using namespace Cloud;

namespace {

// The first column of a statement's rows, or its error, on a connection that names a device.
struct Answer {
    std::vector<std::string> Rows;
    std::string Error;
};

Answer Ask(const std::string& conninfo, const std::string& device, const std::string& sql)
{
    const std::string options = "-c sprout.device=" + device;
    const char* const keywords[] = {"dbname", "options", nullptr};
    const char* const values[] = {conninfo.c_str(), options.c_str(), nullptr};
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    Answer answer;
    if (PQstatus(connection) != CONNECTION_OK) {
        answer.Error = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            for (int row = 0; row < PQntuples(result); ++row)
                answer.Rows.emplace_back(PQgetvalue(result, row, 0));
        } else if (PQresultStatus(result) == PGRES_COMMAND_OK) {
            answer.Rows.emplace_back(PQcmdTuples(result));
        } else {
            answer.Error = PQresultErrorMessage(result);
        }
        PQclear(result);
    }
    PQfinish(connection);
    return answer;
}

template <typename T>
Outcome<T> Wait(const std::function<void(Completion<T>)>& operation)
{
    std::optional<Outcome<T>> outcome;
    operation([&](Outcome<T> done) { outcome.emplace(std::move(done)); });
    return std::move(*outcome);
}

// A server database with two classrooms and a teacher's document, written by the back office,
// and a device role of the kind every school device connects as.
class AccessRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!_store.SkipReason().empty())
            GTEST_SKIP() << _store.SkipReason();
        ASSERT_TRUE(_store.Failure().empty()) << _store.Failure();
        auto admin = _store.Backend()->Connect();
        ASSERT_TRUE(admin.Ok()) << admin.Error();
        for (const char* path : {"classrooms/AAAAA", "classrooms/AAAAA/students/ada", "classrooms/BBBBB",
                                 "classrooms/BBBBB/students/bob", "teachers/t1"}) {
            auto written = Wait<void>([&](Completion<void> done) {
                admin.Result()->SetDocument(path, {{"name", Value(std::string(path))}}, std::move(done));
            });
            ASSERT_TRUE(written.Ok()) << written.Error();
        }
        _device = _store.DeviceConnectionString();
    }

    std::unique_ptr<DatabaseSession> DeviceSession() { return SessionOn(_device); }

    std::unique_ptr<DatabaseSession> SessionOn(const std::string& conninfo)
    {
        auto session = std::make_shared<PostgresBackend>(PostgresSettings{conninfo})->Connect();
        EXPECT_TRUE(session.Ok()) << session.Error();
        return session.Ok() ? std::move(session.Result()) : nullptr;
    }

    // The SCRAM verifier of a password, computed here as a teacher's device would.
    std::string Verifier(const std::string& password)
    {
        PGconn* connection = PQconnectdb(_store.ConnectionString().c_str());
        char* verifier = PQencryptPasswordConn(connection, password.c_str(), "", "scram-sha-256");
        std::string text = verifier ? verifier : "";
        PQfreemem(verifier);
        PQfinish(connection);
        return text;
    }

    std::string SignUp(const std::string& emailKey, const std::string& userId, const std::string& verifier)
    {
        Answer made = Ask(_device, RandomId::Secret(16),
                          "SELECT role FROM sprout.sign_up('" + emailKey + "', '" + emailKey + "', '" + userId + "', '" +
                              verifier + "')");
        EXPECT_EQ(made.Error, "");
        return made.Rows.empty() ? std::string() : made.Rows[0];
    }

    CloudTest::TestStore _store{CloudTest::StoreKind::Postgres};
    std::string _device;
};

TEST_F(AccessRules, ADeviceReachesTheClassroomsItJoinedByCodeOnly)
{
    const std::string key = RandomId::Secret(16);
    ASSERT_EQ(Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')").Rows, std::vector<std::string>{"t"});

    struct Case {
        const char* sql;
        std::vector<std::string> rows; // the count of rows changed, for a write
        const char* error;
    };
    const Case cases[] = {
        {"SELECT path FROM sprout.documents ORDER BY path", {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"SELECT DISTINCT path FROM sprout.document_fields ORDER BY path",
         {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"SELECT DISTINCT path FROM sprout.changes ORDER BY path", {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"UPDATE sprout.documents SET data = ''::bytea WHERE path LIKE 'classrooms/BBBBB%'", {"0"}, ""},
        {"DELETE FROM sprout.documents WHERE path = 'teachers/t1'", {"0"}, ""},
        {"INSERT INTO sprout.documents(path, parent, id, data) VALUES ('classrooms/BBBBB/students/eve', "
         "'classrooms/BBBBB/students', 'eve', ''::bytea)", {}, "row-level security"},
        {"UPDATE sprout.documents SET path = 'classrooms/BBBBB/students/ada' WHERE path = 'classrooms/AAAAA/students/ada'",
         {}, "row-level security"},
        {"SELECT device FROM sprout.joined_classrooms", {}, "permission denied"},
        {"SELECT address FROM sprout.failed_joins", {}, "permission denied"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.sql);
        Answer answer = Ask(_device, key, item.sql);
        if (*item.error) {
            EXPECT_NE(answer.Error.find(item.error), std::string::npos) << answer.Error;
        } else {
            EXPECT_EQ(answer.Error, "");
            EXPECT_EQ(answer.Rows, item.rows);
        }
    }
    // Another device, whatever key it names, reaches nothing it has not joined itself.
    for (const std::string& other : {RandomId::Secret(16), std::string()}) {
        Answer answer = Ask(_device, other, "SELECT path FROM sprout.documents");
        EXPECT_EQ(answer.Error, "");
        EXPECT_TRUE(answer.Rows.empty());
    }
    EXPECT_NE(Ask(_device, "", "SELECT sprout.join_classroom('BBBBB')").Error.find("names no device"), std::string::npos);
}

TEST_F(AccessRules, AStudentDeviceJoinsAClassroomWhenItFirstReadsItAndWritesThere)
{
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    auto read = Wait<std::optional<Map>>(
        [&](Completion<std::optional<Map>> done) { session->GetDocument("classrooms/AAAAA", std::move(done)); });
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_TRUE(read.Result());
    EXPECT_EQ(read.Result()->at("name"), Value(std::string("classrooms/AAAAA")));

    auto written = Wait<void>([&](Completion<void> done) {
        session->SetDocument("classrooms/AAAAA/students/ada/answers/a1", {{"text", Value(std::string("happy"))}},
                             std::move(done));
    });
    EXPECT_TRUE(written.Ok()) << written.Error();
    auto teacher = Wait<void>([&](Completion<void> done) {
        session->SetDocument("teachers/t1", {{"name", Value(std::string("Eve"))}}, std::move(done));
    });
    EXPECT_FALSE(teacher.Ok());
    auto unseen = Wait<std::optional<Map>>(
        [&](Completion<std::optional<Map>> done) { session->GetDocument("teachers/t1", std::move(done)); });
    ASSERT_TRUE(unseen.Ok()) << unseen.Error();
    EXPECT_FALSE(unseen.Result());
}

TEST_F(AccessRules, EveryDeviceReadsTheApplicationDataAndNoneWritesIt)
{
    auto admin = _store.Backend()->Connect();
    ASSERT_TRUE(admin.Ok()) << admin.Error();
    for (const char* path : {"appData/Linux", "appData/Linux/drafts/next", "reports/r1"}) {
        auto written = Wait<void>([&](Completion<void> done) {
            admin.Result()->SetDocument(path, {{"programs", Value(std::string("P01"))}}, std::move(done));
        });
        ASSERT_TRUE(written.Ok()) << written.Error();
    }
    const std::string key = RandomId::Secret(16);
    struct Case {
        const char* sql;
        std::vector<std::string> rows;
        const char* error;
    };
    const Case cases[] = {
        {"SELECT path FROM sprout.documents ORDER BY path", {"appData/Linux"}, ""},
        {"SELECT DISTINCT path FROM sprout.document_fields ORDER BY path", {"appData/Linux"}, ""},
        {"UPDATE sprout.documents SET data = ''::bytea WHERE path = 'appData/Linux'", {"0"}, ""},
        {"UPDATE sprout.document_fields SET string = 'P09' WHERE path = 'appData/Linux'", {"0"}, ""},
        {"DELETE FROM sprout.documents WHERE path = 'appData/Linux'", {"0"}, ""},
        {"INSERT INTO sprout.documents(path, parent, id, data) VALUES ('appData/Android', 'appData', 'Android', ''::bytea)",
         {}, "row-level security"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.sql);
        Answer answer = Ask(_device, key, item.sql);
        if (*item.error) {
            EXPECT_NE(answer.Error.find(item.error), std::string::npos) << answer.Error;
        } else {
            EXPECT_EQ(answer.Error, "");
            EXPECT_EQ(answer.Rows, item.rows);
        }
    }

    // Through the data layer, as the start-up reads it.
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    auto read = Wait<std::optional<Map>>(
        [&](Completion<std::optional<Map>> done) { session->GetDocument("appData/Linux", std::move(done)); });
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_TRUE(read.Result());
    EXPECT_EQ(read.Result()->at("programs"), Value(std::string("P01")));
    auto changed = Wait<void>([&](Completion<void> done) {
        session->UpdateField("appData/Linux", "programs", Value(std::string("P01,P02")), std::move(done));
    });
    EXPECT_FALSE(changed.Ok());
}

TEST_F(AccessRules, WrongCodesAreRefusedForAWhileAfterTen)
{
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    auto read = [&](const std::string& code) {
        return Wait<std::optional<Map>>(
            [&](Completion<std::optional<Map>> done) { session->GetDocument("classrooms/" + code, std::move(done)); });
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto wrong = read("ZZZZ" + std::to_string(attempt));
        ASSERT_TRUE(wrong.Ok()) << wrong.Error();
        EXPECT_FALSE(wrong.Result());
    }
    // Even the right code waits now.
    auto refused = read("BBBBB");
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("Too many wrong classroom codes"), std::string::npos) << refused.Error();
}

TEST_F(AccessRules, ATeacherReachesTheClassroomsTheyMadeAndNobodyReadsPasswords)
{
    const std::string email = "ada-" + RandomId::Make(8) + "@school.example";
    const std::string ada = SignUp(email, "uidAda", Verifier("ada's secret"));
    const std::string grace = SignUp("grace-" + RandomId::Make(8) + "@school.example", "uidGrace", Verifier("grace's"));
    ASSERT_FALSE(ada.empty());
    ASSERT_FALSE(grace.empty());
    EXPECT_EQ(SignUp(email, "uidOther", Verifier("another")), "") << "an e-mail key has one account";
    Answer plain = Ask(_device, RandomId::Secret(16), "SELECT * FROM sprout.sign_up('eve@school.example', 'eve@school.example', 'uidEve', 'secret')");
    EXPECT_NE(plain.Error.find("only as a SCRAM-SHA-256 verifier"), std::string::npos) << plain.Error;
    EXPECT_NE(Ask(_store.ConnectionStringAs(ada, "wrong"), "", "SELECT 1").Error, "");

    const std::string adaServer = _store.ConnectionStringAs(ada, "ada's secret");
    const std::string graceServer = _store.ConnectionStringAs(grace, "grace's");
    {
        auto adaSession = SessionOn(adaServer);
        ASSERT_TRUE(adaSession);
        for (const char* path : {"classrooms/CCCCC", "classrooms/CCCCC/students/cy", "teachers/uidAda"}) {
            auto written = Wait<void>([&](Completion<void> done) {
                adaSession->SetDocument(path, {{"name", Value(std::string(path))}}, std::move(done));
            });
            EXPECT_TRUE(written.Ok()) << path << ": " << written.Error();
        }
        // Nobody takes over a classroom by making it again.
        auto taken = Wait<void>([&](Completion<void> done) {
            adaSession->SetDocument("classrooms/AAAAA", {{"name", Value(std::string("mine"))}}, std::move(done));
        });
        EXPECT_FALSE(taken.Ok());
    }
    auto graceSession = SessionOn(graceServer);
    ASSERT_TRUE(graceSession);
    auto unseen = Wait<std::optional<Map>>(
        [&](Completion<std::optional<Map>> done) { graceSession->GetDocument("classrooms/CCCCC", std::move(done)); });
    ASSERT_TRUE(unseen.Ok()) << unseen.Error();
    EXPECT_FALSE(unseen.Result());

    struct Case {
        const std::string* server;
        const char* sql;
        std::vector<std::string> rows;
        const char* error;
    };
    const Case cases[] = {
        {&adaServer, "SELECT path FROM sprout.documents ORDER BY path",
         {"classrooms/CCCCC", "classrooms/CCCCC/students/cy", "teachers/uidAda"}, ""},
        {&graceServer, "SELECT path FROM sprout.documents", {}, ""},
        {&graceServer, "SELECT DISTINCT path FROM sprout.changes", {}, ""},
        {&graceServer, "UPDATE sprout.documents SET data = ''::bytea", {"0"}, ""},
        {&graceServer, "SELECT rolpassword FROM pg_authid", {}, "permission denied"},
        {&_device, "SELECT rolpassword FROM pg_authid", {}, "permission denied"},
        {&_device, "SELECT rolname FROM pg_roles WHERE rolpassword NOT LIKE '*%'", {}, ""},
        {&graceServer, "SELECT user_id FROM sprout.teachers", {}, "permission denied"},
        {&graceServer, "SELECT token_hash FROM sprout.sessions", {}, "permission denied"},
        {&_device, "SELECT token_hash FROM sprout.sessions", {}, "permission denied"},
        {&_device, "SELECT token_hash FROM sprout.password_resets", {}, "permission denied"},
        {&_device, "SELECT code FROM sprout.reset_mail", {}, "permission denied"},
        {&graceServer, "SELECT code FROM sprout.reset_mail", {}, "permission denied"},
        {&_device, "SELECT role_key FROM sprout.server_secret", {}, "permission denied"},
        {&_device, "SELECT sprout.new_secret()", {}, "permission denied"},
        {&_device, "SELECT * FROM sprout.session_account('0123')", {}, ""},
        {&graceServer, "SELECT scope FROM sprout.classroom_owners", {}, "permission denied"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.sql);
        Answer answer = Ask(*item.server, RandomId::Secret(16), item.sql);
        if (*item.error) {
            EXPECT_NE(answer.Error.find(item.error), std::string::npos) << answer.Error;
        } else {
            EXPECT_EQ(answer.Error, "");
            EXPECT_EQ(answer.Rows, item.rows);
        }
    }
}

// A teacher's device as the application opens it: the accounts and the documents of one store on
// the devices' role, the documents reached as whoever is signed in.
class SignedInTeachers : public AccessRules {
protected:
    ~SignedInTeachers() override { CloudTest::DrainFrames(); }

    CloudStore Device(const std::string& name)
    {
        AuthSettings settings;
        settings.SessionFolder = _store.Folder().File(name);
        auto opened = CloudStore::Open(_device, nullptr, settings);
        EXPECT_TRUE(opened.Ok()) << opened.Error();
        return std::move(opened.Result());
    }
    static std::string SignIn(Task<User> task)
    {
        EXPECT_TRUE(CloudTest::WaitFor(task));
        EXPECT_TRUE(task.IsCompleted()) << task.Error();
        return task.IsCompleted() ? task.Result().Id : std::string();
    }
    static bool Reads(const CloudStore& device, const std::string& path)
    {
        Task<DocumentSnapshot> read = Testing::DocumentAt(*device.Documents, path).Get();
        EXPECT_TRUE(CloudTest::WaitFor(read));
        EXPECT_TRUE(read.IsCompleted()) << read.Error();
        return read.IsCompleted() && read.Result().Exists();
    }
    static std::string Writes(const CloudStore& device, const std::string& path)
    {
        Task<void> written = Testing::DocumentAt(*device.Documents, path).Set({{"name", Value(path)}});
        EXPECT_TRUE(CloudTest::WaitFor(written));
        return written.IsFaulted() ? written.Error() : std::string();
    }
};

TEST_F(SignedInTeachers, ReachOnlyTheirOwnClassroomsAndOnlyWhileSignedIn)
{
    CloudStore ada = Device("ada");
    const std::string adaId = SignIn(ada.Accounts->CreateUserWithEmail("ada@school.example", "ada's secret"));
    ASSERT_FALSE(adaId.empty());
    for (const std::string& path : {std::string("classrooms/CCCCC"), std::string("classrooms/CCCCC/students/cy"), "teachers/" + adaId})
        EXPECT_EQ(Writes(ada, path), "") << path;
    EXPECT_NE(Writes(ada, "classrooms/AAAAA"), "") << "the back office's classroom was taken over";

    CloudStore grace = Device("grace");
    ASSERT_FALSE(SignIn(grace.Accounts->CreateUserWithEmail("grace@school.example", "grace's secret")).empty());
    for (const std::string& path : {std::string("classrooms/CCCCC"), std::string("classrooms/CCCCC/students/cy"), "teachers/" + adaId})
        EXPECT_FALSE(Reads(grace, path)) << path;
    EXPECT_NE(Writes(grace, "classrooms/CCCCC/students/eve"), "");
    Task<QuerySnapshot> students = grace.Documents->Collection("classrooms").Document("CCCCC").Collection("students").Get();
    ASSERT_TRUE(CloudTest::WaitFor(students));
    ASSERT_TRUE(students.IsCompleted()) << students.Error();
    EXPECT_TRUE(students.Result().Documents().empty());

    // Signed out, the device reaches none of the teacher's own documents. (The accounts' worker ends
    // the session soon after the call.)
    ada.Accounts->SignOut();
    ASSERT_TRUE(CloudTest::DrainUntil([&] {
        return _store.QueryServer("SELECT count(*) FROM sprout.sessions WHERE user_id = '" + adaId + "'") == "0";
    }));
    EXPECT_FALSE(Reads(ada, "teachers/" + adaId));

    // Signed in on another device, then restarted: the kept session reaches them again.
    {
        CloudStore laptop = Device("laptop");
        ASSERT_EQ(SignIn(laptop.Accounts->SignInWithEmail("ada@school.example", "ada's secret")), adaId);
        EXPECT_TRUE(Reads(laptop, "teachers/" + adaId));
    }
    CloudStore laptop = Device("laptop");
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return laptop.Accounts->CurrentUser().has_value(); }));
    EXPECT_TRUE(Reads(laptop, "teachers/" + adaId));
    EXPECT_TRUE(Reads(laptop, "classrooms/CCCCC/students/cy"));
    EXPECT_FALSE(Reads(laptop, "teachers/t1"));
    // Connections lost with a server restart carry the session again once opened anew. Reads at
    // once give every worker of the client its connection first.
    auto readsAll = [&] {
        std::vector<Task<DocumentSnapshot>> reads;
        for (int i = 0; i < 16; ++i)
            reads.push_back(Testing::DocumentAt(*laptop.Documents, "teachers/" + adaId).Get());
        int seen = 0;
        for (const auto& read : reads) {
            EXPECT_TRUE(CloudTest::WaitFor(read));
            seen += read.IsCompleted() && read.Result().Exists() ? 1 : 0;
        }
        return seen;
    };
    EXPECT_EQ(readsAll(), 16);
    ASSERT_EQ(_store.RunServerSql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                  " WHERE datname = current_database() AND pid <> pg_backend_pid()"),
              "");
    EXPECT_EQ(readsAll(), 16);
}

} // namespace
