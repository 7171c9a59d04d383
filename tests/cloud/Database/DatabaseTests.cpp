#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "tests/support/DatabaseFixture.h"

using namespace Cloud;
using CloudTest::DatabaseFixture;

namespace {

std::vector<std::string> Ids(const QuerySnapshot& snapshot)
{
    std::vector<std::string> ids;
    for (const DocumentSnapshot& document : snapshot.Documents())
        ids.push_back(document.Id());
    return ids;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::vector<std::string>& statements)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "test-raw");
        other.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(other.open());
        for (const std::string& statement : statements) {
            QSqlQuery query(other);
            ASSERT_TRUE(query.exec(QString::fromStdString(statement))) << statement;
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("test-raw");
}

} // namespace

class DocumentOperations : public DatabaseFixture {
protected:
    DocumentReference Teacher(const std::string& id) const { return database->Collection("teachers").Document(id); }
};

TEST_F(DocumentOperations, SetThenGetGivesTheFieldsAndAMissingDocumentDoesNotExist)
{
    const Map fields{{"name", "Ada"}, {"is_first_time", true}, {"creation_date", Timestamp::FromMicroseconds(42)}};
    Await(Teacher("t1").Set(fields));
    DocumentSnapshot read = Await(Teacher("t1").Get());
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Id(), "t1");
    EXPECT_EQ(read.Reference().Path(), "teachers/t1");
    EXPECT_EQ(read.Fields(), fields);
    ASSERT_NE(read.Get("name"), nullptr);
    EXPECT_EQ(*read.Get("name")->AsString(), "Ada");
    EXPECT_EQ(read.Get("absent"), nullptr);

    DocumentSnapshot missing = Await(Teacher("nobody").Get());
    EXPECT_FALSE(missing.Exists());
    EXPECT_TRUE(missing.Fields().empty());
    EXPECT_EQ(missing.Id(), "nobody");
}

TEST_F(DocumentOperations, SetReplacesTheWholeDocument)
{
    Await(Teacher("t1").Set({{"a", 1}, {"b", 2}}));
    Await(Teacher("t1").Set({{"c", 3}}));
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"c", 3}}));
}

TEST_F(DocumentOperations, CreateFailsWhenTheDocumentExistsAndKeepsIt)
{
    Await(Teacher("t1").Create({{"owner", "first"}}));
    const std::string error = AwaitFault(Teacher("t1").Create({{"owner", "second"}}));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"owner", "first"}}));
}

TEST_F(DocumentOperations, UpdateSetsOrRemovesOneFieldAndFailsOnAMissingDocument)
{
    Await(Teacher("t1").Set({{"name", "Ada"}, {"points", 1}}));
    Await(Teacher("t1").Update("points", 5));
    Await(Teacher("t1").Update("classroomsIDs", Array{"ABCDE", "FGHJK"}));
    Await(Teacher("t1").DeleteField("name"));
    Await(Teacher("t1").Update("never_there", Value::FieldDelete()));
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"points", 5}, {"classroomsIDs", Array{"ABCDE", "FGHJK"}}}));

    const std::string error = AwaitFault(Teacher("ghost").Update("points", 1));
    EXPECT_NE(error.find("No document to update"), std::string::npos) << error;
    EXPECT_FALSE(Await(Teacher("ghost").Get()).Exists());
}

TEST_F(DocumentOperations, DeleteRemovesTheDocumentOnlyAndAMissingOneIsFine)
{
    auto classroom = database->Collection("classrooms").Document("ABCDE");
    Await(classroom.Set({{"name", "CE1"}}));
    Await(classroom.Collection("students").Document("s1").Set({{"name", "Zoé"}}));
    Await(classroom.Delete());
    Await(classroom.Delete());
    EXPECT_FALSE(Await(classroom.Get()).Exists());
    // Sub-collections are documents of their own: the caller deletes them explicitly.
    EXPECT_TRUE(Await(classroom.Collection("students").Document("s1").Get()).Exists());
}

TEST_F(DocumentOperations, GeneratedIdsAreKnownBeforeTheWriteAndUnique)
{
    auto students = database->Collection("classrooms").Document("ABCDE").Collection("students");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        DocumentReference fresh = students.Document();
        EXPECT_EQ(fresh.Id().size(), 20u);
        EXPECT_EQ(fresh.Id().find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos);
        ids.insert(fresh.Id());
        if (i == 0) {
            Await(fresh.Set({{"id", fresh.Id()}}));
            EXPECT_EQ(*Await(students.Document(fresh.Id()).Get()).Get("id")->AsString(), fresh.Id());
        }
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(DocumentOperations, ReferencesKnowTheirPlaceInTheTree)
{
    auto modules = database->Collection("classrooms").Document("ABCDE").Collection("students").Document("s1")
                       .Collection("programmes").Document("programme01").Collection("themes").Document("theme01")
                       .Collection("modules");
    EXPECT_EQ(modules.Path(), "classrooms/ABCDE/students/s1/programmes/programme01/themes/theme01/modules");
    EXPECT_EQ(modules.Id(), "modules");
    ASSERT_TRUE(modules.Parent().has_value());
    EXPECT_EQ(modules.Parent()->Id(), "theme01");
    EXPECT_EQ(modules.Parent()->Parent().Path(), "classrooms/ABCDE/students/s1/programmes/programme01/themes");
    EXPECT_FALSE(database->Collection("classrooms").Parent().has_value());
    EXPECT_EQ(modules.Document("module01"), modules.Document("module01"));
}

class CollectionReads : public DatabaseFixture {
protected:
    CollectionReads()
    {
        auto students = Students();
        std::vector<Task<>> writes;
        writes.push_back(students.Document("c").Set({{"name", "Bea"}, {"points", 3}}));
        writes.push_back(students.Document("a").Set({{"name", "Zoé"}, {"points", 3.0}}));
        writes.push_back(students.Document("b").Set({{"name", "Bea"}, {"points", 10}}));
        writes.push_back(students.Document("d").Set({{"points", Value()}}));
        writes.push_back(students.Document("e").Set({{"name", "Aline"}, {"points", "3"}}));
        // Not part of the collection: another classroom's student and a document below one.
        writes.push_back(
            database->Collection("classrooms").Document("OTHER").Collection("students").Document("x").Set({{"name", "Bea"}}));
        writes.push_back(students.Document("a").Collection("programmes").Document("p").Set({{"id", "p"}}));
        for (auto& write : writes)
            Await(write);
    }
    CollectionReference Students() const
    {
        return database->Collection("classrooms").Document("ABCDE").Collection("students");
    }
};

TEST_F(CollectionReads, ACollectionComesByIdWithItsOwnDocumentsOnly)
{
    QuerySnapshot all = Await(Students().Get());
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(all.Documents()[0].Reference().Path(), "classrooms/ABCDE/students/a");
    EXPECT_TRUE(Await(database->Collection("nothing").Get()).Empty());
}

TEST_F(CollectionReads, QueriesFilterOnEqualityAndOrderByOneField)
{
    struct Case {
        const char* name;
        Query query;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"equal text", Students().WhereEqualTo("name", "Bea"), {"b", "c"}},
        // Integers and doubles that are equal match each other; text "3" does not.
        {"equal number", Students().WhereEqualTo("points", 3), {"a", "c"}},
        {"equal null", Students().WhereEqualTo("points", Value()), {"d"}},
        {"no match", Students().WhereEqualTo("name", "Nobody"), {}},
        // Without the field first, then by value, ties by id.
        {"ordered", Students().OrderBy("name"), {"d", "e", "b", "c", "a"}},
        {"descending", Students().OrderBy("name", SortDirection::Descending), {"a", "c", "b", "e", "d"}},
        // Types order null, numbers, text.
        {"mixed types", Students().OrderBy("points"), {"d", "a", "c", "b", "e"}},
        {"both", Students().WhereEqualTo("points", 3).OrderBy("name"), {"c", "a"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Ids(Await(item.query.Get())), item.ids);
    }
}

TEST_F(DatabaseFixture, BadInputFailsItsTaskClearlyAndLosesNothing)
{
    auto classrooms = database->Collection("classrooms");
    Await(classrooms.Document("ABCDE").Set({{"name", "CE1"}}));

    struct Case {
        const char* name;
        Task<> task;
        const char* words;
    };
    Case cases[] = {
        {"empty collection", database->Collection("").Document("x").Set({{"a", 1}}), "may not be empty"},
        {"slash in collection", database->Collection("classrooms/ABCDE").Document("x").Set({{"a", 1}}), "'/'"},
        {"empty document", classrooms.Document("").Set({{"a", 1}}), "may not be empty"},
        {"slash in document", classrooms.Document("ABCDE/students").Set({{"a", 1}}), "'/'"},
        {"slash below", classrooms.Document("ABCDE").Collection("a/b").Document("c").Set({{"a", 1}}), "'/'"},
        {"bad parent", classrooms.Document("").Collection("students").Document("s").Delete(), "may not be empty"},
        {"delete marker in set", classrooms.Document("ABCDE").Set({{"name", Value::FieldDelete()}}), "field-delete"},
        {"delete marker in array", classrooms.Document("ABCDE").Update("list", Array{Value::FieldDelete()}),
         "field-delete"},
        {"empty field", classrooms.Document("ABCDE").Update("", 1), "field name"},
        {"empty key", classrooms.Document("ABCDE").Set({{"", 1}}), "field name"},
        {"unowned reference", DocumentReference().Set({{"a", 1}}), "no database"},
    };
    for (Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::string error = AwaitFault(item.task);
        EXPECT_NE(error.find(item.words), std::string::npos) << error;
    }
    const char* const queryCases[] = {"two filters", "empty order", "unowned"};
    const Query queries[] = {classrooms.WhereEqualTo("a", 1).WhereEqualTo("b", 2), classrooms.OrderBy(""),
                             CollectionReference()};
    for (std::size_t i = 0; i < std::size(queries); ++i) {
        SCOPED_TRACE(queryCases[i]);
        EXPECT_FALSE(AwaitFault(queries[i].Get()).empty());
    }
    EXPECT_EQ(Ids(Await(classrooms.Get())), (std::vector<std::string>{"ABCDE"}));
    EXPECT_EQ(Await(classrooms.Document("ABCDE").Get()).Fields(), (Map{{"name", "CE1"}}));
}

TEST_F(DatabaseFixture, WritesApplyInTheOrderIssuedAndReadsSeeEarlierWrites)
{
    auto module = database->Collection("modules").Document("m");
    std::vector<int> completed;
    Task<DocumentSnapshot> before = module.Get(); // issued before any write: sees none of them
    Task<> last = module.Set({{"progression", 0}});
    for (int step = 1; step <= 100; ++step) {
        last = module.Update("progression", step);
        last.ContinueWith([&completed, step](const Task<>&) { completed.push_back(step); });
    }
    module.Update("answers", Array{"yes"});
    module.DeleteField("answers");
    Task<DocumentSnapshot> read = module.Get(); // issued after the writes, without waiting for them
    EXPECT_EQ(Await(read).Fields(), (Map{{"progression", 100}}));
    EXPECT_FALSE(Await(before).Exists());
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return completed.size() == 100; }));
    EXPECT_TRUE(std::is_sorted(completed.begin(), completed.end()));

    module.Delete();
    module.Create({{"progression", -1}});
    EXPECT_EQ(Await(module.Get()).Fields(), (Map{{"progression", -1}}));
}

TEST_F(DatabaseFixture, OperationsContinueOnTheMainThreadNeverInsideTheCall)
{
    auto document = database->Collection("c").Document("d");
    bool ran = false;
    std::thread::id thread;
    document.Set({{"a", 1}}).ContinueWith([&](const Task<>&) {
        ran = true;
        thread = std::this_thread::get_id();
    });
    // Even once the worker has finished, nothing runs until the main thread drains.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return ran; }));
    EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(DatabaseFixture, ReferencesThatOutliveTheClientFail)
{
    auto document = database->Collection("c").Document("d");
    Task<> pending = document.Set({{"a", 1}});
    database.reset(); // finishes what was issued
    EXPECT_TRUE(CloudTest::WaitFor(pending));
    EXPECT_TRUE(pending.IsCompleted());
    EXPECT_NE(AwaitFault(document.Get()).find("closed"), std::string::npos);

    Database reopened(Backend());
    EXPECT_TRUE(Await(reopened.Collection("c").Document("d").Get()).Exists());
}

TEST(SqliteStore, ClientsOpeningANewFileAtTheSameMomentAllWork)
{
    for (int round = 0; round < 5; ++round) {
        CloudTest::TemporaryFolder folder;
        std::vector<std::unique_ptr<Database>> clients;
        std::vector<Task<>> writes;
        for (int i = 0; i < 4; ++i) {
            clients.push_back(std::make_unique<Database>(std::make_shared<SqliteBackend>(SqliteSettings{folder.File("new.db")})));
            writes.push_back(clients.back()->Collection("c").Document(std::to_string(i)).Set({{"n", i}}));
        }
        for (const Task<>& write : writes) {
            ASSERT_TRUE(CloudTest::WaitFor(write));
            EXPECT_TRUE(write.IsCompleted()) << write.Error();
        }
    }
}

TEST_F(DatabaseFixture, TheDependencyCheckAnswersAvailableForAFreshStore)
{
    EXPECT_EQ(Await(database->CheckDependencies()), DependencyStatus::Available);
}

class DamagedStores : public DatabaseFixture {};

TEST_F(DamagedStores, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    const std::string path = folder.File("garbage.db");
    const std::string garbage(8192, 'x');
    std::ofstream(path, std::ios::binary) << garbage;
    Database damaged(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    EXPECT_EQ(Await(damaged.CheckDependencies()), DependencyStatus::UnavailableInvalid);
    EXPECT_NE(AwaitFault(damaged.Collection("c").Document("d").Get()).find("not a usable database"), std::string::npos);
    EXPECT_FALSE(AwaitFault(damaged.Collection("c").Document("d").Set({{"a", 1}})).empty());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(DamagedStores, AnotherProgramsDatabaseIsRefusedUntouched)
{
    const std::string path = folder.File("foreign.db");
    RunSql(path, {"CREATE TABLE recipes(name TEXT)", "INSERT INTO recipes VALUES('soup')"});
    Database foreign(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    EXPECT_EQ(Await(foreign.CheckDependencies()), DependencyStatus::UnavailableInvalid);
    EXPECT_NE(AwaitFault(foreign.Collection("c").Get()).find("not a Sprout database"), std::string::npos);
    EXPECT_NE(AwaitFault(foreign.Collection("c").Document("d").Set({{"a", 1}})).find("not a Sprout database"),
              std::string::npos);
    RunSql(path, {"DELETE FROM recipes WHERE name = 'soup'"}); // the table is still there, as it was
}

TEST_F(DamagedStores, ADamagedDocumentFailsItsReadsOnly)
{
    auto students = database->Collection("students");
    Await(students.Document("good").Set({{"name", "Ada"}}));
    Await(students.Document("bad").Set({{"name", "Bob"}}));
    RunSql(DatabasePath(), {"UPDATE documents SET data = x'FFFF' WHERE path = 'students/bad'"});

    EXPECT_NE(AwaitFault(students.Document("bad").Get()).find("damaged"), std::string::npos);
    EXPECT_NE(AwaitFault(students.Get()).find("students/bad"), std::string::npos);
    EXPECT_NE(AwaitFault(students.Document("bad").Update("name", "Bo")).find("damaged"), std::string::npos);
    EXPECT_EQ(Await(students.Document("good").Get()).Fields(), (Map{{"name", "Ada"}}));
    // Replacing the whole document repairs it.
    Await(students.Document("bad").Set({{"name", "Bob"}}));
    EXPECT_EQ(Await(students.Get()).Size(), 2u);
}
