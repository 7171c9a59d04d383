/*
 * Checks how a catalogue and stored progress become a tree of teacher, classroom, student,
 * programmes, themes and modules, and which progress documents a build writes back. A test stores
 * documents, settles, reads them into a record, then builds the tree from that record and settles
 * again before it looks at the store. The record is a snapshot, so the moment it is read decides
 * what the build believes to exist. The fixture shares one teacher record and one classroom record
 * between these steps, and each build refills the classroom record.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeFactory.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using namespace Sprout;

// Lies under the classroom that SetUp stores, so fetching that classroom also finds this student.
constexpr const char* StudentPath = "classrooms/ABCDE/students/s1";

// GoogleTest makes a new fixture object for each test, so the records below start empty every time
// and a test cannot inherit another's classroom.
class StudentBuildTest : public Testing::CatalogueFixture {
protected:
    // P01: T01 {M01 [cycle 2], M02 [cycle 3], M03 [cycle 2 and 3]}, T02 {M01 [cycle 3]};
    // P02: T01 {M01 [cycle 2]}. Both programmes are enabled.
    void SetUp() override
    {
        // The numbers are the cycles of each level: 4 is cycle 2, 8 is cycle 3, and 12 is 4 + 8,
        // both. Module 3 therefore has two levels, of which a cycle 2 class can use only the
        // first.
        Install(Catalogue({Programme(1, {Theme(1, {Module(1, {4}), Module(2, {8}), Module(3, {12, 8})}),
                                         Theme(2, {Module(1, {8})})}),
                           Programme(2, {Theme(1, {Module(1, {4})})})}),
                "P01 P02");
        // The records are linked in both directions: the factory walks down from the teacher,
        // while a record finds its ancestors through CloudParentData.
        teacherRecord->CloudClassroomsData.push_back(classroomRecord);
        classroomRecord->CloudParentData = teacherRecord;
        Document("classrooms/ABCDE").Set({{"id", "ABCDE"}});
    }

    // The student record with its progress records, as the classroom reader gives it.
    std::shared_ptr<CloudStudentData> LoadStudentRecord()
    {
        std::shared_ptr<CloudStudentData> record;
        bool loaded = false;
        auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        // The callback captures locals by reference, so the subscription has to live in this
        // function, which waits for the result before it returns.
        Engine::Subscription subscription =
            fetcher->OnClassroomsLoaded.Subscribe([&](const ClassroomsFetcher::Records& classrooms) {
                if (!classrooms.empty() && !classrooms[0]->CloudStudentsData.empty())
                    record = classrooms[0]->CloudStudentsData[0];
                // Set even when no student was found, so the wait ends at once and the null check
                // below reports the problem instead of a timeout.
                loaded = true;
            });
        fetcher->FetchClassroom("ABCDE");
        EXPECT_TRUE(DrainUntil([&] { return loaded; }));
        EXPECT_NE(record, nullptr);
        // The record arrives under the fetcher's own classroom record. It is moved under the
        // fixture's, which is the one linked to the teacher.
        if (record)
            record->CloudParentData = classroomRecord;
        return record;
    }

    // Every progress document below the student, by its path under the student, with its fields.
    std::map<std::string, Cloud::Map> StoredTree()
    {
        // Keys show the depth, as in "programme01", "programme01/theme01" and
        // "programme01/theme01/module03", so one map comparison finds missing, extra and changed
        // documents.
        std::map<std::string, Cloud::Map> tree;
        auto record = LoadStudentRecord();
        for (const auto& programme : record->CloudProgrammesData) {
            tree[programme->ID] = programme->Data;
            for (const auto& theme : programme->CloudThemesData) {
                tree[programme->ID + "/" + theme->ID] = theme->Data;
                for (const auto& module : theme->CloudModulesData)
                    tree[programme->ID + "/" + theme->ID + "/" + module->ID] = module->Data;
            }
        }
        return tree;
    }

    // Builds the whole tree for a classroom of the given level and returns its only student. A
    // later call replaces the teacher held by the fixture, and with it the fixture's hold on the
    // earlier tree.
    std::shared_ptr<Student> Build(const std::string& level, std::shared_ptr<CloudStudentData> record)
    {
        classroomRecord->Data = {{"name", "Blue class"}, {"level", level}};
        // Assigned, not appended, so a second build in the same test still has one student at
        // index 0.
        classroomRecord->CloudStudentsData = {std::move(record)};
        // The tree is owned from its teacher down.
        teacher = TeacherFactory::Create(teacherRecord);
        return teacher->Classrooms.at(0)->Students.at(0);
    }

    // Keeps the upper part of the tree alive after Build returns, since a test receives only the
    // student.
    std::shared_ptr<Teacher> teacher;
    std::shared_ptr<CloudTeacherData> teacherRecord = std::make_shared<CloudTeacherData>("t1", Cloud::Map{});
    std::shared_ptr<CloudClassroomData> classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{});

};

TEST_F(StudentBuildTest, AFirstBuildCreatesTheOfferedDocumentsAndASecondNone)
{
    Document(StudentPath).Set({{"name", "Lina"}});
    Settle();

    auto student = Build("CE1", LoadStudentRecord());
    Settle();

    const Cloud::Map unlocked{{"id", "module01"}, {"is_unlocked", true}};
    // CE1 is in cycle 2, so module 2 and theme 2 of programme 1, which have cycle 3 levels only,
    // get no document. Module 1 is first in its theme and is stored unlocked; module 3 is stored
    // without that field.
    EXPECT_EQ(StoredTree(), (std::map<std::string, Cloud::Map>{
                                {"programme01", {{"id", "programme01"}}},
                                {"programme01/theme01", {{"id", "theme01"}}},
                                {"programme01/theme01/module01", unlocked},
                                {"programme01/theme01/module03", {{"id", "module03"}}},
                                {"programme02", {{"id", "programme02"}}},
                                {"programme02/theme01", {{"id", "theme01"}}},
                                {"programme02/theme01/module01", unlocked},
                            }));
    ASSERT_EQ(student->Programmes.size(), 2u);
    EXPECT_EQ(student->Programmes[0]->Student(), student);
    EXPECT_EQ(student->Programmes[0]->Themes.size(), 1u);

    // Any creation attempt of the second build would fail and be logged.
    faults->Fail(Cloud::DatabaseOperation::CreateDocument, "", "No creation expected");
    faults->Fail(Cloud::DatabaseOperation::SetDocument, "", "No write expected");
    // Cleared so that the count covers the second build alone. Its record is read again and so
    // contains the documents the first build made.
    log.Clear();
    Build("CE1", LoadStudentRecord());
    Settle();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(StudentBuildTest, ADocumentAnotherDeviceCreatedMeanwhileIsKept)
{
    Document(StudentPath).Set({{"name", "Lina"}});
    Settle();
    // Read before any progress exists, so a build from it takes every document to be missing.
    auto staleRecord = LoadStudentRecord();
    // Another device builds the student first and the child plays there.
    Build("CE1", LoadStudentRecord());
    Settle();
    const std::string module = std::string(StudentPath) + "/programmes/programme01/themes/theme01/modules/module01";
    Document(module).Update("completion_count", 2);
    Settle();

    Build("CE1", staleRecord);
    Settle();
    // The stale build offers module 1 as new, yet the stored count of 2 has to survive.
    EXPECT_EQ(Read(module).at("completion_count"), Cloud::Value(2));
}

TEST_F(StudentBuildTest, TheStudentModuleReadsItsProgressAndKeepsEveryLevel)
{
    Document(StudentPath).Set({{"name", "Lina"},
                               {"surname", "Martin"},
                               {"grammatical_gender", "feminine"},
                               {"points", 12},
                               {"is_avatar_created", true}});
    const std::string programme = std::string(StudentPath) + "/programmes/programme01";
    Document(programme).Set({{"id", "programme01"}});
    Document(programme + "/themes/theme01").Set({{"id", "theme01"}});
    // Module 1 gets no document here, so the build has to supply it. The points are text on
    // purpose and must still be read as the number 7.
    Document(programme + "/themes/theme01/modules/module03")
        .Set({{"id", "module03"}, {"teacher_score", 4}, {"completion_count", 1}, {"progression", 2}, {"points", "7"}});
    Settle();

    auto student = Build("CE2", LoadStudentRecord());
    Settle();

    EXPECT_EQ(student->Fullname(), "Lina Martin");
    EXPECT_EQ(student->Gender, Gender::Feminine);
    EXPECT_EQ(student->GenderSuffix(), "_fem");
    EXPECT_EQ(student->Points, 12);
    EXPECT_TRUE(student->IsAvatarCreated);
    // Module 2 is not offered to a CE2 class, so index 1 holds module 3.
    const auto& modules = student->Programmes[0]->Themes[0]->Modules;
    ASSERT_EQ(modules.size(), 2u);
    const auto& first = modules[0];
    EXPECT_TRUE(first->IsUnlocked);
    EXPECT_FALSE(first->IsCompleted());
    EXPECT_EQ(first->Progression, 0);
    const auto& third = modules[1];
    EXPECT_EQ(third->Data->Number, 3);
    EXPECT_FALSE(third->IsUnlocked);
    EXPECT_TRUE(third->IsCompleted());
    EXPECT_EQ(third->Progression, 2);
    EXPECT_EQ(third->Point, 7);
    // The student's module holds its levels of every cycle until the home filters the theme.
    EXPECT_EQ(third->Levels.size(), 2u);
    third->AddTeacherScore(1);
    Settle();
    // The stored score of 4 plus the added 1 gives 5, which shows that the score is added to and
    // not replaced.
    EXPECT_EQ(Read(programme + "/themes/theme01/modules/module03").at("teacher_score"), Cloud::Value(5));
}

TEST_F(StudentBuildTest, AMissingOrUnknownGenderGivesABoy)
{
    // The first pass has no gender field, the second an unknown value. Neither has a name, which
    // must then be empty.
    for (const Cloud::Map& fields : {Cloud::Map{}, Cloud::Map{{"grammatical_gender", "other"}}}) {
        Document(StudentPath).Set(fields);
        Settle();
        auto student = Build("CP", LoadStudentRecord());
        EXPECT_TRUE(student->IsBoy());
        EXPECT_EQ(student->Name, "");
    }
}

TEST_F(StudentBuildTest, FilterModulesDropsEmptyModulesNumbersTheRestAndUnlocksTheFirst)
{
    Document(StudentPath).Set({{"name", "Lina"}});
    Settle();
    auto student = Build("CP", LoadStudentRecord());
    // Removes the programmes already filtered for the level, so that index 0 below is the one
    // built by hand.
    student->Programmes.clear();
    // Built from the unfiltered catalogue, as for a classroom whose level changed since.
    auto programmeRecord = std::make_shared<CloudProgrammeData>("programme01", Cloud::Map{});
    // The hand-made record needs its place under the student's record, which the fetcher would
    // otherwise have given it.
    programmeRecord->CloudParentData = classroomRecord->CloudStudentsData[0];
    ProgrammeFactory::Create(*ProgrammeFactory::Create(appData->_programmes[0], 0), programmeRecord, student);
    Settle();
    auto theme = student->Programmes[0]->Themes[0];
    ASSERT_EQ(theme->Modules.size(), 3u);

    // Filtering twice must give the same result. Module 2 has only level 8 and goes; module 3
    // loses its level 8, keeps 12 and becomes number 2 while its catalogue number stays 3.
    for (int run = 0; run < 2; ++run) {
        theme->FilterModules();
        ASSERT_EQ(theme->Modules.size(), 2u);
        EXPECT_EQ(theme->Modules[0]->Data->Number, 1);
        EXPECT_EQ(theme->Modules[0]->FilteredModuleNo, 1);
        EXPECT_EQ(theme->Modules[1]->Data->Number, 3);
        EXPECT_EQ(theme->Modules[1]->FilteredModuleNo, 2);
        EXPECT_EQ(theme->Modules[1]->Levels.size(), 1u);
    }
    EXPECT_TRUE(theme->Modules[0]->IsUnlocked);

    // A theme whose modules all lose their levels keeps none and unlocks nothing.
    auto otherTheme = student->Programmes[0]->Themes[1];
    // Theme 2 has a single module with the single level 8, so nothing is left for cycle 2.
    otherTheme->FilterModules();
    EXPECT_TRUE(otherTheme->Modules.empty());
}

TEST_F(StudentBuildTest, TheTeacherHoldsTheEmailLowerCasedAndEmptyClassroomsToo)
{
    teacherRecord->Data = {{"email", "Ms.Doe@School.Example"}, {"name", "Ms Doe"}, {"is_first_time", true}};
    classroomRecord->Data = {{"name", "Blue class"}, {"level", "CM1"}};
    // Calls the factory directly because Build always puts a student in the classroom, and this
    // one must stay empty.
    teacher = TeacherFactory::Create(teacherRecord);

    EXPECT_EQ(teacher->ID, "t1");
    EXPECT_EQ(teacher->Email, "ms.doe@school.example");
    EXPECT_EQ(teacher->Name, "Ms Doe");
    EXPECT_TRUE(teacher->IsFirstTime);
    ASSERT_EQ(teacher->Classrooms.size(), 1u);
    EXPECT_EQ(teacher->Classrooms[0]->Teacher(), teacher);
    EXPECT_EQ(teacher->Classrooms[0]->Level, "CM1");
    EXPECT_TRUE(teacher->Classrooms[0]->Students.empty());
}

TEST_F(StudentBuildTest, AWrongTypedFieldNeverStopsTheBuild)
{
    // A number as name and an array as points cannot be read, so both fall back to their defaults,
    // empty and 0.
    Document(StudentPath).Set({{"name", 5}, {"points", Cloud::Array{}}});
    const std::string programme = std::string(StudentPath) + "/programmes/programme01";
    Document(programme).Set({{"id", "programme01"}});
    Document(programme + "/themes/theme01").Set({{"id", "theme01"}});
    Document(programme + "/themes/theme01/modules/module01").Set({{"id", "module01"}, {"is_unlocked", "yes"}});
    Settle();

    auto student = Build("CP", LoadStudentRecord());

    EXPECT_EQ(student->Name, "");
    EXPECT_EQ(student->Points, 0);
    // The text "yes" is no valid flag, but the first module of a theme ends up unlocked
    // regardless.
    EXPECT_TRUE(student->Programmes[0]->Themes[0]->Modules[0]->IsUnlocked);
    // One warning for each bad field: name, points and is_unlocked.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

} // namespace
