/*
 * Runs SQL and data-layer calls against a Postgres server and checks what its rules let a school
 * device, a signed-in teacher and the back office reach. The fixture writes a few documents as the
 * back office; a test then acts as a device or teacher and often reads the outcome back with wider
 * rights. Raw statements usually go through short-lived connections that name a device key, while
 * sessions and cloud stores take the application's route. Joining, claiming, signing up and
 * resetting share one order: the attempt is noted in a transaction of its own, then used.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <libpq-fe.h>

#include "cloud/Database/CloudStore.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Postgres/PostgresConnection.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/ValueCodec.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/TestStore.h"

using namespace Cloud;

namespace {

// The first column of a statement's rows, or its error, on a connection that names a device.
struct Answer {
    // A statement that returns no rows leaves one text here, the count the server reports: an
    // UPDATE matching nothing gives {"0"}, while a SELECT finding nothing gives an empty list.
    std::vector<std::string> Rows;
    std::string Error;
};

Answer Ask(const std::string& conninfo, const std::string& device, const std::string& sql)
{
    // The key travels as a start-up option, so the setting is in force before the first statement
    // runs. Options are split at spaces, so a key must not hold one.
    const std::string options = "-c sprout.device=" + device;
    // The last argument, 1, lets the dbname value be a whole connection string. Later entries win
    // over earlier ones, so the options given here replace those the string may carry. Both arrays
    // end with a null pointer, which is how libpq finds their length.
    const char* const keywords[] = {"dbname", "options", nullptr};
    const char* const values[] = {conninfo.c_str(), options.c_str(), nullptr};
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    Answer answer;
    if (PQstatus(connection) != CONNECTION_OK) {
        answer.Error = PQerrorMessage(connection);
    } else {
        // Several statements in one text stop at the first error, and otherwise the last one's
        // result is what comes back: "BEGIN; DELETE ...; INSERT ..." answers with the INSERT's
        // count. A BEGIN left open is rolled back when the connection closes below, so nothing of
        // it stays for the next caller.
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

// A statement and what it must give: its rows (the count of rows changed, for a write), or an
// error holding a text.
struct Case {
    std::string sql;
    std::vector<std::string> rows;
    std::string error;
};

void Expect(const std::string& conninfo, const std::string& device, const std::vector<Case>& cases)
{
    for (const Case& item : cases) {
        SCOPED_TRACE(item.sql);
        Answer answer = Ask(conninfo, device, item.sql);
        // Where an error is expected the rows are not looked at, and a statement that succeeds
        // fails here, since the text is not found in an empty error. Otherwise the rows must match
        // exactly, so a write that the rules filter down to nothing has to be listed as {"0"}.
        if (!item.error.empty()) {
            EXPECT_NE(answer.Error.find(item.error), std::string::npos) << answer.Error;
        } else {
            EXPECT_EQ(answer.Error, "");
            EXPECT_EQ(answer.Rows, item.rows);
        }
    }
}

// A document's fields as an SQL literal of their stored form.
std::string Stored(const Map& fields)
{
    static const char digits[] = "0123456789abcdef";
    std::string literal = "'\\x";
    // Read as unsigned so that both halves index the digits from 0 to 15: the byte 0xa7 gives 10
    // and 7, written "a7". A signed byte above 0x7f would give a negative index.
    for (unsigned char byte : ValueCodec::Encode(fields)) {
        literal += digits[byte >> 4];
        literal += digits[byte & 15];
    }
    return literal + "'::bytea";
}

// Turns a callback operation into a plain return value. It does not wait: the outcome is taken as
// soon as the operation returns, so the operation must have called its completion by then.
template <typename T>
Outcome<T> Wait(const std::function<void(Completion<T>)>& operation)
{
    std::optional<Outcome<T>> outcome;
    operation([&](Outcome<T> done) { outcome.emplace(std::move(done)); });
    return std::move(*outcome);
}

// An account made as a device makes it, with the server's user id.
struct Account {
    // SignUp fills the three from one row or leaves them empty. The role is what the teacher logs
    // in with; the session is a token that a connection of the shared device role can carry
    // instead.
    std::string Role;
    std::string Session;
    std::string UserId;
};

// A server database with two classrooms and a teacher's document, written by the back office,
// and a device role of the kind every school device connects as.
class AccessRules : public ::testing::Test {
protected:
    static constexpr const char* Module = "classrooms/AAAAA/students/ada/programmes/programme01/themes/theme01/modules/module01";

    // A skip or a failed assertion here keeps the test body from running, so tests may use the
    // admin session without checking it. Each document's name field repeats its own path.
    void SetUp() override
    {
        if (!_store.SkipReason().empty())
            GTEST_SKIP() << _store.SkipReason();
        ASSERT_TRUE(_store.Failure().empty()) << _store.Failure();
        auto admin = _store.Backend()->Connect();
        ASSERT_TRUE(admin.Ok()) << admin.Error();
        _admin = std::move(admin.Result());
        for (const char* path : {"classrooms/AAAAA", "classrooms/AAAAA/students/ada", "classrooms/BBBBB",
                                 "classrooms/BBBBB/students/bob", "teachers/t1"})
            ASSERT_EQ(Set(*_admin, path, {{"name", Value(std::string(path))}}), "");
        _device = _store.DeviceConnectionString();
    }

    std::unique_ptr<DatabaseSession> DeviceSession() { return SessionOn(_device); }

    std::unique_ptr<DatabaseSession> SessionOn(const std::string& conninfo)
    {
        auto session = std::make_shared<PostgresBackend>(PostgresSettings{conninfo})->Connect();
        EXPECT_TRUE(session.Ok()) << session.Error();
        // A null session comes back after the failure is recorded, because a fatal assertion
        // cannot be used in a function that returns a value. Callers therefore assert the pointer
        // before they dereference it.
        return session.Ok() ? std::move(session.Result()) : nullptr;
    }

    // Each gives the write's error, or empty.
    static std::string Set(DatabaseSession& session, const std::string& path, const Map& fields)
    {
        return Error(Wait<void>([&](Completion<void> done) { session.SetDocument(path, fields, std::move(done)); }));
    }
    static std::string Create(DatabaseSession& session, const std::string& path, const Map& fields)
    {
        return Error(Wait<void>([&](Completion<void> done) { session.CreateDocument(path, fields, std::move(done)); }));
    }
    static std::string Update(DatabaseSession& session, const std::string& path, const std::string& field, Value value)
    {
        return Error(Wait<void>([&](Completion<void> done) { session.UpdateFields(path, Map{{field, value}}, std::move(done)); }));
    }
    static std::string Delete(DatabaseSession& session, const std::string& path)
    {
        return Error(Wait<void>([&](Completion<void> done) { session.DeleteDocument(path, std::move(done)); }));
    }
    // A document hidden by the rules and one that does not exist both read as nullopt without an
    // error, so tests use this to show that something is out of reach. A read that fails outright
    // also gives nullopt, but records a failure first.
    static std::optional<Map> Read(DatabaseSession& session, const std::string& path)
    {
        auto read = Wait<std::optional<Map>>(
            [&](Completion<std::optional<Map>> done) { session.GetDocument(path, std::move(done)); });
        EXPECT_TRUE(read.Ok()) << read.Error();
        return read.Ok() ? read.Result() : std::nullopt;
    }
    static std::string Error(const Outcome<void>& outcome) { return outcome.Ok() ? std::string() : outcome.Error(); }

    // The SCRAM verifier of a password, computed here as a teacher's device would.
    std::string Verifier(const std::string& password)
    {
        // Each call draws a new salt, so two verifiers of one password differ as text and cannot
        // be compared. A failed call gives null, which becomes an empty text here. The result is
        // allocated by libpq, so PQfreemem releases it once it has been copied.
        PGconn* connection = PQconnectdb(_store.ConnectionString().c_str());
        char* verifier = PQencryptPasswordConn(connection, password.c_str(), "", "scram-sha-256");
        std::string text = verifier ? verifier : "";
        PQfreemem(verifier);
        PQfinish(connection);
        return text;
    }

    // Notes an attempt, as the device of `key` on `server`; the error, or empty.
    std::string Note(const std::string& server, const std::string& key, const std::string& kind, const std::string& subject)
    {
        // Ask opens and closes a connection for this one statement, so the note is committed
        // before the caller goes on, which is what the functions that look for a note depend on.
        // The kind and subject are pasted between quotes and must hold no quote themselves.
        return Ask(server, key, "SELECT sprout.note_attempt('" + kind + "', '" + subject + "')").Error;
    }

    // A new key for each call keeps one sign-up's note apart from another's. The password itself
    // never enters the statement, only its verifier, which is why a password such as "ada's
    // secret" can hold a quote while the address cannot.
    Account SignUp(const std::string& email, const std::string& password)
    {
        const std::string key = RandomId::Secret(16);
        EXPECT_EQ(Note(_device, key, "sign_up", email), "");
        const std::string call = "FROM sprout.sign_up('" + email + "', '" + email + "', '" + Verifier(password) + "')";
        Answer made = Ask(_device, key, "SELECT role || ' ' || session || ' ' || user_id " + call);
        EXPECT_EQ(made.Error, "");
        // An address that already has an account is answered without an error, so an Account with
        // an empty role is how a caller learns of it.
        if (made.Rows.empty())
            return {};
        // The SQL joins the three columns with single spaces so that they fit the one column Ask
        // keeps, and the extraction splits them again. This holds as long as none of them contains
        // a space.
        std::istringstream words(made.Rows[0]);
        Account account;
        words >> account.Role >> account.Session >> account.UserId;
        return account;
    }

    // Declared first, so it is destroyed last: the admin session below goes away while the store
    // still exists.
    CloudTest::TestStore _store{CloudTest::StoreKind::Postgres};
    std::unique_ptr<DatabaseSession> _admin;
    std::string _device;
};

TEST_F(AccessRules, ADeviceReadsTheClassroomsItJoinedByCodeOnlyAndChangesNoneOfTheirListings)
{
    const std::string key = RandomId::Secret(16);
    ASSERT_EQ(Note(_device, key, "join", "AAAAA"), "");
    ASSERT_EQ(Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')").Rows, std::vector<std::string>{"t"});

    const std::string empty = Stored({});
    // The server refuses in two ways, and the cases pin down which. A row the device cannot see,
    // or may not delete, does not match, and the count is 0: so for BBBBB. A row it can see but
    // may not change raises an error: so for an update of AAAAA. An insert has no row to filter
    // out, so a refused one is an error. The successful insert of programme01 is committed, and
    // the SELECT after it relies on that.
    Expect(_device, key, {
        {"SELECT path FROM sprout.documents ORDER BY path", {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"SELECT DISTINCT path FROM sprout.document_fields ORDER BY path", {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"SELECT DISTINCT path FROM sprout.changes ORDER BY path", {"classrooms/AAAAA", "classrooms/AAAAA/students/ada"}, ""},
        {"UPDATE sprout.documents SET data = ''::bytea WHERE path LIKE 'classrooms/BBBBB%'", {"0"}, ""},
        {"DELETE FROM sprout.documents WHERE path = 'teachers/t1'", {"0"}, ""},
        // A device deletes nothing, not even in its own classroom.
        {"DELETE FROM sprout.documents WHERE path LIKE 'classrooms/AAAAA%'", {"0"}, ""},
        {"DELETE FROM sprout.document_fields WHERE path = 'classrooms/AAAAA/students/ada' AND name = 'name'", {"0"}, ""},
        {"UPDATE sprout.documents SET data = data WHERE path = 'classrooms/AAAAA'", {}, "A device does not change classrooms/AAAAA"},
        {"INSERT INTO sprout.documents(path, data) VALUES ('classrooms/BBBBB/students/bob/programmes/programme01', " + empty + ")",
         {}, "row-level security"},
        {"UPDATE sprout.documents SET path = 'classrooms/BBBBB/students/ada' WHERE path = 'classrooms/AAAAA/students/ada'",
         {}, "A device does not move documents"},
        // Where a document is listed comes from its path alone.
        {"INSERT INTO sprout.documents(path, parent, id, data) VALUES ('classrooms/AAAAA/students/ada/programmes/programme01', "
         "'classrooms', 'FAKE', " + empty + ")", {}, "cannot insert a non-DEFAULT value into column \"parent\""},
        {"INSERT INTO sprout.documents(path, data) VALUES ('classrooms/AAAAA/students/ada/programmes/programme01', " + empty + ")",
         {"1"}, ""},
        {"SELECT parent || ' ' || id FROM sprout.documents WHERE path LIKE '%programme01'",
         {"classrooms/AAAAA/students/ada/programmes programme01"}, ""},
        {"INSERT INTO sprout.documents(path, data) VALUES ('classrooms/AAAAA/students/ada/programmes', " + empty + ")",
         {}, "A device does not make"},
        {"SELECT device FROM sprout.joined_classrooms", {}, "permission denied"},
        {"SELECT subject FROM sprout.attempts", {}, "permission denied"},
        {"SELECT sprout.log_change()", {}, "permission denied"},
        {"BEGIN; LOCK TABLE sprout.change_order", {}, "permission denied"},
    });
    // Another device, whatever key it names, reaches nothing it has not joined itself.
    for (const std::string& other : {RandomId::Secret(16), std::string()}) {
        Answer answer = Ask(_device, other, "SELECT path FROM sprout.documents");
        EXPECT_EQ(answer.Error, "");
        EXPECT_TRUE(answer.Rows.empty());
    }
    EXPECT_NE(Note(_device, "", "join", "BBBBB").find("names no device"), std::string::npos);
}

TEST_F(AccessRules, ADeviceWritesOnlyTheProgressAndAvatarFieldsTheAppWrites)
{
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    const std::string student = "classrooms/AAAAA/students/ada";
    ASSERT_TRUE(Read(*session, "classrooms/AAAAA")); // joins
    const std::string programme = student + "/programmes/programme01";
    for (const std::string& path : {programme, programme + "/themes/theme01"})
        EXPECT_EQ(Create(*session, path, {{"id", Value(path.substr(path.rfind('/') + 1))}}), "") << path;
    EXPECT_EQ(Create(*session, Module, {{"id", Value("module01")}, {"is_unlocked", Value(true)}}), "");
    EXPECT_EQ(Update(*session, Module, "points", Value(std::int64_t{5})), "");
    EXPECT_EQ(Update(*session, Module, "completion_date", Value(Timestamp::Now())), "");
    EXPECT_EQ(Update(*session, Module, "level03_answers", Value(Array{Value("yes")})), "");
    EXPECT_EQ(Update(*session, Module, "level03_answers", Value::FieldDelete()), "");
    EXPECT_EQ(Update(*session, Module, "level04_selected", Value(std::int64_t{2})), "");
    EXPECT_EQ(Update(*session, student, "points", Value(std::int64_t{12})), "");
    EXPECT_EQ(Update(*session, student, "avatar_choices", Value(Map{{"hair", Value(std::int64_t{3})}})), "");

    struct Refused {
        const char* what;
        std::function<std::string()> write;
    };
    // The session has just been allowed its good writes in this classroom, so a refusal comes from
    // the path, the field, the kind of write or the type of value: points is accepted as the
    // integer 5 and refused as the text "5000".
    const Refused refused[] = {
        {"a student's name", [&] { return Update(*session, student, "name", Value("Eve")); }},
        {"points as text", [&] { return Update(*session, Module, "points", Value("5000")); }},
        {"a field the app does not write", [&] { return Update(*session, Module, "teacher_id", Value("uidEve")); }},
        {"the classroom", [&] { return Set(*session, "classrooms/AAAAA", {{"name", Value("Mine")}}); }},
        {"a new student", [&] { return Create(*session, "classrooms/AAAAA/students/eve", {{"name", Value("Eve")}}); }},
        {"another collection", [&] { return Set(*session, student + "/answers/a1", {{"text", Value("happy")}}); }},
        {"a student's deletion", [&] { return Delete(*session, student); }},
        {"a module's deletion", [&] { return Delete(*session, Module); }},
        {"a teacher", [&] { return Set(*session, "teachers/t1", {{"name", Value("Eve")}}); }},
    };
    for (const Refused& item : refused)
        EXPECT_NE(item.write(), "") << item.what;

    const std::optional<Map> kept = Read(*_admin, student);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (Map{{"name", Value(student)}, {"points", Value(std::int64_t{12})},
                          {"avatar_choices", Value(Map{{"hair", Value(std::int64_t{3})}})}}));
    const std::optional<Map> module = Read(*_admin, Module);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->at("points"), Value(std::int64_t{5}));
    EXPECT_FALSE(module->contains("level03_answers"));
    EXPECT_TRUE(Read(*_admin, "classrooms/AAAAA/students/ada"));

    // The index a device writes must say what the document holds.
    const std::string key = RandomId::Secret(16);
    // The raw connections name a new key, so they must join for themselves; the session's join
    // does not count for them.
    ASSERT_EQ(Note(_device, key, "join", "AAAAA"), "");
    ASSERT_EQ(Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')").Error, "");
    // The module's points are 5, so an index row claiming 999 is refused and one saying 5 is
    // accepted. Both cases leave their transaction open, so the rollback at disconnect restores
    // the deleted row: the second case starts from the same state as the first, and the index is
    // unchanged afterwards.
    Expect(_device, key, {
        {"BEGIN; DELETE FROM sprout.document_fields WHERE path = '" + std::string(Module) + "' AND name = 'points';"
         " INSERT INTO sprout.document_fields(path, name, rank, number) VALUES ('" + Module + "', 'points', 2, 999)",
         {}, "row-level security"},
        {"BEGIN; DELETE FROM sprout.document_fields WHERE path = '" + std::string(Module) + "' AND name = 'points';"
         " INSERT INTO sprout.document_fields(path, name, rank, number) VALUES ('" + Module + "', 'points', 2, 5)",
         {"1"}, ""},
    });
}

TEST_F(AccessRules, AStudentDeviceJoinsAClassroomWhenItFirstReadsIt)
{
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    const std::optional<Map> read = Read(*session, "classrooms/AAAAA");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("name"), Value(std::string("classrooms/AAAAA")));
    EXPECT_EQ(Update(*session, "classrooms/AAAAA/students/ada", "points", Value(std::int64_t{3})), "");
    EXPECT_FALSE(Read(*session, "teachers/t1"));
}

TEST_F(AccessRules, TwoConnectionsOfADeviceJoiningAtOnceBothReachTheClassroom)
{
    // A relaunched child's device reads the classroom and the child on two connections at once:
    // both note the code, and the first join must not leave the second without its note.
    const std::string key = RandomId::Secret(16);
    ASSERT_EQ(Note(_device, key, "join", "AAAAA"), "");
    ASSERT_EQ(Note(_device, key, "join", "AAAAA"), "");
    EXPECT_EQ(Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')").Rows, std::vector<std::string>{"t"});
    const Answer second = Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')");
    EXPECT_EQ(second.Error, "");
    EXPECT_EQ(second.Rows, std::vector<std::string>{"t"});
    // Joined, the device needs no note to reach it again; another device still does.
    EXPECT_EQ(Ask(_device, key, "SELECT sprout.join_classroom('AAAAA')").Rows, std::vector<std::string>{"t"});
    EXPECT_NE(Ask(_device, RandomId::Secret(16), "SELECT sprout.join_classroom('AAAAA')").Error.find("only once the attempt is noted"),
              std::string::npos);
}

TEST_F(AccessRules, EveryDeviceReadsTheApplicationDataAndNoneWritesIt)
{
    for (const char* path : {"appData/Linux", "appData/Linux/drafts/next", "reports/r1"})
        ASSERT_EQ(Set(*_admin, path, {{"programs", Value(std::string("P01"))}}), "");
    // The key is new and has joined nothing, so what it sees does not depend on a join. Updates
    // and deletes find no row to change and count 0, while the insert must fail with an error.
    Expect(_device, RandomId::Secret(16), {
        {"SELECT path FROM sprout.documents ORDER BY path", {"appData/Linux"}, ""},
        {"SELECT DISTINCT path FROM sprout.document_fields ORDER BY path", {"appData/Linux"}, ""},
        {"UPDATE sprout.documents SET data = ''::bytea WHERE path = 'appData/Linux'", {"0"}, ""},
        {"UPDATE sprout.document_fields SET string = 'P09' WHERE path = 'appData/Linux'", {"0"}, ""},
        {"DELETE FROM sprout.documents WHERE path = 'appData/Linux'", {"0"}, ""},
        {"INSERT INTO sprout.documents(path, data) VALUES ('appData/Android', ''::bytea)", {}, "A device does not make"},
    });

    // Through the data layer, as the start-up reads it.
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    const std::optional<Map> read = Read(*session, "appData/Linux");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("programs"), Value(std::string("P01")));
    // As plain SQL, an update of this document passed without an error and touched 0 rows. Through
    // the data layer it must come back as an error, or the application would take a lost write for
    // a saved one.
    EXPECT_NE(Update(*session, "appData/Linux", "programs", Value(std::string("P01,P02"))), "");
}

TEST_F(AccessRules, WrongCodesAreRefusedForAWhileAfterTen)
{
    auto session = DeviceSession();
    ASSERT_TRUE(session);
    auto read = [&](const std::string& code) {
        return Wait<std::optional<Map>>(
            [&](Completion<std::optional<Map>> done) { session->GetDocument("classrooms/" + code, std::move(done)); });
    };
    // ZZZZ0 to ZZZZ9 are ten different codes under which no classroom exists. Each is answered as
    // a missing document, not as an error, and it is the eleventh try that meets the limit.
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

TEST_F(AccessRules, RollingBackDoesNotUndoTheCountOfWrongCodes)
{
    const std::string key = RandomId::Secret(16);
    // A code tried in the transaction that noted it is not answered: the note could be undone.
    for (int round = 0; round < 3; ++round) {
        // Nine codes a round stay under the limit of ten. The text goes over as one request, so it
        // stops at its first error, which is the first join: its note is in the same open
        // transaction. That transaction is abandoned along with the note, so the count still
        // stands at zero for the loop below.
        std::string tries = "BEGIN;";
        for (int code = 0; code < 9; ++code) {
            const std::string wrong = "'Z" + std::to_string(round) + std::to_string(code) + "'";
            tries += " SELECT sprout.note_attempt('join', " + wrong + "); SELECT sprout.join_classroom(" + wrong + ");";
        }
        EXPECT_NE(Ask(_device, key, tries + " ROLLBACK").Error.find("only once the attempt is noted"), std::string::npos);
    }
    // Noted on their own, ten wrong codes stop even a right one, whatever the tries roll back.
    for (int code = 0; code < 10; ++code) {
        const std::string wrong = "'Y" + std::to_string(code) + "'";
        // Here the note is committed on its own connection, and the rollback that follows covers
        // the join alone. Y0 to Y9 fill the count of ten; had even one note of the rounds above
        // been kept, the last of them would be refused.
        ASSERT_EQ(Ask(_device, key, "SELECT sprout.note_attempt('join', " + wrong + ")").Error, "");
        EXPECT_EQ(Ask(_device, key, "BEGIN; SELECT sprout.join_classroom(" + wrong + "); ROLLBACK").Error, "");
    }
    EXPECT_NE(Note(_device, key, "join", "AAAAA").find("Too many wrong classroom codes"), std::string::npos);
    EXPECT_NE(Note(_device, RandomId::Secret(16), "join", "AAAAA").find("Too many"), std::string::npos)
        << "the count is the address's, whatever the device";
}

TEST_F(AccessRules, ATeacherAsksAboutAFewCodesAtATimeAndMakesOnlyFreeOnes)
{
    const Account ada = SignUp("ada@school.example", "ada's secret");
    ASSERT_FALSE(ada.Role.empty());
    const std::string teacher = _store.ConnectionStringAs(ada.Role, "ada's secret");
    const std::string key = RandomId::Secret(16);
    auto status = [&](const std::string& code) {
        Answer answer = Ask(teacher, key, "SELECT sprout.classroom_code_status('" + code + "')");
        EXPECT_EQ(answer.Error, "");
        return answer.Rows.empty() ? std::string() : answer.Rows[0];
    };
    auto found = [&](const std::string& code) {
        return Ask(teacher, key, "INSERT INTO sprout.documents(path, data) VALUES ('classrooms/" + code + "', " +
                                     Stored({{"teacher_id", Value(ada.UserId)}}) + ")").Error;
    };
    // Nothing is told of a code before its attempt is noted, in a transaction of its own.
    EXPECT_EQ(status("BBBBB"), "unnoted");
    // The answer is that of the last statement in the text. The transaction is left open and so
    // undone at disconnect, which means this note does not count in the total at the end.
    EXPECT_EQ(Ask(teacher, key, "BEGIN; SELECT sprout.note_attempt('claim', 'BBBBB');"
                                " SELECT sprout.classroom_code_status('BBBBB')").Rows,
              std::vector<std::string>{"unnoted"});
    ASSERT_EQ(Note(teacher, key, "claim", "BBBBB"), "");
    EXPECT_EQ(status("BBBBB"), "taken");
    EXPECT_NE(found("BBBBB"), "");

    // Asking about a free code takes nothing: a classroom made under it later is not the asker's.
    ASSERT_EQ(Note(teacher, key, "claim", "CCCCC"), "");
    EXPECT_EQ(status("CCCCC"), "free");
    ASSERT_EQ(Set(*_admin, "classrooms/CCCCC", {{"name", Value("The back office's")}}), "");
    EXPECT_EQ(status("CCCCC"), "taken");
    EXPECT_EQ(Ask(teacher, key, "SELECT count(*) FROM sprout.documents WHERE scope = 'classrooms/CCCCC'").Rows,
              std::vector<std::string>{"0"});

    // Making the classroom is what makes it the teacher's: under a noted, well-formed, free code.
    EXPECT_NE(found("DDDDD"), "") << "not noted";
    ASSERT_EQ(Note(teacher, key, "claim", "DDDDD"), "");
    EXPECT_EQ(found("DDDDD"), "");
    EXPECT_EQ(status("DDDDD"), "own");
    ASSERT_EQ(Note(teacher, key, "claim", "dd0ll"), "");
    EXPECT_NE(found("dd0ll"), "") << "not a code the app draws";

    // A teacher making a classroom under another's code is told it exists, so that another code is
    // drawn, without seeing the other classroom.
    auto session = SessionOn(teacher);
    ASSERT_TRUE(session);
    // Create notes the claim itself, so no Note call comes first, and this attempt and the one for
    // EEEEE count towards the hourly total too.
    const std::string taken = Create(*session, "classrooms/AAAAA", {{"name", Value("Mine")}});
    EXPECT_TRUE(DocumentReference::IsAlreadyExists(taken)) << taken;
    EXPECT_FALSE(Read(*session, "classrooms/AAAAA"));
    EXPECT_EQ(Create(*session, "classrooms/EEEEE", {{"name", Value("Mine")}}), "");
    EXPECT_TRUE(Read(*session, "classrooms/EEEEE"));

    // A few dozen codes an hour per account.
    int noted = 0;
    while (noted < 100 && Note(teacher, key, "claim", "F" + std::to_string(noted)).empty())
        ++noted;
    // The six are BBBBB, CCCCC, DDDDD and dd0ll, noted by hand, and AAAAA and EEEEE, noted by the
    // session's two Create calls; the rolled-back note for BBBBB is not among them. So F0 to F23
    // are accepted, 24 in number, and F24 is refused. The bound of 100 ends the loop if no limit
    // applies.
    EXPECT_EQ(noted, 30 - 6); // six were noted above
    EXPECT_NE(Note(teacher, key, "claim", "GGGGG").find("Too many classroom codes"), std::string::npos);
}

TEST_F(AccessRules, ATeacherReachesTheClassroomsTheyMadeAndNobodyReadsPasswords)
{
    const Account ada = SignUp("ada@school.example", "ada's secret");
    const Account grace = SignUp("grace@school.example", "grace's");
    ASSERT_FALSE(ada.Role.empty());
    ASSERT_FALSE(grace.Role.empty());
    EXPECT_EQ(ada.UserId.size(), 28u);
    EXPECT_EQ(SignUp("ada@school.example", "another").Role, "") << "an e-mail key has one account";
    const std::string key = RandomId::Secret(16);
    ASSERT_EQ(Note(_device, key, "sign_up", "eve@school.example"), "");
    Expect(_device, key, {
        {"SELECT * FROM sprout.sign_up('eve@school.example', 'eve@school.example', 'secret')", {},
         "only as a SCRAM-SHA-256 verifier"},
        // A key mails its own address, so that nobody makes the mail job write to another.
        {"SELECT * FROM sprout.sign_up('eve@school.example', 'victim@elsewhere.example', '" + Verifier("x") + "')", {},
         "not the address's own"},
        {"SELECT * FROM sprout.sign_up('mallory@school.example', 'mallory@school.example', '" + Verifier("x") + "')", {},
         "only once the attempt is noted"},
    });
    EXPECT_NE(Ask(_store.ConnectionStringAs(ada.Role, "wrong"), "", "SELECT 1").Error, "");

    const std::string adaServer = _store.ConnectionStringAs(ada.Role, "ada's secret");
    const std::string graceServer = _store.ConnectionStringAs(grace.Role, "grace's");
    {
        auto adaSession = SessionOn(adaServer);
        ASSERT_TRUE(adaSession);
        for (const std::string& path : {std::string("classrooms/CCCCC"), std::string("classrooms/CCCCC/students/cy"),
                                        "teachers/" + ada.UserId})
            EXPECT_EQ(Set(*adaSession, path, {{"name", Value(path)}}), "") << path;
        // Nobody takes over a classroom by making it again.
        EXPECT_NE(Set(*adaSession, "classrooms/AAAAA", {{"name", Value(std::string("mine"))}}), "");
    }
    auto graceSession = SessionOn(graceServer);
    ASSERT_TRUE(graceSession);
    EXPECT_FALSE(Read(*graceSession, "classrooms/CCCCC"));

    Expect(adaServer, key, {{"SELECT path FROM sprout.documents ORDER BY path",
                             {"classrooms/CCCCC", "classrooms/CCCCC/students/cy", "teachers/" + ada.UserId}, ""}});
    // Nothing of another teacher's is reached by any kind of statement, on either table.
    const std::string empty = Stored({});
    // The updates and deletes have no condition, so a single row let through would show as a count
    // above 0. FOR UPDATE is tried because the server applies the update rules to a locking read
    // as well. Inserts cannot be filtered and must raise an error. The tables at the end are
    // closed altogether, whatever the row.
    Expect(graceServer, key, {
        {"SELECT path FROM sprout.documents", {}, ""},
        {"SELECT DISTINCT path FROM sprout.document_fields", {}, ""},
        {"SELECT DISTINCT path FROM sprout.changes", {}, ""},
        {"UPDATE sprout.documents SET data = ''::bytea", {"0"}, ""},
        {"UPDATE sprout.document_fields SET rank = rank", {"0"}, ""},
        {"DELETE FROM sprout.document_fields", {"0"}, ""},
        {"DELETE FROM sprout.documents", {"0"}, ""},
        {"SELECT path FROM sprout.documents FOR UPDATE", {}, ""},
        {"INSERT INTO sprout.documents(path, data) VALUES ('classrooms/CCCCC/students/cy/programmes/programme01', " +
             empty + ")", {}, "row-level security"},
        {"INSERT INTO sprout.document_fields(path, name, rank) VALUES ('classrooms/CCCCC', 'x', 0)", {},
         "row-level security"},
        {"SELECT rolpassword FROM pg_authid", {}, "permission denied"},
        {"SELECT user_id FROM sprout.teachers", {}, "permission denied"},
        {"SELECT token_hash FROM sprout.sessions", {}, "permission denied"},
        {"SELECT code FROM sprout.reset_mail", {}, "permission denied"},
        {"SELECT scope FROM sprout.classroom_owners", {}, "permission denied"},
    });
    // A teacher moves nothing of theirs into another's classroom, and deletes only their own.
    Expect(adaServer, key, {
        {"UPDATE sprout.documents SET path = 'classrooms/AAAAA/students/cy' WHERE path = 'classrooms/CCCCC/students/cy'",
         {}, "does not move documents"},
        {"UPDATE sprout.document_fields SET path = 'classrooms/AAAAA' WHERE path = 'classrooms/CCCCC'", {},
         "row-level security"},
        {"DELETE FROM sprout.documents WHERE path LIKE 'classrooms/AAAAA%'", {"0"}, ""},
        {"DELETE FROM sprout.document_fields WHERE path = 'classrooms/CCCCC/students/cy'", {"1"}, ""},
        {"DELETE FROM sprout.documents WHERE path = 'classrooms/CCCCC/students/cy'", {"1"}, ""},
    });
    // The server masks passwords in pg_roles with asterisks, so asking for those that do not start
    // with one finds nothing. An unknown session token gives no rows rather than an error.
    Expect(_device, key, {
        {"SELECT rolpassword FROM pg_authid", {}, "permission denied"},
        {"SELECT rolname FROM pg_roles WHERE rolpassword NOT LIKE '*%'", {}, ""},
        {"SELECT token_hash FROM sprout.sessions", {}, "permission denied"},
        {"SELECT token_hash FROM sprout.password_resets", {}, "permission denied"},
        {"SELECT code FROM sprout.reset_mail", {}, "permission denied"},
        {"SELECT role_key FROM sprout.server_secret", {}, "permission denied"},
        {"SELECT sprout.new_secret()", {}, "permission denied"},
        {"SELECT * FROM sprout.session_account('0123')", {}, ""},
    });
}

// Each statement works out anew whom a connection carries and what they own: a session carried
// instead, a classroom made meanwhile, a session ended elsewhere count at the connection's next
// statement, a prepared one too.
TEST_F(AccessRules, WhatATeachersConnectionReachesFollowsTheirSessionAndClassroomsAtOnce)
{
    const Account ada = SignUp("ada@school.example", "ada's secret");
    const Account grace = SignUp("grace@school.example", "grace's");
    ASSERT_FALSE(ada.Session.empty());
    ASSERT_FALSE(grace.Session.empty());
    auto adaSession = SessionOn(_store.ConnectionStringAs(ada.Role, "ada's secret"));
    ASSERT_TRUE(adaSession);
    ASSERT_EQ(Set(*adaSession, "classrooms/CCCCC", {{"name", Value("C")}}), "");

    // One connection is kept open for the whole test, unlike in Ask, because a prepared statement
    // and the carried session belong to the connection and end with it.
    PGconn* device = PQconnectdb(_device.c_str());
    ASSERT_EQ(PQstatus(device), CONNECTION_OK);
    auto run = [&](const std::string& sql) {
        PGresult* result = PQexec(device, sql.c_str());
        std::vector<std::string> rows;
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            for (int row = 0; row < PQntuples(result); ++row)
                rows.emplace_back(PQgetvalue(result, row, 0));
        } else if (PQresultStatus(result) != PGRES_COMMAND_OK) {
            ADD_FAILURE() << sql << ": " << PQresultErrorMessage(result);
        }
        PQclear(result);
        return rows;
    };
    // The false makes the setting last for the connection; with true it would end with the
    // statement's own transaction, before the next question is asked.
    auto carry = [&](const std::string& session) { run("SELECT set_config('sprout.session', '" + session + "', false)"); };
    // The two halves list a document once from its own table and once from its index, so a
    // classroom with an indexed name shows up twice, and a row wrongly shown by either table
    // changes the result.
    run("PREPARE listed AS SELECT path FROM sprout.documents UNION ALL SELECT DISTINCT path FROM sprout.document_fields"
        " ORDER BY 1");
    auto listed = [&] {
        // Past the executions after which the server may keep one plan for the statement.
        for (int repeat = 0; repeat < 6; ++repeat)
            run("EXECUTE listed");
        return run("EXECUTE listed");
    };
    const std::vector<std::string> adas = {"classrooms/CCCCC", "classrooms/CCCCC"};
    carry(ada.Session);
    EXPECT_EQ(listed(), adas);
    carry(grace.Session);
    EXPECT_EQ(listed(), std::vector<std::string>{});
    carry(ada.Session);
    EXPECT_EQ(listed(), adas);

    ASSERT_EQ(Set(*adaSession, "classrooms/DDDDD", {{"name", Value("D")}}), "");
    EXPECT_EQ(listed(), (std::vector<std::string>{"classrooms/CCCCC", "classrooms/CCCCC", "classrooms/DDDDD",
                                                  "classrooms/DDDDD"}));

    // Ended from another connection. The token is still set on this one, so the empty result shows
    // that the statement looks the session up again rather than relying on what it found before.
    ASSERT_EQ(Ask(_device, RandomId::Secret(16), "SELECT sprout.end_session('" + ada.Session + "')").Error, "");
    EXPECT_EQ(listed(), std::vector<std::string>{});
    // The helper keeps rows and drops the count of a plain UPDATE, so the update is wrapped in a
    // query that returns its count as a row.
    EXPECT_EQ(run("WITH changed AS (UPDATE sprout.documents SET data = data RETURNING path) SELECT count(*) FROM changed"),
              std::vector<std::string>{"0"});
    PQfinish(device);
}

// A connection reads the scopes it reaches itself, and no condition it adds to the read sees
// another teacher's: here one that tells every value it is shown, cheap enough for the server to
// try it first, on plans the connection steers towards reading whole tables.
TEST_F(AccessRules, AConnectionSeesOnlyItsOwnScopesWhateverItAsksOfThem)
{
    const Account ada = SignUp("ada@school.example", "ada's secret");
    const Account grace = SignUp("grace@school.example", "grace's");
    ASSERT_EQ(_store.RunServerSql("INSERT INTO sprout.classroom_owners VALUES ('classrooms/BBBBB', '" + grace.UserId + "')"), "");

    PGconn* connection = PQconnectdb(_device.c_str());
    ASSERT_EQ(PQstatus(connection), CONNECTION_OK);
    std::string notices;
    // Notices arrive while a statement runs and are not part of its result, so they are gathered
    // here across statements. The lambda captures nothing, as it must to become a C function
    // pointer, and gets the string through the untyped argument. The string has to outlive the
    // connection's use of it.
    PQsetNoticeProcessor(
        connection, [](void* into, const char* notice) { *static_cast<std::string*>(into) += notice; }, &notices);
    auto run = [&](const std::string& sql) {
        PGresult* result = PQexec(connection, sql.c_str());
        Answer answer;
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            for (int row = 0; row < PQntuples(result); ++row)
                answer.Rows.emplace_back(PQgetvalue(result, row, 0));
        } else if (PQresultStatus(result) != PGRES_COMMAND_OK) {
            answer.Error = PQresultErrorMessage(result);
        }
        PQclear(result);
        return answer;
    };
    ASSERT_EQ(run("SELECT set_config('sprout.session', '" + ada.Session + "', false)").Error, "");
    ASSERT_EQ(run("SET enable_indexscan = off; SET enable_bitmapscan = off").Error, "");
    // The condition returns true for whatever it is given, so it filters nothing out; its notice
    // is what counts, as it records each value it was shown. Made in the connection's temporary
    // schema, it goes away when the connection closes.
    ASSERT_EQ(run("CREATE FUNCTION pg_temp.told(value text) RETURNS boolean LANGUAGE plpgsql STABLE COST 0.0001"
                  " AS $$ BEGIN RAISE NOTICE 'told %', value; RETURN true; END $$")
                  .Error,
              "");
    for (const char* view : {"connection_owned_scopes", "connection_reachable_scopes"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(run(std::string("SELECT scope FROM sprout.") + view + " WHERE pg_temp.told(scope)").Rows,
                  std::vector<std::string>{"teachers/" + ada.UserId});
    }
    EXPECT_EQ(run("SELECT scope FROM sprout.connection_joined_scopes WHERE pg_temp.told(scope)").Rows,
              std::vector<std::string>{});
    // A foreign row that reached the condition and was dropped afterwards would be missing from
    // the rows above yet present here, so the notices are the stricter check.
    EXPECT_EQ(notices.find("BBBBB"), std::string::npos) << notices;
    EXPECT_EQ(notices.find(grace.UserId), std::string::npos) << notices;
    EXPECT_NE(run("SELECT user_id FROM sprout.connection_teacher").Error.find("permission denied"), std::string::npos);
    PQfinish(connection);
}

TEST_F(AccessRules, ADeletedAccountsClassroomsBelongToNobody)
{
    const Account ada = SignUp("ada@school.example", "ada's secret");
    const std::string server = _store.ConnectionStringAs(ada.Role, "ada's secret");
    {
        auto session = SessionOn(server);
        ASSERT_TRUE(session);
        ASSERT_EQ(Create(*session, "classrooms/CCCCC", {{"teacher_id", Value(ada.UserId)}}), "");
    }
    ASSERT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.classroom_owners"), "1");
    ASSERT_EQ(Ask(_device, RandomId::Secret(16), "SELECT sprout.delete_account('" + ada.Session + "')").Rows,
              std::vector<std::string>{"t"});
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.classroom_owners"), "0");

    // Whoever signs up with the address again is a new account, with a new user id.
    const Account again = SignUp("ada@school.example", "ada's secret");
    ASSERT_FALSE(again.Role.empty());
    // Ownership is tied to the user id, so a new id is what keeps the old classroom from coming
    // back with the address. The login does come back: the connection string built for the first
    // account opens a session for the second.
    EXPECT_NE(again.UserId, ada.UserId);
    auto session = SessionOn(server);
    ASSERT_TRUE(session);
    EXPECT_FALSE(Read(*session, "classrooms/CCCCC"));
    EXPECT_NE(Set(*session, "classrooms/CCCCC", {{"teacher_id", Value(again.UserId)}}), "");
}

TEST_F(AccessRules, ResetsAndSignUpsAreLimitedPerAddressAndKey)
{
    ASSERT_FALSE(SignUp("ada@school.example", "ada's secret").Role.empty());
    const std::string key = RandomId::Secret(16);
    // Each request needs its own note, so both steps are done together. If the note is refused the
    // request is not sent, and the note's error stands for both.
    auto request = [&] {
        const std::string noted = Note(_device, key, "reset", "ada@school.example");
        return noted.empty() ? Ask(_device, key, "SELECT sprout.request_password_reset('ada@school.example')").Error : noted;
    };
    for (int asked = 0; asked < 3; ++asked)
        EXPECT_EQ(request(), "");
    EXPECT_NE(request().find("Too many password resets"), std::string::npos);
    EXPECT_EQ(_store.QueryServer("SELECT count(*) FROM sprout.reset_mail"), "3");
    // One note serves one request: a request repeated on it is refused.
    ASSERT_EQ(Note(_device, key, "reset", "grace@school.example"), "");
    // Grace's address has no account in this test, and the answer is the same as for Ada's, so it
    // does not tell whether there is one. The key that was just refused for Ada is accepted for
    // Grace, so the limit of three belongs to the address asked about.
    EXPECT_EQ(Ask(_device, key, "SELECT sprout.request_password_reset('grace@school.example')").Error, "");
    EXPECT_NE(Ask(_device, key, "SELECT sprout.request_password_reset('grace@school.example')").Error, "");

    // Sign-ups from one address: a few dozen an hour.
    int noted = 0;
    while (noted < 100 && Note(_device, key, "sign_up", std::to_string(noted) + "@school.example").empty())
        ++noted;
    // The limit is 20 and Ada's sign-up took one under another key, so the addresses starting with
    // 0 to 18 are accepted, 19 in number, and the next is refused.
    EXPECT_EQ(noted, 20 - 1); // Ada's was noted above
}

TEST_F(AccessRules, NoClientHoldsTheWritersByTakingALock)
{
    // The lock key the change log once used, held by a device for as long as it likes.
    PGconn* holder = PQconnectdb(_device.c_str());
    ASSERT_EQ(PQstatus(holder), CONNECTION_OK);
    PGresult* held = PQexec(holder, "SELECT pg_advisory_lock(1936748661), pg_advisory_lock(1936748662, 0)");
    ASSERT_EQ(PQresultStatus(held), PGRES_TUPLES_OK);
    PQclear(held);
    // The time limit is set in the same text as the update. An update that had to wait for a lock
    // would then end in an error with no rows, and the comparison would fail instead of the test
    // hanging.
    EXPECT_EQ(Ask(_store.ConnectionString(), "", "SET statement_timeout = '5s';"
                                                 " UPDATE sprout.documents SET data = data WHERE path = 'teachers/t1'")
                  .Rows,
              std::vector<std::string>{"1"});
    PQfinish(holder);

    // Every connection ends a statement, a lock wait or an idle transaction after a while: the
    // database's own, and Sprout's.
    Expect(_device, "", {{"SELECT current_setting('idle_in_transaction_session_timeout')", {"1min"}, ""},
                         {"SELECT current_setting('statement_timeout')", {"1min"}, ""}});
    PostgresConnection::Failure failure;
    // The lock timeout comes with the application's own way of opening a connection, so it is read
    // on one opened that way. The server writes durations in their largest whole unit, hence
    // "1min" above for 60 seconds.
    auto connection = PostgresConnection::Open(_device, failure, RandomId::Secret(16));
    ASSERT_TRUE(connection) << failure.Message;
    auto lockTimeout = connection->Run("SELECT current_setting('lock_timeout')", {}, false);
    ASSERT_TRUE(lockTimeout.Ok()) << lockTimeout.Error();
    EXPECT_EQ(lockTimeout.Result().Bytes(0, 0), "20s");
}

// A teacher's device as the application opens it: the accounts and the documents of one store on
// the devices' role, the documents reached as whoever is signed in.
class SignedInTeachers : public AccessRules {
protected:
    // Callbacks still queued for the main thread run here, before the base class destroys the
    // store they may refer to.
    ~SignedInTeachers() override { CloudTest::DrainFrames(); }

    CloudStore Device(const std::string& name)
    {
        AuthSettings settings;
        // The folder keeps the sign-in, and it depends on the name alone: opening a device twice
        // under one name in a test acts as a restart, and different names act as different
        // devices.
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
        // A hidden document counts as absent, so false means out of reach or not there. An error
        // is not taken for that: it fails the test, so that a broken connection does not pass as a
        // refusal.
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
    // The kept session is restored after Device returns, so the user is waited for before the
    // reads; without a signed-in user they would find nothing.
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
    // Ends the database's other connections but spares the one running the statement, which would
    // otherwise cut itself off before answering.
    ASSERT_EQ(_store.RunServerSql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                  " WHERE datname = current_database() AND pid <> pg_backend_pid()"),
              "");
    // Sixteen again means that no read failed on a lost connection and that none ran before the
    // session was carried anew, which would have found the document missing.
    EXPECT_EQ(readsAll(), 16);
}

} // namespace
