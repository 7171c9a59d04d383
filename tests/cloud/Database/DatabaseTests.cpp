/*
 * Exercises the documents, queries, listeners and error reports of the Database client against
 * real stores. The TEST_P suites run once per store kind, except ServerStore, which runs on
 * PostgreSQL alone; the other tests work on SQLite files, several of them prepared or damaged from
 * outside. Operations return a Task at once: Await waits for one and gives its result, AwaitFault
 * expects a failure and gives its message, and DrainUntil runs main-thread callbacks until a
 * condition holds. Many tests issue several operations before awaiting the first, because the
 * order of issue is part of what they check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <libpq-fe.h>

#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "cloud/Database/ValueCodec.h"
#include "tests/support/DatabaseFixture.h"

using namespace Cloud;
using CloudTest::DatabaseFixture;

namespace {

// Keeps the snapshot's own order and does not sort, so comparing with a literal list checks the
// order of a result as well as its members.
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
        // The inner scope ends the connection object and its queries before removeDatabase runs;
        // Qt warns about a connection that is removed while still in use, and its queries stop
        // working. An ASSERT here leaves only this function: the calling test goes on with the
        // failure recorded.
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

// The first value of a statement's first row, read through a connection of its own; -1 without one.
long long Number(const std::string& path, const std::string& statement)
{
    // A file that does not open, a statement that fails and an empty result all leave -1 in place.
    // Callers therefore compare with the exact number they expect, such as 0 for a count, and a
    // failed read cannot pass for it.
    long long number = -1;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "test-number");
        other.setDatabaseName(QString::fromStdString(path));
        if (other.open()) {
            QSqlQuery query(other);
            if (query.exec(QString::fromStdString(statement)) && query.next())
                number = query.value(0).toLongLong();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("test-number");
    return number;
}

// Garbles the header of the last page of rows of a table, as a failing disk or a torn copy would.
// Every connection must be closed, so that the whole store is in the main file.
void GarbleLastPageOf(const std::string& path, const std::string& table)
{
    qlonglong page = 0;
    qlonglong pageSize = 0;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "test-pages");
        raw.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(raw.open());
        // dbstat is SQLite's virtual table with one row for each page of a table or index. A table
        // that fits in one page has only its root, whose path is '/', so the statement finds no
        // row and the assertion stops before anything is damaged.
        QSqlQuery query(raw);
        // The last leaf in the tree's order, below the root: the rows before it read well.
        query.prepare("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' AND path <> '/'"
                      " ORDER BY path DESC LIMIT 1");
        query.addBindValue(QString::fromStdString(table));
        ASSERT_TRUE(query.exec() && query.next()) << "the table " << table << " fits in one page";
        page = query.value(0).toLongLong();
        ASSERT_TRUE(query.exec("PRAGMA page_size") && query.next());
        pageSize = query.value(0).toLongLong();
        // Assigning an empty query releases the statement that still belongs to raw, so that the
        // connection has no user left when it is closed and removed.
        query = QSqlQuery();
        raw.close();
    }
    QSqlDatabase::removeDatabase("test-pages");
    // Page 1 also holds the header of the whole SQLite file. Garbling it would make the file
    // unusable as a database, instead of spoiling some rows of one table.
    ASSERT_GT(page, 1);
    // Opening for both reading and writing keeps the contents; an ofstream's default mode would
    // cut the file to nothing first.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1. With pages of 4096 bytes, page 5 starts at 4 * 4096 = 16384.
    file.seekp((page - 1) * pageSize);
    // The first byte of a b-tree page tells its type, and 0xFF is none of the valid ones, so
    // SQLite reports damage when it loads the page rather than reading wrong rows from it.
    file.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    ASSERT_TRUE(file.good());
}

// A student's id, long enough that the change log spans several pages too.
std::string StudentId(int number)
{
    // Pads to three digits, so that text order equals number order up to 999: 7 ends in 007, 42 in
    // 042 and 199 in 199. The student written last is then also the last by id, which the tests of
    // damaged pages rely on.
    return "student-of-the-class-" + std::string(number < 10 ? "00" : number < 100 ? "0" : "") + std::to_string(number);
}

} // namespace

class DocumentOperations : public DatabaseFixture {
protected:
    // Only names a place: the document need not exist, and nothing is read or written until a
    // method of the reference is called.
    DocumentReference Teacher(const std::string& id) const { return database->Collection("teachers").Document(id); }
};

TEST_P(DocumentOperations, SetThenGetGivesTheFieldsAndAMissingDocumentDoesNotExist)
{
    const Map fields{{"name", "Ada"}, {"is_first_time", true}, {"creation_date", Timestamp::FromMicroseconds(42)}};
    Await(Teacher("t1").Set(fields));
    DocumentSnapshot read = Await(Teacher("t1").Get());
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Id(), "t1");
    EXPECT_EQ(read.Reference().Path(), "teachers/t1");
    EXPECT_EQ(read.Fields(), fields);
    // Get returns a pointer that is null for a field the document lacks. This check has to be an
    // ASSERT because the next line dereferences the pointer.
    ASSERT_NE(read.Get("name"), nullptr);
    EXPECT_EQ(*read.Get("name")->AsString(), "Ada");
    EXPECT_EQ(read.Get("absent"), nullptr);

    // Reading a missing document is a success, not a fault: the snapshot keeps the id that was
    // asked for, has no fields and answers false to Exists.
    DocumentSnapshot missing = Await(Teacher("nobody").Get());
    EXPECT_FALSE(missing.Exists());
    EXPECT_TRUE(missing.Fields().empty());
    EXPECT_EQ(missing.Id(), "nobody");
}

TEST_P(DocumentOperations, SetReplacesTheWholeDocument)
{
    Await(Teacher("t1").Set({{"a", 1}, {"b", 2}}));
    // Set does not merge: a and b are gone afterwards, whereas Update leaves the fields it does
    // not name alone.
    Await(Teacher("t1").Set({{"c", 3}}));
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"c", 3}}));
}

TEST_P(DocumentOperations, CreateFailsWhenTheDocumentExistsAndKeepsIt)
{
    Await(Teacher("t1").Create({{"owner", "first"}}));
    const std::string error = AwaitFault(Teacher("t1").Create({{"owner", "second"}}));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    // The refused Create must not have touched the document. A store that wrote first and
    // complained afterwards would show "second" here.
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"owner", "first"}}));
}

TEST_P(DocumentOperations, UpdateSetsOrRemovesOneFieldAndFailsOnAMissingDocument)
{
    Await(Teacher("t1").Set({{"name", "Ada"}, {"points", 1}}));
    Await(Teacher("t1").Update("points", 5));
    Await(Teacher("t1").Update("classroomsIDs", Array{"ABCDE", "FGHJK"}));
    Await(Teacher("t1").DeleteField("name"));
    // Removing a field that the document never had succeeds and changes nothing. Only a missing
    // document makes an update fail, as below.
    Await(Teacher("t1").Update("never_there", Value::FieldDelete()));
    EXPECT_EQ(Await(Teacher("t1").Get()).Fields(), (Map{{"points", 5}, {"classroomsIDs", Array{"ABCDE", "FGHJK"}}}));

    const std::string error = AwaitFault(Teacher("ghost").Update("points", 1));
    EXPECT_NE(error.find("No document to update"), std::string::npos) << error;
    // The failed update must not leave a new document behind that holds just the updated field.
    EXPECT_FALSE(Await(Teacher("ghost").Get()).Exists());
}

TEST_P(DocumentOperations, AnUpdateOfSeveralFieldsLandsWholeOrNotAtAll)
{
    auto students = database->Collection("classrooms").Document("ABCDE").Collection("students");
    Await(students.Document("s1").Set({{"name", "Ada"}, {"created", false}, {"old", 1}}));
    // One call replaces a value, adds a nested map and removes a field. The name is not mentioned
    // and stays, so the document ends with name, created and choices.
    Await(students.Document("s1").Update(Map{{"created", true}, {"choices", Map{{"hair", 2}}}, {"old", Value::FieldDelete()}}));
    EXPECT_EQ(Await(students.Document("s1").Get()).Fields(),
              (Map{{"name", "Ada"}, {"created", true}, {"choices", Map{{"hair", 2}}}}));
    // Every updated field is found by a query, as after a one-field update.
    EXPECT_EQ(Ids(Await(students.WhereEqualTo("created", true).Get())), std::vector<std::string>{"s1"});

    // One field that cannot be stored refuses the whole update.
    AwaitFault(students.Document("s1").Update(Map{{"created", false}, {"", 1}}));
    // The refused update carried created = false next to the empty field name. Still finding true
    // shows that its valid half was not written either.
    EXPECT_EQ(Await(students.Document("s1").Get()).Fields().at("created"), Value(true));
    const std::string error = AwaitFault(students.Document("ghost").Update(Map{{"created", true}, {"name", "Bo"}}));
    EXPECT_NE(error.find("No document to update"), std::string::npos) << error;
    EXPECT_FALSE(Await(students.Document("ghost").Get()).Exists());
}

TEST_P(DocumentOperations, DeleteRemovesTheDocumentOnlyAndAMissingOneIsFine)
{
    auto classroom = database->Collection("classrooms").Document("ABCDE");
    Await(classroom.Set({{"name", "CE1"}}));
    Await(classroom.Collection("students").Document("s1").Set({{"name", "Zoé"}}));
    Await(classroom.Delete());
    // The second Delete meets a document that is already gone and has to complete like the first.
    Await(classroom.Delete());
    EXPECT_FALSE(Await(classroom.Get()).Exists());
    // Sub-collections are documents of their own: the caller deletes them explicitly.
    EXPECT_TRUE(Await(classroom.Collection("students").Document("s1").Get()).Exists());
}

TEST_P(DocumentOperations, GeneratedIdsAreKnownBeforeTheWriteAndUnique)
{
    auto students = database->Collection("classrooms").Document("ABCDE").Collection("students");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        // Document() without an id makes one up at once, with no task to wait for, so the id can
        // be stored inside the document itself, as the first round does. Twenty characters out of
        // 62 possible ones make a repeat within fifty ids practically impossible, so the set must
        // end with all fifty.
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

TEST_P(DocumentOperations, ReferencesKnowTheirPlaceInTheTree)
{
    // Collections and documents alternate along a path, so a collection's path has an odd number
    // of parts, here nine. Its parent is a document, except at the top level, where there is none:
    // that is why Parent of a collection is optional while Parent of a document is not.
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

// Runs the suite once for each store kind. A TEST_P suite that is never instantiated does not run
// its tests, so each new suite needs a line like this.
INSTANTIATE_STORE_TESTS(DocumentOperations);

// Gives each test the same five students, a to e. Their points are an integer, a double, a null
// and a text, two of them share a name and d has none. The expected lists in the tests follow from
// these rows, so changing a row means working the lists out again.
class CollectionReads : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        // A skip or failure in the base SetUp ends only that function, so it has to be asked about
        // here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto students = Students();
        // The writes are issued out of id order, so a list sorted by id cannot come about merely
        // from the order of writing.
        std::vector<Task<>> writes;
        writes.push_back(students.Document("c").Set({{"name", "Bea"}, {"points", 3}}));
        writes.push_back(students.Document("a").Set({{"name", "Zoé"}, {"points", 3.0}}));
        writes.push_back(students.Document("b").Set({{"name", "Bea"}, {"points", 10}}));
        writes.push_back(students.Document("d").Set({{"points", Value()}}));
        writes.push_back(students.Document("e").Set({{"name", "Aline"}, {"points", "3"}}));
        // Not part of the collection: another classroom's student and a document below one.
        writes.push_back(
            database->Collection("classrooms").Document("OTHER").Collection("students").Document("x").Set({{"name", "Bea"}}));
        // This path also starts with classrooms/ABCDE/students/, so a listing that matched by
        // prefix instead of by direct parent would return it as well.
        writes.push_back(students.Document("a").Collection("programmes").Document("p").Set({{"id", "p"}}));
        for (auto& write : writes)
            Await(write);
    }
    CollectionReference Students() const
    {
        return database->Collection("classrooms").Document("ABCDE").Collection("students");
    }
};

TEST_P(CollectionReads, ACollectionComesByIdWithItsOwnDocumentsOnly)
{
    QuerySnapshot all = Await(Students().Get());
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(all.Documents()[0].Reference().Path(), "classrooms/ABCDE/students/a");
    // A collection that nobody wrote to gives an empty result, not a fault.
    EXPECT_TRUE(Await(database->Collection("nothing").Get()).Empty());
}

TEST_P(CollectionReads, QueriesFilterOnEqualityAndOrderByOneField)
{
    struct Case {
        const char* name;
        Query query;
        std::vector<std::string> ids;
    };
    // Ordered by name, d comes first for want of one, then Aline (e), the two Beas by id (b, c)
    // and Zoé (a). Descending turns the whole list round, ties included, so c then comes before b
    // and d comes last. With points equal to 3 and ordered by name, c (Bea) comes before a (Zoé),
    // although a is first by id.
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
        {"mixed types descending", Students().OrderBy("points", SortDirection::Descending), {"e", "b", "c", "a", "d"}},
        {"both", Students().WhereEqualTo("points", 3).OrderBy("name"), {"c", "a"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Ids(Await(item.query.Get())), item.ids);
    }
}

// A document with more fields than one statement indexes at once is found by each of them, and
// by none that a later write took away.
TEST_P(CollectionReads, EveryFieldOfAManyFieldedDocumentIsFoundByQueries)
{
    auto many = database->Collection("many");
    Map fields;
    // Field fN holds the number N, so the field's number serves as both name and value in the
    // queries below.
    for (int field = 0; field < 40; ++field)
        fields["f" + std::to_string(field)] = Value(std::int64_t{field});
    Await(many.Document("wide").Set(fields));
    // This document has f0 with another value and none of the remaining fields. It must stay out
    // of the filters on wide's values, and it comes first when ordering by f39, which it lacks.
    Await(many.Document("other").Set({{"f0", 1}}));
    // The picks are the first field, the last one and three neighbours in between, where one batch
    // of indexed fields may end and the next begin.
    for (int field : {0, 15, 16, 17, 39}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(Ids(Await(many.WhereEqualTo("f" + std::to_string(field), field).Get())),
                  std::vector<std::string>{"wide"});
    }
    EXPECT_EQ(Ids(Await(many.OrderBy("f39").Get())), (std::vector<std::string>{"other", "wide"}));
    // This Set leaves wide with f0 alone. What the store indexed for f1 to f39 has to go with the
    // fields, or the query on f39 would still find the document.
    Await(many.Document("wide").Set({{"f0", 0}}));
    EXPECT_TRUE(Await(many.WhereEqualTo("f39", 39).Get()).Empty());
    EXPECT_EQ(Ids(Await(many.WhereEqualTo("f0", 0).Get())), std::vector<std::string>{"wide"});
}

// Arrays and maps order by their stored form, which starts with their length.
TEST_P(CollectionReads, ValuesOfEveryTypeOrderByTypeThenValue)
{
    auto values = database->Collection("values");
    // The ids a to m follow the expected ascending order while the table lists them backwards, so
    // the order of writing cannot pass for the right one. Array{2} (j) comes before Array{1, 5}
    // (k) because one element comes before two, whatever they hold. The document z, which lacks v
    // altogether, comes even before the null in a.
    const std::pair<const char*, Value> stored[] = {
        {"m", Map{{"a", 1}}}, {"k", Array{1, 5}}, {"j", Array{2}}, {"i", "b"}, {"h", "B"}, {"g", ""},
        {"f", Timestamp::FromMicroseconds(5)}, {"e", 7}, {"d", -2.5}, {"c", true}, {"b", false}, {"a", Value()},
    };
    std::vector<Task<>> writes;
    for (const auto& [id, value] : stored)
        writes.push_back(values.Document(id).Set({{"v", value}}));
    writes.push_back(values.Document("z").Set({{"other", 1}}));
    for (auto& write : writes)
        Await(write);
    EXPECT_EQ(Ids(Await(values.OrderBy("v").Get())),
              (std::vector<std::string>{"z", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "m"}));
    EXPECT_EQ(Ids(Await(values.OrderBy("v", SortDirection::Descending).Get())),
              (std::vector<std::string>{"m", "k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a", "z"}));
    EXPECT_EQ(Ids(Await(values.WhereEqualTo("v", Array{2}).Get())), (std::vector<std::string>{"j"}));
    EXPECT_EQ(Ids(Await(values.WhereEqualTo("v", false).Get())), (std::vector<std::string>{"b"}));
}

INSTANTIATE_STORE_TESTS(CollectionReads);

class StoreBehaviour : public DatabaseFixture {};
INSTANTIATE_STORE_TESTS(StoreBehaviour);

TEST_P(StoreBehaviour, BadInputFailsItsTaskClearlyAndLosesNothing)
{
    auto classrooms = database->Collection("classrooms");
    Await(classrooms.Document("ABCDE").Set({{"name", "CE1"}}));
    // As deep as a document may hold below a field: one more level than a field's value may have.
    Value deep = 1;
    // Each turn wraps the value in one more array, so deep ends as 1 inside MaxDepth arrays. It is
    // tried both ways, as a field of a Set just below and through Update in the table, and has to
    // be refused by each.
    for (int level = 0; level < ValueCodec::MaxDepth; ++level)
        deep = Array{deep};
    EXPECT_FALSE(AwaitFault(classrooms.Document("deep").Set({{"deep", deep}})).empty());

    struct Case {
        const char* name;
        Task<> task;
        const char* words;
    };
    // Filling the table already issues all its operations. Bad input therefore has to come back as
    // a failed task; an exception thrown by the call would end the test before the first case is
    // looked at.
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
        {"too deep by update", classrooms.Document("ABCDE").Update("deep", deep), "nested too deeply"},
        {"malformed id", classrooms.Document("AB\xFF").Set({{"a", 1}}), "UTF-8"},
        {"overlong id", classrooms.Document("AB\xC0\xAF").Set({{"a", 1}}), "UTF-8"},
        {"malformed collection", database->Collection("class\xED\xA0\x80").Document("x").Set({{"a", 1}}), "UTF-8"},
        {"malformed field", classrooms.Document("ABCDE").Set({{"na\xFFme", 1}}), "UTF-8"},
        {"malformed updated field", classrooms.Document("ABCDE").Update("na\xFEme", 1), "UTF-8"},
        {"malformed text", classrooms.Document("ABCDE").Set({{"name", "C\xC3"}}), "UTF-8"},
        {"malformed key", classrooms.Document("ABCDE").Update("map", Map{{"k\xF8", 1}}), "UTF-8"},
        {"malformed text in a list", classrooms.Document("ABCDE").Update("list", Array{"ok", "\x80"}), "UTF-8"},
        {"unowned reference", DocumentReference().Set({{"a", 1}}), "no database"},
    };
    for (Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::string error = AwaitFault(item.task);
        EXPECT_NE(error.find(item.words), std::string::npos) << error;
    }
    // These names match the queries below by position, so a query added to one list needs its name
    // at the same place in the other.
    const char* const queryCases[] = {"two filters", "empty order", "unowned", "malformed filter field",
                                      "malformed filter text", "malformed order"};
    // A query takes one filter at most. Adding a second one, or an empty or malformed field name,
    // is accepted while the query is built and fails only when Get runs.
    const Query queries[] = {classrooms.WhereEqualTo("a", 1).WhereEqualTo("b", 2), classrooms.OrderBy(""),
                             CollectionReference(),    classrooms.WhereEqualTo("n\xFF", 1),
                             classrooms.WhereEqualTo("name", "\xFF"), classrooms.OrderBy("n\xFF")};
    for (std::size_t i = 0; i < std::size(queries); ++i) {
        SCOPED_TRACE(queryCases[i]);
        EXPECT_FALSE(AwaitFault(queries[i].Get()).empty());
    }
    // After all the refusals the collection still holds its single document with its first name,
    // so no refused write left a new document or a changed field behind.
    EXPECT_EQ(Ids(Await(classrooms.Get())), (std::vector<std::string>{"ABCDE"}));
    EXPECT_EQ(Await(classrooms.Document("ABCDE").Get()).Fields(), (Map{{"name", "CE1"}}));
}

TEST_P(StoreBehaviour, WritesApplyInTheOrderIssuedAndReadsSeeEarlierWrites)
{
    auto module = database->Collection("modules").Document("m");
    std::vector<int> completed;
    Task<DocumentSnapshot> before = module.Get(); // issued before any write: sees none of them
    // The variable is overwritten in each round, and later writes drop their task at once. Letting
    // go of a task does not cancel its write, as the final fields and the hundred completions
    // show.
    Task<> last = module.Set({{"progression", 0}});
    for (int step = 1; step <= 100; ++step) {
        last = module.Update("progression", step);
        // Continuations run on the main thread while it drains, so the vector needs no lock. Each
        // one notes its step, and a sorted list at the end means the writes completed in the order
        // they were issued.
        last.ContinueWith([&completed, step](const Task<>&) { completed.push_back(step); });
    }
    module.Update("answers", Array{"yes"});
    module.DeleteField("answers");
    Task<DocumentSnapshot> read = module.Get(); // issued after the writes, without waiting for them
    EXPECT_EQ(Await(read).Fields(), (Map{{"progression", 100}}));
    EXPECT_FALSE(Await(before).Exists());
    // A finished read does not promise that all the continuations have run too, so their number is
    // waited for before their order is checked.
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return completed.size() == 100; }));
    EXPECT_TRUE(std::is_sorted(completed.begin(), completed.end()));

    // Neither task is awaited. If the Create ran before the Delete, it would be refused because of
    // the old document, the Delete would then remove that one, and the read would find nothing.
    module.Delete();
    module.Create({{"progression", -1}});
    EXPECT_EQ(Await(module.Get()).Fields(), (Map{{"progression", -1}}));
}

TEST_P(StoreBehaviour, WritesIssuedTogetherEachSucceedOrFailOnTheirOwn)
{
    auto students = database->Collection("students");
    Await(students.Document("kept").Set({{"name", "Ada"}}));
    // Issued in one go, so that they wait in a row for the writer: a refused write among them
    // takes nothing of the others with it, and each sees the ones before it.
    struct Case {
        const char* name;
        Task<> write;
        bool succeeds;
    };
    // Later rows build on earlier ones. The document "new" is set and then updated, so it ends
    // with Bob and 3 points; "gone" is set, deleted and created again, so it ends as Dee; "kept"
    // stays Ada because the Create over it is refused. Moving a row changes which writes succeed.
    const Case cases[] = {
        {"new", students.Document("new").Set({{"name", "Bob"}}), true},
        {"create over an existing one", students.Document("kept").Create({{"name", "Eve"}}), false},
        {"update of an absent one", students.Document("absent").Update("name", "Eve"), false},
        {"update of the one just written", students.Document("new").Update("points", 3), true},
        {"create of the one just deleted", students.Document("gone").Set({{"name", "Cy"}}), true},
        {"delete", students.Document("gone").Delete(), true},
        {"create again", students.Document("gone").Create({{"name", "Dee"}}), true},
        {"too large", students.Document("big").Set({{"photo", std::string(ValueCodec::MaxDocumentBytes, 'x')}}), false},
        {"unchanged", students.Document("kept").Set({{"name", "Ada"}}), true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Waits without expecting success, since some of these tasks are meant to fail:
        // IsCompleted is then false and Error holds the reason.
        ASSERT_TRUE(CloudTest::WaitFor(item.write));
        EXPECT_EQ(item.write.IsCompleted(), item.succeeds) << item.write.Error();
    }
    QuerySnapshot all = Await(students.Get());
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"gone", "kept", "new"}));
    EXPECT_EQ(all.Documents()[0].Fields(), (Map{{"name", "Dee"}}));
    EXPECT_EQ(all.Documents()[1].Fields(), (Map{{"name", "Ada"}}));
    EXPECT_EQ(all.Documents()[2].Fields(), (Map{{"name", "Bob"}, {"points", 3}}));
}

TEST_P(StoreBehaviour, OperationsContinueOnTheMainThreadNeverInsideTheCall)
{
    auto document = database->Collection("c").Document("d");
    bool ran = false;
    std::thread::id thread;
    // The continuation writes to locals by reference, so the test has to drain until it has run
    // before those locals go away.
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

TEST_P(StoreBehaviour, ReferencesThatOutliveTheClientFail)
{
    auto document = database->Collection("c").Document("d");
    Task<> pending = document.Set({{"a", 1}});
    database.reset(); // finishes what was issued
    EXPECT_TRUE(CloudTest::WaitFor(pending));
    EXPECT_TRUE(pending.IsCompleted());
    // The reference outlives its client. A call made now gives a task that fails and says the
    // store is closed, while the write issued before the reset was still carried out.
    EXPECT_NE(AwaitFault(document.Get()).find("closed"), std::string::npos);

    // A new client finds the document, so the completion reported above meant that it was really
    // stored.
    Database reopened(Backend());
    EXPECT_TRUE(Await(reopened.Collection("c").Document("d").Get()).Exists());
}

TEST(SqliteStore, ClientsOpeningANewFileAtTheSameMomentAllWork)
{
    // Meeting at the same moment is a matter of timing, so it is tried five times, each in a
    // folder of its own where new.db does not exist yet. The four clients have separate backends
    // and set the file up side by side; one that comes second must not fail its write for it.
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

TEST_P(StoreBehaviour, TheDependencyCheckAnswersAvailableForAFreshStore)
{
    EXPECT_EQ(Await(database->CheckDependencies()).Status, DependencyStatus::Available);
}

class DamagedStores : public DatabaseFixture {};

// A file as the first version of the store wrote it: every top-level field of every document
// also had a row of its own, and the change log numbered itself through a sequence table.
void WriteFirstVersionFile(const std::string& path)
{
    // These statements are a fixed picture of the old layout. They must not follow later changes
    // to the store's tables, or the upgrade would no longer be tested from an old file. The three
    // rows of the change log get the numbers 1 to 3, on which the test's later read of the log
    // depends.
    std::vector<std::string> statements = {
        "PRAGMA journal_mode = WAL",
        "CREATE TABLE documents (path TEXT PRIMARY KEY, parent TEXT NOT NULL, id TEXT NOT NULL, data BLOB NOT NULL)",
        "CREATE INDEX documents_by_parent ON documents(parent, id)",
        "CREATE TABLE document_fields (path TEXT NOT NULL, parent TEXT NOT NULL, name TEXT NOT NULL,"
        " rank INTEGER NOT NULL, value, PRIMARY KEY (path, name)) WITHOUT ROWID",
        "CREATE INDEX document_fields_by_value ON document_fields(parent, name, rank, value)",
        "CREATE TABLE changes (seq INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL)",
        "CREATE TABLE accounts (user_id TEXT PRIMARY KEY, email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE,"
        " password_hash TEXT NOT NULL, created_at INTEGER NOT NULL)",
        "CREATE TABLE sessions (token_hash TEXT PRIMARY KEY,"
        " user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE, created_at INTEGER NOT NULL)",
        "CREATE TABLE password_resets (token_hash TEXT PRIMARY KEY,"
        " user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE, expires_at INTEGER NOT NULL)",
        "INSERT INTO accounts VALUES ('t1', 'Ada@school.example', 'ada@school.example', 'hash', 0)",
        "INSERT INTO changes(path) VALUES ('teachers/t1'), ('classrooms/ABCDE/students/s1'),"
        " ('classrooms/ABCDE/students/s2')",
        "PRAGMA application_id = 1399878260",
        "PRAGMA user_version = 1",
    };
    const std::pair<const char*, Map> documents[] = {
        {"teachers/t1", {{"id", "t1"}, {"is_first_time", false}}},
        {"classrooms/ABCDE/students/s1", {{"name", "Zoé"}, {"points", 3}}},
        {"classrooms/ABCDE/students/s2", {{"name", "Ada"}, {"points", 10}}},
    };
    for (const auto& [documentPath, fields] : documents) {
        const std::string documentPathText = documentPath;
        // Splits at the last slash: classrooms/ABCDE/students/s1 gives the parent
        // classrooms/ABCDE/students and the id s1. The + 1 below skips the slash itself.
        const std::string parent = documentPathText.substr(0, documentPathText.rfind('/'));
        std::string hex;
        // SQLite writes a blob as x'...' with two hex digits for each byte: 0xA7 gives A from its
        // upper four bits and 7 from its lower four. The byte has to be unsigned, since a negative
        // one would index before the start of the digits.
        for (unsigned char byte : ValueCodec::Encode(fields)) {
            const char* digits = "0123456789ABCDEF";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        statements.push_back("INSERT INTO documents VALUES ('" + documentPathText + "', '" + parent + "', '" +
                             documentPathText.substr(parent.size() + 1) + "', x'" + hex + "')");
        // Each row gets rank 0 and NULL instead of the field's real value. Answers taken from
        // these rows would tie when ordered by name and come as s1, s2, whereas the test expects
        // s2 (Ada) before s1 (Zoé).
        for (const auto& [name, value] : fields)
            statements.push_back("INSERT INTO document_fields VALUES ('" + documentPathText + "', '" + parent + "', '" +
                                 name + "', 0, NULL)");
    }
    RunSql(path, statements);
}

TEST_F(DatabaseFixture, AFileOfTheFirstVersionOpensWithItsDocumentsAndGoesOn)
{
    const std::string path = folder.File("first.db");
    WriteFirstVersionFile(path);
    // Two clients open it at once: one brings it up to date, the other finds it done.
    Database first(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    Database second(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    auto students = first.Collection("classrooms").Document("ABCDE").Collection("students");
    // Both clients get work before either is awaited, so that their openings of the old file can
    // overlap.
    Task<QuerySnapshot> byName = students.OrderBy("name").Get();
    Task<DocumentSnapshot> teacher = second.Collection("teachers").Document("t1").Get();
    EXPECT_EQ(Ids(Await(byName)), (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(Await(teacher).Fields(), (Map{{"id", "t1"}, {"is_first_time", false}}));
    EXPECT_EQ(Ids(Await(students.WhereEqualTo("points", 3).Get())), (std::vector<std::string>{"s1"}));

    // A listener of the second client hears the first one's writes, which number on from the log.
    std::vector<std::string> heard;
    ListenerRegistration registration = second.Collection("classrooms").Document("ABCDE").Collection("students")
        .Listen([&](const QuerySnapshot& snapshot) {
            // The first snapshot lists all the documents as changes and later ones only what
            // changed since, so heard grows to two at the start and by one for each write after
            // that.
            for (const DocumentChange& change : snapshot.Changes())
                heard.push_back(change.Document.Id());
        });
    // The first snapshot has to arrive before anything is written. A write that came earlier would
    // be part of that snapshot, and the list would never reach four entries.
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 2; }));
    Await(students.Document("s1").Update("points", 4));
    Await(students.Document("s3").Set({{"name", "Cy"}}));
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 4; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"s1", "s2", "s1", "s3"}));
    registration.Remove();

    SqliteBackend backend(SqliteSettings{path});
    auto session = backend.Connect();
    ASSERT_TRUE(session.Ok()) << session.Error();
    // The old log ended at 3, so reading on from 3 has to give just the two new writes. If
    // numbering began again at 1, they would fall below 3 and be missed.
    Outcome<ChangeBatch> changes = session.Result()->ReadChanges(3);
    ASSERT_TRUE(changes.Ok()) << changes.Error();
    EXPECT_TRUE(changes.Result().Complete);
    EXPECT_EQ(changes.Result().DocumentPaths,
              (std::vector<std::string>{"classrooms/ABCDE/students/s1", "classrooms/ABCDE/students/s3"}));
    session.Result().reset();
    // The accounts are where they were; the field rows are gone.
    EXPECT_EQ(Number(path, "SELECT count(*) FROM accounts WHERE user_id = 't1'"), 1);
    // sqlite_master lists the tables and indexes themselves, so a count of 0 means the table was
    // dropped and not merely emptied.
    EXPECT_EQ(Number(path, "SELECT count(*) FROM sqlite_master WHERE name = 'document_fields'"), 0);
    // The file was written with version 1. Finding 2 shows that the upgrade is recorded in the
    // file itself.
    EXPECT_EQ(Number(path, "PRAGMA user_version"), 2);
}

TEST_F(DamagedStores, AFileInAFolderThatDoesNotExistIsRefusedAndNothingIsMade)
{
    const std::filesystem::path missing = folder.Path() / "no-such-folder";
    Database elsewhere(std::make_shared<SqliteBackend>(SqliteSettings{(missing / "cloud.db").string()}));
    const DependencyReport report = Await(elsewhere.CheckDependencies());
    EXPECT_EQ(report.Status, DependencyStatus::UnavailableOther);
    EXPECT_NE(report.Detail.find("The folder " + missing.string() + " of the database does not exist"), std::string::npos)
        << report.Detail;
    EXPECT_NE(AwaitFault(elsewhere.Collection("c").Document("d").Set({{"a", 1}})).find("does not exist"), std::string::npos);
    // Neither the dependency check nor the attempted write may create the folder on the way to its
    // refusal.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(DamagedStores, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    const std::string path = folder.File("garbage.db");
    // The file has contents on purpose: SQLite takes an empty file for a new database, whereas
    // these bytes do not begin with its signature.
    const std::string garbage(8192, 'x');
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the client opens it.
    std::ofstream(path, std::ios::binary) << garbage;
    Database damaged(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    EXPECT_EQ(Await(damaged.CheckDependencies()).Status, DependencyStatus::UnavailableInvalid);
    EXPECT_NE(AwaitFault(damaged.Collection("c").Document("d").Get()).find("not a usable database"), std::string::npos);
    EXPECT_FALSE(AwaitFault(damaged.Collection("c").Document("d").Set({{"a", 1}})).empty());
    std::ifstream in(path, std::ios::binary);
    // Compares the whole file after a failed read and a failed write, so even a single byte
    // changed by opening it would show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(DamagedStores, AnotherProgramsDatabaseIsRefusedUntouched)
{
    const std::string path = folder.File("foreign.db");
    // Unlike garbage, this is a sound SQLite file that opens without trouble, so it has to be
    // refused for what it contains.
    RunSql(path, {"CREATE TABLE recipes(name TEXT)", "INSERT INTO recipes VALUES('soup')"});
    Database foreign(std::make_shared<SqliteBackend>(SqliteSettings{path}));
    EXPECT_EQ(Await(foreign.CheckDependencies()).Status, DependencyStatus::UnavailableInvalid);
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
    // The row is overwritten from outside while the client stays open, so a client that answered
    // from its own memory would miss the damage.
    RunSql(DatabasePath(), {"UPDATE documents SET data = x'FFFF' WHERE path = 'students/bad'"});

    EXPECT_NE(AwaitFault(students.Document("bad").Get()).find("damaged"), std::string::npos);
    // One damaged member fails the read of the whole collection, and the message names its path.
    // Leaving the document out would make it look deleted.
    EXPECT_NE(AwaitFault(students.Get()).find("students/bad"), std::string::npos);
    // An update keeps the other fields and so depends on the damaged bytes. The Set further down
    // replaces everything and does not need them, which is why it succeeds.
    EXPECT_NE(AwaitFault(students.Document("bad").Update("name", "Bo")).find("damaged"), std::string::npos);
    EXPECT_EQ(Await(students.Document("good").Get()).Fields(), (Map{{"name", "Ada"}}));
    // Replacing the whole document repairs it.
    Await(students.Document("bad").Set({{"name", "Bob"}}));
    EXPECT_EQ(Await(students.Get()).Size(), 2u);
}

TEST_P(StoreBehaviour, TextsThatDifferOnlyInMalformedBytesNeverMeetInOneDocument)
{
    auto students = database->Collection("students");
    // Both would read as "Ad\uFFFD" once repaired on the way in: neither is written.
    EXPECT_FALSE(AwaitFault(students.Document("Ad\xFF").Set({{"name", "first"}})).empty());
    EXPECT_FALSE(AwaitFault(students.Document("Ad\xFE").Set({{"name", "second"}})).empty());
    EXPECT_EQ(Await(students.Get()).Size(), 0u);
    // Well-formed texts of every length of character pass.
    Await(students.Document("Élodie 日本 🌱").Set({{"name", "Élodie 日本 🌱"}}));
    // The text has characters of one to four bytes in UTF-8: the space takes one, É two, 日 three
    // and 🌱 four.
    EXPECT_EQ(Ids(Await(students.Get())), (std::vector<std::string>{"Élodie 日本 🌱"}));
}

TEST_P(StoreBehaviour, AFailedWriteLeavesTheNextWritesWorking)
{
    auto students = database->Collection("students");
    Await(students.Document("s0").Set({{"name", "Ada"}}));
    // Triggers make the store itself refuse, as input the client turns down would never get that
    // far. On SQLite they look for the word in the encoded document, where the field's name
    // appears; casting it to a blob makes instr compare bytes. On the server the trigger looks at
    // the name of each row put into document_fields. RunServerSql answers with an empty text on
    // success.
    if (store.Kind() == CloudTest::StoreKind::Sqlite)
        for (const char* event : {"INSERT", "UPDATE"})
            RunSql(DatabasePath(), {std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                                    " ON documents WHEN instr(NEW.data, CAST('refused' AS BLOB))"
                                    " BEGIN SELECT RAISE(ABORT, 'refused by the store'); END"});
    else
        ASSERT_EQ(store.RunServerSql("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                                     " IF NEW.name = 'refused' THEN RAISE EXCEPTION 'refused by the store'; END IF;"
                                     " RETURN NEW; END $$;"
                                     " CREATE TRIGGER refuse BEFORE INSERT ON sprout.document_fields"
                                     " FOR EACH ROW EXECUTE FUNCTION refuse()"),
                  "");
    // The text alone uses up the whole allowance, so together with its field name the document is
    // over the limit.
    const std::string tooLarge(ValueCodec::MaxDocumentBytes, 'x');
    struct Case {
        const char* name;
        // Kept as functions so that each write is issued when its turn comes, after the good
        // writes that follow the failure before it. Tasks stored in the table would all be issued
        // while it is filled.
        std::function<Task<>()> write;
        const char* words;
    };
    const Case cases[] = {
        {"refused by the store", [&] { return students.Document("s1").Set({{"refused", 1}}); }, "refused by the store"},
        {"refused update", [&] { return students.Document("s0").Update("refused", 1); }, "refused by the store"},
        {"too large", [&] { return students.Document("s1").Set({{"photo", tooLarge}}); }, "too large"},
        {"too large by update", [&] { return students.Document("s0").Update("photo", tooLarge); }, "too large"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_NE(AwaitFault(item.write()).find(item.words), std::string::npos);
        // Every worker of the client takes writes again, with the same statements.
        for (int i = 0; i < 6; ++i) {
            // Each pass runs an update and a set, so both kinds of write are tried again after
            // each kind of failure.
            Await(students.Document("s0").Update("n", i));
            Await(students.Document("n" + std::to_string(i)).Set({{"name", "Bob"}, {"n", i}}));
        }
    }
    // The last pass leaves n at 5, and neither the refused field nor the photo has reached the
    // document. Below, s1 must not exist, since each write to it was refused.
    EXPECT_EQ(Await(students.Document("s0").Get()).Fields(), (Map{{"name", "Ada"}, {"n", 5}}));
    EXPECT_FALSE(Await(students.Document("s1").Get()).Exists());
}

TEST_F(DatabaseFixture, AFolderThatCannotBeWrittenIsAPermissionsProblem)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for the superuser";
    Await(database->Collection("c").Document("d").Set({{"a", 1}}));
    // The file is made while the folder can still be written, and the client is closed so that the
    // next one has to open the file under the new permissions.
    database.reset();
    // Without the right to write, the folder can be entered and its files opened, but none can be
    // created beside them. Even a plain read then fails and speaks of permissions.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Database readOnly(Backend());
    EXPECT_EQ(Await(readOnly.CheckDependencies()).Status, DependencyStatus::UnavailableOther);
    const std::string error = AwaitFault(readOnly.Collection("c").Document("d").Get());
    EXPECT_NE(error.find("permission"), std::string::npos) << error;
    // Gives the rights back, since the files in the temporary folder cannot be deleted while it is
    // read-only.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

// A store of many students over several pages, the last page of one of its tables then damaged.
class DamagedPages : public DatabaseFixture {
protected:
    // Two hundred notes of 100 characters come to 20,000 bytes, well over SQLite's default page of
    // 4096, so the table has leaves below its root for GarbleLastPageOf to find.
    static constexpr int Students = 200;

    void FillAndDamage(const std::string& table)
    {
        auto students = database->Collection("students");
        std::vector<Task<>> writes;
        for (int i = 0; i < Students; ++i)
            writes.push_back(students.Document(StudentId(i)).Set({{"name", StudentId(i)}, {"group", i % 2},
                                                                      {"note", std::string(100, 'x')}}));
        // Writes apply in the order issued, so once the last is done the ones before it are too.
        Await(writes.back());
        // The client has to be closed before the file's bytes are changed. SQLite moves what is in
        // its write-ahead log into the main file when the last connection closes, and pages held
        // in memory by an open client would hide the damage.
        database.reset();
        GarbleLastPageOf(DatabasePath(), table);
        database = std::make_unique<Database>(Backend());
    }
};

TEST_F(DamagedPages, AReadThatMeetsADamagedPageFaultsRatherThanEndingEarly)
{
    FillAndDamage("documents");
    auto students = database->Collection("students");
    // By id, by name in both directions and by a filter, each query has to reach the rows on the
    // last page. The filter asks for group 1, the odd numbers, and so includes the last student,
    // 199.
    const Query queries[] = {students, students.OrderBy("name"), students.OrderBy("name", SortDirection::Descending),
                             students.WhereEqualTo("group", 1)};
    for (const Query& query : queries)
        EXPECT_FALSE(AwaitFault(query.Get()).empty());
    // The last student is on the damaged page: not reported as absent.
    EXPECT_FALSE(AwaitFault(students.Document(StudentId(Students - 1)).Get()).empty());

    // A listener hears of the failure, never of a part of the students.
    std::vector<std::size_t> sizes;
    std::string error;
    ListenerRegistration registration = students.Listen([&](const QuerySnapshot& snapshot) { sizes.push_back(snapshot.Size()); },
                                                        [&](const std::string& message) { error = message; });
    // Waiting for the failure first gives the next check its meaning: before it, an empty list of
    // sizes could just mean that nothing had arrived yet.
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return !error.empty(); }));
    EXPECT_TRUE(sizes.empty());
}

TEST_F(DamagedPages, AChangeLogReadThatMeetsADamagedPageFaults)
{
    // Only the change log is damaged here, so the test goes to a session of the backend and reads
    // the log directly instead of reading students.
    FillAndDamage("changes");
    SqliteBackend backend(SqliteSettings{DatabasePath()});
    auto session = backend.Connect();
    ASSERT_TRUE(session.Ok()) << session.Error();
    // Both ways of asking have to fail: from a given number, here 0, and without any number.
    EXPECT_FALSE(session.Result()->ReadChanges(0).Ok());
    EXPECT_FALSE(session.Result()->ReadChanges(std::nullopt).Ok());
}

// What only a store on a server meets.
class ServerStore : public DatabaseFixture {};
// A single value keeps this suite to PostgreSQL, whose own SQL and connections the tests use. The
// function turns the kind's printed form into the end of the test's name, where GoogleTest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Server, ServerStore, ::testing::Values(CloudTest::StoreKind::Postgres),
                         [](const ::testing::TestParamInfo<CloudTest::StoreKind>& info) {
                             return ::testing::PrintToString(info.param);
                         });

TEST_P(ServerStore, ConnectionsTheServerEndedAreOpenedAgainWithoutLosingAWriteOrAListener)
{
    auto students = database->Collection("students");
    Database other(Backend());
    std::vector<std::string> heard;
    ListenerRegistration registration = students.Listen([&](const QuerySnapshot& snapshot) {
        for (const DocumentChange& change : snapshot.Changes())
            heard.push_back(change.Document.Id());
    });
    Await(students.Document("before").Set({{"name", "Ada"}}));
    // The listener has to be at work before its connection is cut, so its first document is waited
    // for.
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 1; }));

    // The server ends every connection of the clients, as a restart would.
    ASSERT_EQ(store.RunServerSql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                 " WHERE datname = current_database() AND pid <> pg_backend_pid()"),
              "");
    // Nothing asks for a new connection: the write itself has to cope with the ended one and still
    // complete without a fault.
    Await(students.Document("after").Set({{"name", "Bob"}}));
    EXPECT_EQ(Ids(Await(students.Get())), (std::vector<std::string>{"after", "before"}));
    Await(other.Collection("students").Document("elsewhere").Set({{"name", "Cy"}}));
    // This document was written by the other client, so hearing of it shows that the listener
    // works again for changes from elsewhere. The exact list below also shows that no document was
    // announced twice after the break.
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "after", "elsewhere"}));
}

TEST_P(ServerStore, AWriterWhoseTransactionStaysOpenHoldsNoOtherWriterUntilItCommits)
{
    auto students = database->Collection("students");
    std::vector<std::string> heard;
    ListenerRegistration registration = students.Listen([&](const QuerySnapshot& snapshot) {
        for (const DocumentChange& change : snapshot.Changes())
            heard.push_back(change.Document.Id());
    });
    Await(students.Document("first").Set({{"name", "Ada"}}));
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 1; }));

    // Another program writes a document in a transaction that it keeps open.
    PGconn* held = PQconnectdb(store.ConnectionString().c_str());
    // PQconnectdb gives back a connection object even when connecting failed, so its status has to
    // be asked for.
    ASSERT_EQ(PQstatus(held), CONNECTION_OK) << PQerrorMessage(held);
    // Runs a command that returns no rows and gives its error text, empty on success. BEGIN,
    // INSERT and COMMIT answer PGRES_COMMAND_OK; a SELECT would answer differently and count as an
    // error. The message is copied into a string before PQclear frees the result that owns it.
    auto run = [&](const char* sql) {
        PGresult* result = PQexec(held, sql);
        const std::string error = PQresultStatus(result) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(result);
        PQclear(result);
        return error;
    };
    ASSERT_EQ(run("BEGIN"), "");
    // Borrowing the data of students/first gives the new row a well-formed document without
    // encoding one here. Its path puts it into the collection being listened to.
    ASSERT_EQ(run("INSERT INTO sprout.documents(path, data) SELECT 'students/held', data FROM sprout.documents"
                  " WHERE path = 'students/first'"),
              "");
    // Meanwhile this client's write lands, and is heard, at once.
    Await(students.Document("second").Set({{"name", "Bob"}}));
    // The COMMIT comes later on this same thread. If writers or listeners had to wait for the open
    // transaction, the write above or this wait could not succeed.
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 2; }));
    // The held change is logged and heard when it commits.
    EXPECT_EQ(run("COMMIT"), "");
    PQfinish(held);
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return heard.size() == 3; }));
    // The held document was inserted before the second one was written but comes last, because it
    // is heard of only once it is committed.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "held"}));
}

TEST_P(ServerStore, ADeviceReachesAClassroomItJoinedFromEveryConnectionWhileWrongCodesAreRefused)
{
    // Takes the client as a parameter, so that the same classroom is reached through the store's
    // own client and through each device.
    auto classroom = [](Database& client) { return client.Collection("classrooms").Document("ABCDE"); };
    Await(classroom(*database).Set({{"name", "Class"}}));
    Await(classroom(*database).Collection("students").Document("s1").Set({{"name", "Ada"}}));
    auto device = [this] {
        PostgresSettings settings{store.DeviceConnectionString()};
        // Spare connections close after 50 milliseconds, so the count drops back to one within the
        // test and the reads at the end cannot live off connections left from before.
        settings.SpareConnectionLifetime = std::chrono::milliseconds(50);
        return std::make_unique<Database>(std::make_shared<PostgresBackend>(settings));
    };
    auto child = device();
    // This read by the right code is how the device joins the classroom, and it happens before the
    // guessing starts.
    EXPECT_TRUE(Await(classroom(*child).Get()).Exists());
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return store.DeviceConnectionCount() == 1; }));
    {
        // Another device behind the same address tries wrong codes until every code waits.
        auto guesser = device();
        // The codes ZZZZ0 to ZZZZ9 belong to no classroom, and each answer is simply a missing
        // document. After these ten, even the right code ABCDE is refused.
        for (int attempt = 0; attempt < 10; ++attempt)
            EXPECT_FALSE(Await(guesser->Collection("classrooms").Document("ZZZZ" + std::to_string(attempt)).Get()).Exists());
        EXPECT_NE(AwaitFault(classroom(*guesser).Get()).find("Too many wrong classroom codes"), std::string::npos);
    }
    // The guesser is gone with its scope, so the single connection that remains is the child's.
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return store.DeviceConnectionCount() == 1; }));
    // The first device's reads side by side open new connections, which reach the classroom it
    // joined without asking for it again.
    auto read = classroom(*child).Get();
    // The three reads are issued before any is awaited; one after another, a single connection
    // could serve them all. They also come right after the wrong guesses, when asking for the code
    // again from this address could be refused.
    auto student = classroom(*child).Collection("students").Document("s1").Get();
    auto students = classroom(*child).Collection("students").Get();
    EXPECT_TRUE(Await(read).Exists());
    EXPECT_TRUE(Await(student).Exists());
    EXPECT_EQ(Ids(Await(students)), std::vector<std::string>{"s1"});
}

TEST_P(ServerStore, AFewReadsAtATimeShareOneConnection)
{
    auto classroom = [](Database& client) { return client.Collection("classrooms").Document("ABCDE"); };
    Await(classroom(*database).Set({{"name", "Class"}}));
    auto students = classroom(*database).Collection("students");
    // These writes are not awaited. They apply in the order issued, so once the document "last" is
    // stored, s0 to s19 are there for the device to read.
    for (int s = 0; s < 20; ++s)
        students.Document("s" + std::to_string(s)).Set({{"points", s}});
    Await(students.Document("last").Set({{"points", 0}}));
    PostgresSettings settings{store.DeviceConnectionString()};
    settings.SpareConnectionLifetime = std::chrono::hours(1); // every connection opened stays
    settings.SpareConnectionPatience = std::chrono::hours(1); // only a backlog would open one
    Database device(std::make_shared<PostgresBackend>(settings));
    auto read = [&](int s) { return classroom(device).Collection("students").Document("s" + std::to_string(s)).Get(); };

    // What a child's device does at once: a few reads, which one connection serves in turn.
    std::vector<Task<DocumentSnapshot>> few = {read(0), read(1), read(2)};
    for (const auto& task : few)
        EXPECT_TRUE(Await(task).Exists());
    // With a lifetime of an hour, a second connection would still be open now. A count of 1
    // therefore means that none was opened, and not that one has closed in the meantime.
    EXPECT_EQ(store.DeviceConnectionCount(), 1);
}
