/*
 * These tests check that changes made to stored documents by another client reach the teacher's
 * objects and are announced on the event channel. The fixture writes a tree of documents, builds
 * the matching objects and then the controller; announcing a teacher opens the live queries, and
 * announcing null or another teacher ends the earlier ones. A test must wait until the queries
 * have had their first view before it writes, or the change would count as initial content.
 * Announcements are gathered as text in one list, so their order, number and content can be
 * compared together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Database/Scripts/DatabaseListenerController.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "engine/Core/Scene.h"
#include "tests/support/CloudDataFixture.h"
#include "tests/support/StudentProcess.h"
#include "tests/support/TeacherModel.h"

namespace {

using namespace Sprout;

// Each path from the classroom down to the theme is the start of the next one, and both modules
// lie under the same theme. The ids must match those of the objects built in the fixture's
// constructor.
constexpr const char* Classroom1 = "classrooms/AB2CD";
constexpr const char* Student1 = "classrooms/AB2CD/students/s1";
constexpr const char* Programme1 = "classrooms/AB2CD/students/s1/programmes/programme01";
constexpr const char* Theme1 = "classrooms/AB2CD/students/s1/programmes/programme01/themes/theme01";
constexpr const char* Module1 = "classrooms/AB2CD/students/s1/programmes/programme01/themes/theme01/modules/module01";
constexpr const char* Module2 = "classrooms/AB2CD/students/s1/programmes/programme01/themes/theme01/modules/module02";

using Testing::TeacherModel;

class DatabaseListenerControllerTest : public Testing::CloudDataFixture {
protected:
    // The documents are stored and settled before the controller exists, so they are part of what
    // its queries first see and are not taken for changes.
    DatabaseListenerControllerTest()
    {
        WriteStudentTree(Classroom1, "t1", "s1");
        Document(Module2).Set({{"id", "module02"}});
        Settle();
        teacher = TeacherModel::Teacher("t1", {"AB2CD"});
        student = TeacherModel::AddStudent(teacher->Classrooms[0], "s1", 2);
        module1 = student->Programmes[0]->Themes[0]->Modules[0];

        Engine::Scene::BuildScope build(scene);
        DatabaseListenerController::Build(scene, nullptr, &channel, true);
    }
    // Writes one document per level, from the classroom down to module01. The classroom's id is
    // the part after the last slash, so classrooms/AB2CD gives AB2CD. The writes are not waited
    // for here: callers settle before they go on.
    void WriteStudentTree(const std::string& classroom, const std::string& teacherID, const std::string& studentID)
    {
        const std::string studentPath = classroom + "/students/" + studentID;
        Document(classroom).Set({{"id", classroom.substr(classroom.rfind('/') + 1)}, {"teacher_id", teacherID}});
        Document(studentPath).Set({{"id", studentID}, {"name", "Zoé"}});
        Document(studentPath + "/programmes/programme01").Set({{"id", "programme01"}});
        Document(studentPath + "/programmes/programme01/themes/theme01").Set({{"id", "theme01"}});
        Document(studentPath + "/programmes/programme01/themes/theme01/modules/module01").Set({{"id", "module01"}, {"points", 1}});
    }

    void Announce(const std::shared_ptr<Teacher>& announced)
    {
        channel.TeacherSet(announced);
        WaitUntilListening();
    }
    // The live queries opened so far have taken their first view of the store: a listener opened
    // after them has had its own.
    void WaitUntilListening()
    {
        bool seen = false;
        // The listener is told of a first snapshot even though nothing here writes to this
        // collection. It is removed before the function ends because its callback refers to the
        // local flag.
        auto probe = database->Collection("probe").Listen([&](const Cloud::QuerySnapshot&) { seen = true; });
        EXPECT_TRUE(DrainUntil([&] { return seen; }));
        probe.Remove();
    }
    // Writes through another client of the same file, waits until this process has seen the change
    // (a listener of this test has been told of it), then gives the controller's listeners, which
    // may be told in any order, a few more frames.
    void WriteElsewhere(const std::string& path, const std::string& field, Cloud::Value value)
    {
        const auto document = Document(path);
        int snapshots = 0;
        auto barrier = document.Listen([&](const Cloud::DocumentSnapshot&) { ++snapshots; });
        // The first snapshot is the state before the write. Without this wait the write could
        // already be part of it, a second snapshot would not come, and the wait for two below
        // would run out.
        ASSERT_TRUE(DrainUntil([&] { return snapshots == 1; }));
        // A second database object on the same file, so the change reaches the fixture's database
        // through the store and not through its own writes.
        Cloud::Database other(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"}));
        auto write = Testing::DocumentAt(other, path).Update(field, std::move(value));
        ASSERT_TRUE(DrainUntil([&] { return write.IsDone(); }));
        ASSERT_TRUE(write.IsCompleted()) << write.Error();
        ASSERT_TRUE(DrainUntil([&] { return snapshots == 2; }));
        barrier.Remove();
        // The condition is never true, so this runs for its whole 60 milliseconds. That pause is
        // also what gives meaning to the tests that expect nothing to be heard.
        Testing::DrainMainThreadUntil([] { return false; }, std::chrono::milliseconds(60));
    }
    // Waits until the condition holds after a write to that document. A live query that took its
    // first view after the write saw the document as it is and reports no change: the document is
    // then touched again (another field) until it is.
    void Expect(const std::function<bool()>& condition, const std::string& path)
    {
        // The counter is written as the value, so each touch differs from the one before and is a
        // real change. After five touches without success the test is marked as failed.
        for (int touch = 0; touch < 5; ++touch) {
            if (Testing::DrainMainThreadUntil(condition, std::chrono::milliseconds(2000)))
                return;
            WriteElsewhere(path, "touched", touch);
        }
        ADD_FAILURE() << "not heard after a write to " << path << "; heard " << heard.size();
    }
    void Expect(std::size_t announcements, const std::string& path)
    {
        // At least this many, since a touch may bring an announcement more. Tests that need the
        // exact list compare it themselves.
        Expect([&] { return heard.size() >= announcements; }, path);
    }

    DatabaseListenerEventChannel channel;
    // Every announcement as kind + " " + the object's id, in order.
    std::vector<std::string> heard;
    // Declared after the channel and the list because Hear uses both while the members are being
    // initialised. This also puts the subscriptions in place before the constructor builds the
    // controller.
    std::vector<Engine::Subscription> hearing = Hear();
    std::vector<Engine::Subscription> Hear()
    {
        std::vector<Engine::Subscription> subscriptions;
        subscriptions.push_back(channel.OnClassroomChanged.Subscribe([this](const auto& c) { heard.push_back("Classroom " + c->ID); }));
        subscriptions.push_back(channel.OnStudentChanged.Subscribe([this](const auto& s) { heard.push_back("Student " + s->ID); }));
        subscriptions.push_back(channel.OnProgrammeChanged.Subscribe([this](const auto& p) { heard.push_back("Programme " + p->Data->ID()); }));
        subscriptions.push_back(channel.OnThemeChanged.Subscribe([this](const auto& t) { heard.push_back("Theme " + t->Data->ID()); }));
        // A module's line also holds its student and its points. The points are read when the
        // announcement arrives, so they show that the object was updated before it was announced.
        subscriptions.push_back(channel.OnModuleChanged.Subscribe([this](const auto& m) {
            heard.push_back("Module " + m->Data->ID() + " of " + m->Student()->ID + " points " + std::to_string(m->Point));
        }));
        return subscriptions;
    }

    // The controller's listeners end with the scene, before the database goes.
    Engine::Scene scene{"Listeners"};
    std::shared_ptr<Teacher> teacher;
    std::shared_ptr<Student> student;
    std::shared_ptr<Module> module1;
};

TEST_F(DatabaseListenerControllerTest, AModuleWrittenByAStudentsProcessReachesTheTeachersModuleLive)
{
    Announce(teacher);
    // A separate process that opens the same file, so the change crosses a process boundary as it
    // would between two devices.
    Testing::StudentProcess device(dataFolder.Path() + "/cloud.db");
    ASSERT_EQ(device.Write(Module1, "points", "12"), "ok");
    // Waits for the first announcement before the second write, since two quick writes could be
    // seen as one change.
    Expect(1, Module1);
    ASSERT_EQ(device.Write(Module1, "level01", "texts:2,0"), "ok");
    Expect(2, Module1);

    EXPECT_EQ(module1->Point, 12);
    // The second write touched another field, so the points are still 12 and the two lines are
    // equal.
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s1 points 12", "Module module01 of s1 points 12"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Module module01 modified"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(DatabaseListenerControllerTest, OnlyModifiedDocumentsAreActedOn)
{
    Announce(teacher);
    // New content on a student's device and a deleted document: added and removed, not modified.
    Cloud::Database other(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"}));
    auto created = Testing::DocumentAt(other, std::string(Theme1) + "/modules/module03").Set({{"id", "module03"}});
    auto removed = Testing::DocumentAt(other, Module2).Delete();
    // Both changes are finished before the write to module01, so hearing module01 alone afterwards
    // shows that neither was announced.
    ASSERT_TRUE(DrainUntil([&] { return created.IsDone() && removed.IsDone(); }));
    // A field of the wrong type reads as its default, and the change still reaches the teacher.
    WriteElsewhere(Module1, "points", "many");
    Expect(1, Module1);

    // The text "many" is not a number, so the points read as 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s1 points 0"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Module module03 modified"), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(DatabaseListenerControllerTest, EachKindOfDocumentIsAnnouncedWithItsObject)
{
    Announce(teacher);
    struct Case {
        const char* path;
        const char* announcement;
    };
    for (const Case& c : {Case{Classroom1, "Classroom AB2CD"}, Case{Student1, "Student s1"},
                          Case{Programme1, "Programme programme01"}, Case{Theme1, "Theme theme01"}}) {
        // Emptied for each kind, so an announcement from the previous round cannot satisfy this
        // one.
        heard.clear();
        // The path serves as a value that differs from case to case; what matters is that the
        // document changes.
        WriteElsewhere(c.path, "note", Cloud::Value(std::string(c.path)));
        Expect(1, c.path);
        EXPECT_EQ(heard, std::vector<std::string>{c.announcement}) << c.path;
    }
    // The stored module has had 1 point since the fixture was built, so the 0 shows that a change
    // higher up does not reload the modules below it.
    EXPECT_EQ(module1->Point, 0) << "only modules are read again";
}

TEST_F(DatabaseListenerControllerTest, ADocumentWithoutALoadedObjectIsLoggedAndTheOthersGoOn)
{
    // Stored before the teacher is announced, so the later edit is a modification. The teacher's
    // objects have no programme09 to match it.
    Document(std::string(Student1) + "/programmes/programme09").Set({{"id", "programme09"}});
    Settle();
    Announce(teacher);
    WriteElsewhere(std::string(Student1) + "/programmes/programme09", "note", 1);
    // Written after the change that has no object, to show that the controller still handles what
    // follows it.
    WriteElsewhere(Module1, "points", 4);
    Expect(1, Module1);

    Expect([&] { return log.Count(Engine::LogLevel::Error, "Programme programme09 not found") == 1; },
           std::string(Student1) + "/programmes/programme09");
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s1 points 4"}));
}

TEST_F(DatabaseListenerControllerTest, AnnouncingNoTeacherOpensNothing)
{
    // The wait inside Announce still ends, because its probe does not depend on the controller.
    Announce(nullptr);
    WriteElsewhere(Module1, "points", 4);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(module1->Point, 0);
}

TEST_F(DatabaseListenerControllerTest, AnAnnouncementReplacesTheEarlierListenersInsteadOfAddingToThem)
{
    Announce(teacher);
    // If the first set of listeners stayed open next to the second, the single write below would
    // be heard twice.
    Announce(teacher);
    WriteElsewhere(Module1, "points", 5);
    Expect(1, Module1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s1 points 5"})) << "one announcement per change";

    // Another teacher signs in on this device: the first one's students are no longer followed.
    WriteStudentTree("classrooms/QQ7QQ", "t2", "s9");
    Settle();
    auto other = TeacherModel::Teacher("t2", {"QQ7QQ"});
    TeacherModel::AddStudent(other->Classrooms[0], "s9", 1);
    Announce(other);
    heard.clear();
    // The write for the first teacher comes before the one for the second. By the time the second
    // is heard, the first has had its chance and would stand ahead of it in the list.
    WriteElsewhere(Module1, "points", 6);
    WriteElsewhere("classrooms/QQ7QQ/students/s9/programmes/programme01/themes/theme01/modules/module01", "points", 7);
    Expect(1, "classrooms/QQ7QQ/students/s9/programmes/programme01/themes/theme01/modules/module01");
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s9 points 7"}));
    // The store now holds 6, but the object keeps the 5 it had when its listeners ended.
    EXPECT_EQ(module1->Point, 5);
}

TEST_F(DatabaseListenerControllerTest, SignOutEndsEveryListener)
{
    Announce(teacher);
    Announce(nullptr);
    // One write for each kind of document, so a listener left open on any level would be heard.
    for (const char* path : {Classroom1, Student1, Programme1, Theme1, Module1})
        WriteElsewhere(path, "points", 9);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(module1->Point, 0);
}

TEST_F(DatabaseListenerControllerTest, AStudentAddedByTheTeacherIsFollowedFromThenOn)
{
    Announce(teacher);
    WriteStudentTree(Classroom1, "t1", "s3");
    Settle();
    const auto added = TeacherModel::AddStudent(teacher->Classrooms[0], "s3", 1);
    // The student's documents and object are both in place before this call, and the wait after it
    // lets the new queries take their first view before the device writes.
    channel.StudentAdded(added);
    WaitUntilListening();

    Testing::StudentProcess device(dataFolder.Path() + "/cloud.db");
    ASSERT_EQ(device.Write("classrooms/AB2CD/students/s3/programmes/programme01/themes/theme01/modules/module01", "points", "3"), "ok");
    Expect(1, "classrooms/AB2CD/students/s3/programmes/programme01/themes/theme01/modules/module01");
    EXPECT_EQ(heard, (std::vector<std::string>{"Module module01 of s3 points 3"}));
}

TEST_F(DatabaseListenerControllerTest, AClassroomCreatedAfterTheAnnouncementHasItsStudentsFollowed)
{
    // The teacher is announced while the classroom does not exist yet. It is then added to the
    // teacher's list and stored, with no further call on the channel, so the controller has to
    // find it through its own queries.
    Announce(teacher);
    auto created = std::make_shared<Classroom>();
    created->ID = "NEW22";
    created->SetTeacher(teacher);
    teacher->Classrooms.push_back(created);
    WriteStudentTree("classrooms/NEW22", "t1", "s5");
    Settle();
    TeacherModel::AddStudent(created, "s5", 1);

    // Its students query opens once the classrooms query has seen the new document: edit the
    // student until the change is heard.
    for (int edit = 0; heard.empty() && edit < 50; ++edit)
        WriteElsewhere("classrooms/NEW22/students/s5", "name", "Léa " + std::to_string(edit));
    ASSERT_FALSE(heard.empty());
    // Looks at the first entry alone, since the number of edits needed depends on timing.
    EXPECT_EQ(heard.front(), "Student s5");
}

} // namespace
