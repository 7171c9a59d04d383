/*
 * Checks that listeners on documents and queries report the right snapshots when the same or
 * another client writes. Most tests follow one pattern: register a listener, drain frames until
 * its first snapshot arrives, write, then drain again and compare what was recorded. Callbacks
 * append to local vectors while the test drains, so a snapshot's index shows which step caused it,
 * and steps wait for each other wherever merged changes would blur that. Further tests cover
 * failing reads, a main thread that does not drain, wake-ups without polling, and the connections
 * and notifications of a Postgres server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <libpq-fe.h>

#include "cloud/Database/FaultInjectingBackend.h"
#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "tests/support/DatabaseFixture.h"

using namespace Cloud;
using CloudTest::DatabaseFixture;
using CloudTest::DrainFrames;
using CloudTest::DrainUntil;

namespace {

// One reported change in a form that can be compared whole. The defaulted equality covers type, id
// and fields, so comparing two vectors of these also checks the order of the changes.
struct SeenChange {
    DocumentChangeType type;
    std::string id;
    Map fields;
    bool operator==(const SeenChange&) const = default;
};

// Everything a query listener reported, snapshot by snapshot.
struct QueryLog {
    // Grows in step with documentIds, one entry per callback: the same index in both gives the
    // changes of a snapshot and the full result after them.
    std::vector<std::vector<SeenChange>> snapshots;
    std::vector<std::vector<std::string>> documentIds;
    std::vector<std::string> errors;

    // The callbacks hold a pointer to this log, so it must stay in place while the listener is
    // active. The tests declare the log before its registration, which makes it the later of the
    // two to be destroyed.
    ListenerRegistration Listen(const Query& query)
    {
        return query.Listen(
            [this](const QuerySnapshot& snapshot) {
                std::vector<SeenChange> changes;
                for (const DocumentChange& change : snapshot.Changes())
                    changes.push_back({change.Type, change.Document.Id(), change.Document.Fields()});
                snapshots.push_back(std::move(changes));
                std::vector<std::string> ids;
                for (const DocumentSnapshot& document : snapshot.Documents())
                    ids.push_back(document.Id());
                documentIds.push_back(std::move(ids));
            },
            [this](const std::string& error) { errors.push_back(error); });
    }
    // The count is the total since the log was created, not the number of new snapshots, and more
    // than that many also satisfies it.
    bool WaitForSnapshots(std::size_t count)
    {
        return DrainUntil([&] { return snapshots.size() >= count; });
    }
};

// A count read from the file through a connection of its own, as another program would.
int CountRows(const std::string& path, const std::string& sql)
{
    // Stays -1 when the file cannot be opened or the query fails, which no row count can equal, so
    // a caller waiting for a number simply tries again.
    int count = -1;
    {
        // The inner block ends the life of the connection handle and the query before
        // removeDatabase, because Qt requires that nothing still uses a connection when it is
        // removed.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "listener-test-raw");
        raw.setDatabaseName(QString::fromStdString(path));
        if (raw.open()) {
            QSqlQuery query(raw);
            if (query.exec(QString::fromStdString(sql)) && query.next())
                count = query.value(0).toInt();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase("listener-test-raw");
    return count;
}

constexpr auto Added = DocumentChangeType::Added;
constexpr auto Modified = DocumentChangeType::Modified;
constexpr auto Removed = DocumentChangeType::Removed;

} // namespace

class Listeners : public DatabaseFixture {
protected:
    // Takes the client as an argument so that one path can be watched through one client and
    // written through another.
    CollectionReference Modules(Database& client) const
    {
        return client.Collection("classrooms").Document("ABCDE").Collection("students").Document("s1")
            .Collection("modules");
    }
};
INSTANTIATE_STORE_TESTS(Listeners);

TEST_P(Listeners, ADocumentListenerFollowsItsDocumentAndIgnoresWritesThatChangeNothing)
{
    auto teacher = database->Collection("teachers").Document("t1");
    // A missing document is recorded as nullopt, which keeps it apart from a document that exists
    // with no fields.
    std::vector<std::optional<Map>> seen;
    ListenerRegistration registration = teacher.Listen([&](const DocumentSnapshot& snapshot) {
        seen.push_back(snapshot.Exists() ? std::optional<Map>(snapshot.Fields()) : std::nullopt);
    });
    // The first snapshot comes although the document does not exist yet; it reports that absence.
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 1; }));
    EXPECT_FALSE(seen[0].has_value());

    // Changes that land together may be reported as one snapshot: wait for each before the next.
    Await(teacher.Set({{"name", "Ada"}}));
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], (Map{{"name", "Ada"}}));

    // If one of these three writes got a snapshot of its own, seen[2] below would still hold "Ada"
    // instead of "Ada Lovelace".
    teacher.Set({{"name", "Ada"}}); // the same content: nothing to report
    teacher.Update("name", "Ada");  // nor here
    teacher.DeleteField("email");   // nor here
    teacher.Update("name", "Ada Lovelace");
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen[2], (Map{{"name", "Ada Lovelace"}}));

    teacher.Delete();
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 4; }));
    EXPECT_FALSE(seen[3].has_value());
    // Further frames give a surplus snapshot the chance to show up before the count is checked.
    // The deletion itself does not end the registration.
    CloudTest::DrainFrames(20);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(registration.IsActive());
}

TEST_P(Listeners, AnotherClientOnTheSameFileSeesAdditionsModificationsAndRemovals)
{
    Database teacherDevice(Backend());
    Database studentDevice(Backend());
    QueryLog log;
    ListenerRegistration registration = log.Listen(Modules(teacherDevice));
    ASSERT_TRUE(log.WaitForSnapshots(1));
    EXPECT_TRUE(log.snapshots[0].empty());

    auto modules = Modules(studentDevice);
    modules.Document("module01").Set({{"progression", 0}});
    ASSERT_TRUE(log.WaitForSnapshots(2));
    EXPECT_EQ(log.snapshots[1], (std::vector<SeenChange>{{Added, "module01", {{"progression", 0}}}}));

    modules.Document("module01").Update("progression", 0); // changes nothing
    modules.Document("module02").Set({{"progression", 0}});
    ASSERT_TRUE(log.WaitForSnapshots(3));
    // The write that changed nothing was not reported on its own.
    EXPECT_EQ(log.snapshots[2], (std::vector<SeenChange>{{Added, "module02", {{"progression", 0}}}}));

    modules.Document("module01").Update("progression", 3);
    ASSERT_TRUE(log.WaitForSnapshots(4));
    EXPECT_EQ(log.snapshots[3], (std::vector<SeenChange>{{Modified, "module01", {{"progression", 3}}}}));

    modules.Document("module02").Delete();
    ASSERT_TRUE(log.WaitForSnapshots(5));
    // A removal carries the fields the document last had, while the list of ids holds only what
    // remains.
    EXPECT_EQ(log.snapshots[4], (std::vector<SeenChange>{{Removed, "module02", {{"progression", 0}}}}));
    EXPECT_EQ(log.documentIds[4], (std::vector<std::string>{"module01"}));

    // A document below a watched document is not in the watched collection.
    modules.Document("module01").Collection("notes").Document("n").Set({{"text", "hi"}});
    modules.Document("module03").Set({{"progression", 1}});
    ASSERT_TRUE(log.WaitForSnapshots(6));
    EXPECT_EQ(log.snapshots[5], (std::vector<SeenChange>{{Added, "module03", {{"progression", 1}}}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_P(Listeners, AnEqualityQueryReportsDocumentsEnteringAndLeavingIt)
{
    auto classrooms = database->Collection("classrooms");
    // Neither write is awaited, so the first snapshot below also shows that the listener's first
    // read comes after writes this client issued earlier. BBBBB belongs to t2 and must be absent
    // from it.
    classrooms.Document("AAAAA").Set({{"teacher_id", "t1"}, {"name", "CP"}});
    classrooms.Document("BBBBB").Set({{"teacher_id", "t2"}, {"name", "CE1"}});
    QueryLog log;
    ListenerRegistration registration = log.Listen(classrooms.WhereEqualTo("teacher_id", "t1"));
    ASSERT_TRUE(log.WaitForSnapshots(1));
    EXPECT_EQ(log.snapshots[0], (std::vector<SeenChange>{{Added, "AAAAA", {{"teacher_id", "t1"}, {"name", "CP"}}}}));

    // Reported as Added although the document already existed: the type describes its place in the
    // query's result, not in the store.
    classrooms.Document("BBBBB").Update("teacher_id", "t1");
    ASSERT_TRUE(log.WaitForSnapshots(2));
    EXPECT_EQ(log.snapshots[1], (std::vector<SeenChange>{{Added, "BBBBB", {{"teacher_id", "t1"}, {"name", "CE1"}}}}));

    classrooms.Document("AAAAA").Update("teacher_id", "t3");
    ASSERT_TRUE(log.WaitForSnapshots(3));
    // The removed document is shown as it was when it last matched, with teacher_id t1 and not the
    // new t3.
    EXPECT_EQ(log.snapshots[2], (std::vector<SeenChange>{{Removed, "AAAAA", {{"teacher_id", "t1"}, {"name", "CP"}}}}));
    EXPECT_EQ(log.documentIds[2], (std::vector<std::string>{"BBBBB"}));
}

TEST_P(Listeners, ARemovedListenerHearsNothingMore)
{
    Database other(Backend());
    QueryLog removed;
    QueryLog kept;
    ListenerRegistration registration = removed.Listen(Modules(*database));
    // The control: it watches the same collection through the same client, so it shows when a
    // change has arrived there.
    ListenerRegistration keptRegistration = kept.Listen(Modules(*database));
    ASSERT_TRUE(removed.WaitForSnapshots(1) && kept.WaitForSnapshots(1));

    Modules(other).Document("module01").Set({{"progression", 1}});
    registration.Remove(); // before the change reaches this client
    EXPECT_FALSE(registration.IsActive());
    // Once the kept listener has the change, silence from the removed one cannot be put down to a
    // change still on its way.
    ASSERT_TRUE(kept.WaitForSnapshots(2));
    Modules(other).Document("module02").Set({{"progression", 1}});
    ASSERT_TRUE(kept.WaitForSnapshots(3));
    EXPECT_EQ(removed.snapshots.size(), 1u);
}

TEST_P(Listeners, AListenerWhoseReadsFailReportsOnceAndStops)
{
    // Only the listening client goes through the fault layer. The writes below use the fixture's
    // own client and succeed, so what fails is the listener's read.
    auto faults = std::make_shared<FaultInjectingBackend>(Backend());
    Database client(faults);
    QueryLog log;
    ListenerRegistration registration = log.Listen(Modules(client));
    ASSERT_TRUE(log.WaitForSnapshots(1));

    // Armed only after the first snapshot, or the initial read would fail too. Without a count the
    // rule would fail every later read, so a single error shows that the listener stopped instead
    // of trying again.
    faults->Fail(DatabaseOperation::RunQuery, Modules(client).Path(), "The network is down");
    Modules(*database).Document("module01").Set({{"progression", 1}});
    Modules(*database).Document("module02").Set({{"progression", 1}});
    ASSERT_TRUE(DrainUntil([&] { return !log.errors.empty(); }));
    CloudTest::DrainFrames(20);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"The network is down"}));
    EXPECT_FALSE(registration.IsActive());
    EXPECT_EQ(log.snapshots.size(), 1u);

    QueryLog invalid;
    // A collection name containing a slash is refused through the error callback, and the call
    // still returns a registration.
    ListenerRegistration refused = invalid.Listen(client.Collection("a/b"));
    ASSERT_TRUE(DrainUntil([&] { return !invalid.errors.empty(); }));
    EXPECT_NE(invalid.errors[0].find("'/'"), std::string::npos);
}

TEST_P(Listeners, ChangesMadeWhileTheFirstSnapshotIsReadAreNotLost)
{
    Database other(Backend());
    QueryLog log;
    // Many listeners registered at once while another client keeps writing.
    std::vector<ListenerRegistration> registrations;
    // The logged listener is registered first; the twenty after it ignore what they hear and only
    // add registrations that overlap the writes.
    registrations.push_back(log.Listen(Modules(*database)));
    for (int i = 0; i < 20; ++i)
        registrations.push_back(Modules(*database).Document("m").Listen([](const DocumentSnapshot&) {}));
    for (int i = 1; i <= 30; ++i)
        Modules(other).Document("m").Set({{"progression", i}});
    // How many snapshots arrive is left open, since the thirty writes may be merged. What counts
    // is that the last change heard has progression 30. The two emptiness checks guard back(), as
    // the first snapshot may hold no changes.
    ASSERT_TRUE(DrainUntil([&] {
        return !log.documentIds.empty() && !log.snapshots.back().empty() &&
               log.snapshots.back().back().fields == Map{{"progression", 30}};
    }));
}

TEST_P(Listeners, ABusyMainThreadGetsOnlyTheLatestSnapshotWithEveryChangeSinceTheLastItHeard)
{
    Database studentDevice(Backend());
    auto modules = Modules(studentDevice);
    QueryLog log;
    ListenerRegistration registration = log.Listen(Modules(*database));
    ASSERT_TRUE(log.WaitForSnapshots(1));
    // Heard before the burst, so that its deletion later is a change the listener still owes and
    // not a document that came and went unseen.
    modules.Document("module00").Set({{"progression", 0}});
    ASSERT_TRUE(log.WaitForSnapshots(2));

    // The main thread is busy while the other device writes and the listener reads, over and over.
    constexpr int Writes = 100;
    for (int i = 1; i <= Writes; ++i)
        modules.Document("module" + std::to_string(100 + i)).Set({{"progression", i}});
    modules.Document("module00").Delete();
    const std::string watched = Modules(*database).Path();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reads the store directly and sleeps instead of draining, so no callback runs on this thread
    // meanwhile. If the expected count never shows, the loop gives up after five seconds and
    // leaves the verdict to the checks below.
    while (CountRows(DatabasePath(), "SELECT count(*) FROM documents WHERE parent = '" + watched + "'") != Writes &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // many polls of the listener

    // The final result holds the 100 new documents and no longer module00.
    ASSERT_TRUE(DrainUntil([&] { return log.documentIds.back().size() == std::size_t(Writes); }));
    // Two snapshots came before the burst, so at most two more may carry its 101 changes: 100
    // additions and one deletion.
    EXPECT_LE(log.snapshots.size(), 4u) << "a snapshot was queued for every refresh";
    // What was left out is in the next one: every change once, counted from the last snapshot heard.
    std::map<std::string, int> added;
    int removed = 0;
    // Starts at 2 because the first two snapshots were heard before the burst.
    for (std::size_t i = 2; i < log.snapshots.size(); ++i) {
        for (const SeenChange& change : log.snapshots[i]) {
            if (change.type == Added)
                ++added[change.id];
            removed += change.type == Removed && change.id == "module00";
        }
    }
    EXPECT_EQ(added.size(), std::size_t(Writes));
    // A document added in two snapshots would count 2 here, which would mean that changes were
    // measured from a snapshot the callback never received.
    EXPECT_TRUE(std::all_of(added.begin(), added.end(), [](const auto& entry) { return entry.second == 1; }));
    EXPECT_EQ(removed, 1);
}

TEST_P(Listeners, AnOrderedListenerKeepsTheResultOfAFreshReadAsDocumentsMoveEnterAndLeave)
{
    Database studentDevice(Backend());
    // Both references name the same collection: this one is watched and read afresh, the other is
    // written through a second client.
    auto students = database->Collection("classrooms").Document("ABCDE").Collection("students");
    auto written = studentDevice.Collection("classrooms").Document("ABCDE").Collection("students");
    for (const char* id : {"a", "b", "c"})
        Await(students.Document(id).Set({{"group", 1}, {"points", 5}}));
    const Query query = students.WhereEqualTo("group", 1).OrderBy("points", SortDirection::Descending);
    QueryLog log;
    ListenerRegistration registration = log.Listen(query);
    ASSERT_TRUE(log.WaitForSnapshots(1));

    struct Case {
        const char* name;
        std::function<Task<>()> write;
    };
    // Each case builds on the state the previous ones left, so their order matters. With
    // descending points, ties also run from the highest id down. The result starts as c, b, a; c
    // at -1 gives b, a, c; d enters as d, b, a, c; e has no points and goes last. After b leaves
    // and returns and a is deleted, d, b, c, e remain.
    const Case cases[] = {
        {"moves to the front", [&] { return written.Document("c").Update("points", 9); }},
        {"moves to the back", [&] { return written.Document("c").Update("points", -1); }},
        {"ties go by id", [&] { return written.Document("a").Update("points", 5.0); }},
        {"enters in the middle", [&] { return written.Document("d").Set({{"group", 1}, {"points", 5}}); }},
        {"enters without the ordering field, last", [&] { return written.Document("e").Set({{"group", 1}}); }},
        {"leaves the filter", [&] { return written.Document("b").Update("group", 2); }},
        {"comes back", [&] { return written.Document("b").Update("group", 1); }},
        {"changes outside the result", [&] { return written.Document("f").Set({{"group", 3}}); }},
        {"is deleted", [&] { return written.Document("a").Delete(); }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Await(item.write());
        // A fresh read after the awaited write supplies the expected order, so the listener's
        // maintained result is measured against the query itself.
        const QuerySnapshot read = Await(query.Get());
        std::vector<std::string> fresh;
        for (const DocumentSnapshot& document : read.Documents())
            fresh.push_back(document.Id());
        // Compares ids, not the number of snapshots, so a case that leaves the result as it was
        // passes without a new one. EXPECT lets the remaining cases run after a failure.
        EXPECT_TRUE(DrainUntil([&] { return log.documentIds.back() == fresh; }))
            << ::testing::PrintToString(log.documentIds.back()) << " against " << ::testing::PrintToString(fresh);
    }
    EXPECT_EQ(log.documentIds.back(), (std::vector<std::string>{"d", "b", "c", "e"}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DatabaseFixture, AWriteOfAnotherClientWakesAListenerThatNeverLooksByItself)
{
    SqliteSettings settings{DatabasePath()};
    // An hour is far beyond the length of the test, so a change heard here cannot come from the
    // listener's own periodic look.
    settings.ToldPollInterval = std::chrono::hours(1);
    // Each client gets a backend object of its own, so the wake-up has to travel from one backend
    // to the other.
    Database teacherDevice(std::make_shared<SqliteBackend>(settings));
    Database studentDevice(std::make_shared<SqliteBackend>(settings));
    auto module = [](Database& client) { return client.Collection("modules").Document("m1"); };
    std::vector<int> heard;
    ListenerRegistration registration = module(teacherDevice).Listen([&](const DocumentSnapshot& snapshot) {
        // 0 stands for a missing document; the written points start at 1, so the two cannot be
        // confused.
        heard.push_back(snapshot.Exists() ? static_cast<int>(*snapshot.Get("points")->AsInteger()) : 0);
    });
    ASSERT_TRUE(DrainUntil([&] { return heard.size() == 1; }));
    for (int points = 1; points <= 3; ++points) {
        Await(module(studentDevice).Set({{"points", points}}));
        EXPECT_TRUE(DrainUntil([&] { return heard.back() == points; })) << points;
    }
}

// What only a store on a server meets: a device's listeners hear through notifications on the
// connection that reads the change log, which the client shares between all of them.
class ServerListeners : public DatabaseFixture {
protected:
    // A client of a device of the school that hears other clients' changes only when told (its
    // poll interval is far away) and closes spare connections soon.
    std::unique_ptr<Database> DeviceClient()
    {
        PostgresSettings settings{store.DeviceConnectionString()};
        settings.PollInterval = std::chrono::hours(1);
        // Spare connections opened for side-by-side reads must go quickly, or the tests that count
        // connections would wait long for the number to settle.
        settings.SpareConnectionLifetime = std::chrono::milliseconds(50);
        return std::make_unique<Database>(std::make_shared<PostgresBackend>(settings));
    }
    int DeviceConnections() { return store.DeviceConnectionCount(); }
    DocumentReference Student(Database& client) const
    {
        return client.Collection("classrooms").Document("ABCDE").Collection("students").Document("s1");
    }
};
INSTANTIATE_TEST_SUITE_P(Server, ServerListeners, ::testing::Values(CloudTest::StoreKind::Postgres),
                         [](const ::testing::TestParamInfo<CloudTest::StoreKind>& info) {
                             // The printed parameter becomes part of the test's name, where
                             // GoogleTest accepts only letters, digits and underscores.
                             return ::testing::PrintToString(info.param);
                         });

TEST_P(ServerListeners, ADevicesListenersShareOneConnectionAndEachHearsItsChangesUntilRemoved)
{
    Await(database->Collection("classrooms").Document("ABCDE").Set({{"name", "Class"}}));
    Await(Student(*database).Set({{"points", 0}}));
    auto device = DeviceClient();
    std::vector<std::string> classroomNames;
    std::vector<std::int64_t> studentPoints;
    QueryLog students;
    ListenerRegistration classroom = device->Collection("classrooms").Document("ABCDE").Listen([&](const DocumentSnapshot& snapshot) {
        const Value* name = snapshot.Get("name");
        classroomNames.push_back(name && name->AsString() ? *name->AsString() : "");
    });
    ListenerRegistration student = Student(*device).Listen([&](const DocumentSnapshot& snapshot) {
        const Value* points = snapshot.Get("points");
        // -1 marks missing or non-integer points, a value these tests never write.
        studentPoints.push_back(points && points->AsInteger() ? *points->AsInteger() : -1);
    });
    // Watches the collection that holds the student, so a write to that student reaches both this
    // query and the document listener above.
    ListenerRegistration studentsQuery = students.Listen(Student(*device).Parent());
    ASSERT_TRUE(DrainUntil([&] { return classroomNames.size() == 1 && studentPoints.size() == 1; }));
    ASSERT_TRUE(students.WaitForSnapshots(1));
    // The first reads went side by side; once they are over, the device keeps one connection for
    // its reads and writes and one for all its listeners.
    EXPECT_TRUE(DrainUntil([&] { return DeviceConnections() == 2; })) << DeviceConnections();

    Await(Student(*database).Update("points", 1));
    Await(database->Collection("classrooms").Document("ABCDE").Update("name", "Class 2"));
    // One write went to the student and one to the classroom. Exactly two snapshots for each
    // document listener means that neither was called for the other's change.
    ASSERT_TRUE(DrainUntil([&] { return classroomNames.size() == 2 && studentPoints.size() == 2; }));
    ASSERT_TRUE(students.WaitForSnapshots(2));
    EXPECT_EQ(classroomNames.back(), "Class 2");
    EXPECT_EQ(studentPoints.back(), 1);

    // With this listener gone, the query on the same student's collection takes over as proof that
    // the next change reached the device.
    student.Remove();
    Await(Student(*database).Update("points", 2));
    ASSERT_TRUE(students.WaitForSnapshots(3));
    EXPECT_EQ(students.snapshots.back(), (std::vector<SeenChange>{{Modified, "s1", {{"points", 2}}}}));
    DrainFrames();
    EXPECT_EQ(studentPoints.size(), 2u);
    EXPECT_EQ(classroomNames.size(), 2u);
    // Removing one of the three listeners leaves the shared connection open for the other two.
    EXPECT_EQ(DeviceConnections(), 2);
}

TEST_P(ServerListeners, AListenerHearsAgainOnceTheServerEndedItsConnection)
{
    Await(database->Collection("classrooms").Document("ABCDE").Set({{"name", "Class"}}));
    Await(Student(*database).Set({{"points", 0}}));
    auto device = DeviceClient();
    std::vector<std::int64_t> studentPoints;
    ListenerRegistration student = Student(*device).Listen([&](const DocumentSnapshot& snapshot) {
        const Value* points = snapshot.Get("points");
        studentPoints.push_back(points && points->AsInteger() ? *points->AsInteger() : -1);
    });
    ASSERT_TRUE(DrainUntil([&] { return studentPoints.size() == 1; }));

    // The second round ends the connection that replaced the first, so listening has to be
    // restored each time and not just once.
    for (int round = 1; round <= 2; ++round) {
        // The server ends the device's connections, as a restart would; the listening one listens
        // again when it is opened again, so the next change is heard without waiting for a poll.
        ASSERT_EQ(store.RunServerSql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '" +
                                     store.DeviceRole() + "'"),
                  "");
        Await(Student(*database).Update("points", round));
        // Ten seconds leave time to connect again but stay far below the one-hour poll interval,
        // so only a notification or the reconnection can explain a pass.
        EXPECT_TRUE(DrainUntil([&] { return studentPoints.back() == round; }, std::chrono::seconds(10))) << round;
    }
}

TEST_P(ServerListeners, NotificationsNameNoClassroomAndADeviceKnowsTheTagsOfOnlyWhatItReaches)
{
    Await(database->Collection("classrooms").Document("ABCDE").Set({{"name", "Joined"}}));
    Await(database->Collection("classrooms").Document("FGHJK").Set({{"name", "Elsewhere"}}));
    // A device's own connection, as another program on the device could make it.
    const std::string device = store.DeviceConnectionString();
    const char* keywords[] = {"dbname", "options", nullptr};
    const char* values[] = {device.c_str(), "-c sprout.device=a-device-key-of-the-test", nullptr};
    // The final 1 lets libpq expand dbname as a full connection string, and options passes the
    // device setting as the session starts. Both arrays must end with a null pointer.
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    ASSERT_EQ(PQstatus(connection), CONNECTION_OK) << PQerrorMessage(connection);
    // Gives the first column of each row, or nothing for a command without rows. A failure becomes
    // a single "error: ..." entry, so refusals can be checked like results. The message is copied
    // before PQclear, which frees the text it points to.
    auto run = [&](const std::string& sql) {
        PGresult* result = PQexec(connection, sql.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        std::vector<std::string> values;
        for (int row = 0; ok && row < PQntuples(result); ++row)
            values.emplace_back(PQgetvalue(result, row, 0));
        if (!ok)
            values = {"error: " + std::string(PQresultErrorMessage(result))};
        PQclear(result);
        return values;
    };
    run("SELECT sprout.note_attempt('join', 'ABCDE')");
    // The tags below mean something only once the device has joined, so this step is asserted;
    // Postgres writes a true boolean as "t".
    ASSERT_EQ(run("SELECT sprout.join_classroom('ABCDE')"), std::vector<std::string>{"t"});
    const std::vector<std::string> tags = run("SELECT sprout.change_tags()");
    // Two classrooms exist but only ABCDE was joined, so the device is given exactly one tag.
    ASSERT_EQ(tags.size(), 1u);
    // The device may not ask for the tag of a path it names itself; the server refuses the
    // function outright.
    EXPECT_NE(run("SELECT sprout.change_tag('classrooms/FGHJK')").front().find("permission denied"), std::string::npos);

    // Must come before the writes, because Postgres delivers only notifications sent after the
    // session began to listen.
    run("LISTEN sprout_changes");
    // Each write is awaited before the next, which fixes the order of the notifications: FGHJK
    // first, ABCDE second.
    Await(database->Collection("classrooms").Document("FGHJK").Update("name", "Elsewhere 2"));
    Await(database->Collection("classrooms").Document("ABCDE").Collection("students").Document("s1").Set({{"name", "Ada"}}));
    std::vector<std::string> heard;
    EXPECT_TRUE(DrainUntil([&] {
        // PQnotifies only hands out what has already been read, so pending input is taken from the
        // socket on each pass.
        PQconsumeInput(connection);
        while (PGnotify* notification = PQnotifies(connection)) {
            // The payload is copied into a string because the notification is freed right after.
            heard.emplace_back(notification->extra);
            PQfreemem(notification);
        }
        return heard.size() >= 2;
    }));
    PQfinish(connection);
    ASSERT_EQ(heard.size(), 2u);
    // The connection hears of the other classroom's change too, but its tag matches none the
    // device knows, so it cannot tell which classroom changed.
    EXPECT_NE(heard[0], tags[0]) << "another classroom's change";
    EXPECT_EQ(heard[1], tags[0]) << "a change in the joined classroom";
    for (const std::string& tag : heard)
        EXPECT_EQ(tag.find("ABCDE"), std::string::npos) << tag;
}
