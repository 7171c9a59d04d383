/*
 * These tests change model objects and record objects, let the writes settle, and then compare the
 * stored documents with the expected fields. The fixture links a teacher, a classroom, a student,
 * a programme, a theme and a module, and the document paths are worked out from those links. Write
 * order is not observed directly: the first few updates are made to fail, and the fields that
 * still arrive show which came later. The captured log tells a skipped or failed write from one
 * that went through, because the model keeps its new value in either case.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "tests/support/CloudDataFixture.h"
#include "tests/support/TestLevel.h"

namespace {

using namespace Sprout;

// Must agree with the IDs and numbers given in the fixture's constructor. Numbers are padded to
// two digits, so programme 1 becomes programme01, theme 2 becomes theme02 and module 3 becomes
// module03.
constexpr const char* ModulePath = "classrooms/ABCDE/students/s1/programmes/programme01/themes/theme02/modules/module03";

// One student of classroom ABCDE with one module (P01, T02, M03) and two levels.
class CloudSaverTest : public Testing::CloudDataFixture {
protected:
    CloudSaverTest()
    {
        teacher->ID = "t1";
        classroom->ID = "ABCDE";
        classroom->SetTeacher(teacher);
        teacher->Classrooms.push_back(classroom);
        student->ID = "s1";
        student->SetClassroom(classroom);
        classroom->Students.push_back(student);

        // The three numbers differ on purpose for the path checks: a path that took the theme's
        // number for the module would end in module02 and not match ModulePath.
        auto programmeData = std::make_shared<ProgrammeData>();
        programmeData->Number = 1;
        auto themeData = std::make_shared<ThemeData>();
        themeData->Number = 2;
        auto moduleData = std::make_shared<ModuleData>();
        moduleData->Number = 3;
        programme->Data = programmeData;
        programme->SetStudent(student);
        theme->Data = themeData;
        theme->SetProgramme(programme);
        module->Data = moduleData;
        module->SetTheme(theme);
        for (int i = 0; i < 2; ++i) {
            auto level = std::make_shared<Testing::TestLevel>();
            // Records the module's progression at the moment a level is reset, so a test can tell
            // whether the module had already been cleared by then. Capturing this is enough
            // because the fixture holds the module and its levels.
            level->OnReset = [this] { progressionAtLevelReset.push_back(module->Progression); };
            module->Levels.push_back(level);
        }
    }

    // Writes the student and module documents as they would exist after a first build.
    void CreateDocuments(Cloud::Map moduleFields)
    {
        // The module document has to exist before a test changes the module, because updating a
        // field of an absent document fails. Settling here also keeps these two writes apart from
        // the ones under test.
        Document("classrooms/ABCDE/students/s1").Set({{"name", "Lina"}});
        Document(ModulePath).Set(std::move(moduleFields));
        Settle();
    }

    std::shared_ptr<Teacher> teacher = std::make_shared<Teacher>();
    std::shared_ptr<Classroom> classroom = std::make_shared<Classroom>();
    std::shared_ptr<Student> student = std::make_shared<Student>();
    std::shared_ptr<Programme> programme = std::make_shared<Programme>();
    std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    std::shared_ptr<Module> module = std::make_shared<Module>();
    // One entry for each level reset, in the order the resets ran.
    std::vector<int> progressionAtLevelReset;
};

TEST_F(CloudSaverTest, ModelReferencesFollowTheParentLinks)
{
    EXPECT_EQ(CloudSaver::TeacherReference(*teacher).Path(), "teachers/t1");
    EXPECT_EQ(CloudSaver::StudentReference(*student).Path(), "classrooms/ABCDE/students/s1");
    EXPECT_EQ(CloudSaver::ModuleReference(*module).Path(), ModulePath);

    // This programme has data, and so a number, but no student. Without the parent link no full
    // path can be built, and the reference comes back invalid instead of pointing at a partial
    // path.
    Programme templateProgramme;
    templateProgramme.Data = programme->Data;
    EXPECT_FALSE(CloudSaver::ProgrammeReference(templateProgramme).IsValid());
}

TEST_F(CloudSaverTest, RecordReferencesWalkUpToTheClassroom)
{
    // Records find their way up through CloudParentData, not through the model's links, and their
    // ids are already document names such as programme01. The result must still be the same path
    // as for the model objects.
    auto teacherRecord = std::make_shared<CloudTeacherData>("t1", Cloud::Map{});
    auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{});
    classroomRecord->CloudParentData = teacherRecord;
    auto studentRecord = std::make_shared<CloudStudentData>("s1", Cloud::Map{});
    studentRecord->CloudParentData = classroomRecord;
    auto programmeRecord = std::make_shared<CloudProgrammeData>("programme01", Cloud::Map{});
    programmeRecord->CloudParentData = studentRecord;
    auto themeRecord = std::make_shared<CloudThemeData>("theme02", Cloud::Map{});
    themeRecord->CloudParentData = programmeRecord;
    CloudModuleData moduleRecord("module03", {});
    moduleRecord.CloudParentData = themeRecord;

    EXPECT_EQ(teacherRecord->CloudReference().Path(), "teachers/t1");
    // A classroom is addressed by its code whatever its parent.
    EXPECT_EQ(classroomRecord->CloudReference().Path(), "classrooms/ABCDE");
    EXPECT_EQ(moduleRecord.CloudReference().Path(), ModulePath);

    // A theme needs its parents for its path, unlike a classroom, so a missing parent gives an
    // invalid reference.
    CloudThemeData orphan("theme01", {});
    EXPECT_FALSE(orphan.CloudReference().IsValid());
}

TEST_F(CloudSaverTest, AddBaseDataReplacesTheDocumentAndIfAbsentKeepsAnExistingOne)
{
    auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{});
    auto studentRecord = std::make_shared<CloudStudentData>("s1", Cloud::Map{});
    studentRecord->CloudParentData = classroomRecord;
    // The extra field "old" is the marker: if the second write merged into the first document,
    // "old" would still be there when the document is read.
    CloudProgrammeData first("programme01", {{"id", "programme01"}, {"old", true}});
    first.CloudParentData = studentRecord;
    CloudProgrammeData second("programme01", {{"id", "programme01"}});
    second.CloudParentData = studentRecord;

    CloudSaver::AddBaseData(first);
    CloudSaver::AddBaseData(second);
    Settle();
    const std::string path = "classrooms/ABCDE/students/s1/programmes/programme01";
    EXPECT_EQ(Read(path), (Cloud::Map{{"id", "programme01"}}));

    // The document exists by now, so nothing is written and "old" does not come back. The single
    // warning counted below belongs to this call, which means the two plain writes before it
    // logged none.
    CloudSaver::AddBaseDataIfAbsent(first);
    Settle();
    EXPECT_EQ(Read(path), (Cloud::Map{{"id", "programme01"}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

// The first `failed` writes of an operation fail; the fields that still land show the write order.
struct WriteOrderCase {
    int failed;
    // A set has no order of its own. The order comes from comparing cases: the field that
    // disappears when one more write fails is the next one in the sequence.
    std::set<std::string> landed;
};

class ModuleCompleteOrderTest : public CloudSaverTest, public ::testing::WithParamInterface<WriteOrderCase> {};

TEST_P(ModuleCompleteOrderTest, WritesCountPointsDateScoreThenProgress)
{
    // The document starts with its id alone, so any other field found later was written by
    // Complete.
    CreateDocuments({{"id", "module03"}});
    module->CompletionCount = 2;
    module->Point = 7;
    module->TeacherScore = 3;
    module->Progression = 4;
    module->IsInProgress = true;
    // Set up after the document has been created and settled, so the failures are spent on the
    // updates that Complete makes.
    faults->Fail(Cloud::DatabaseOperation::UpdateField, ModulePath, "Network down", GetParam().failed);

    module->Complete();
    Settle();

    // The values in memory do not depend on the writes: the count goes from 2 to 3 even in the
    // cases where its own write fails. Progression stays at 4 and is not among the written fields.
    EXPECT_EQ(module->CompletionCount, 3);
    EXPECT_EQ(module->Progression, 4);
    EXPECT_FALSE(module->IsInProgress);
    std::set<std::string> landed;
    for (const auto& [field, value] : Read(ModulePath))
        if (field != "id")
            landed.insert(field);
    EXPECT_EQ(landed, GetParam().landed);
}

// Each row loses one more field from the front. With two failures completion_count and points are
// missing, so they are the first two writes; with four only is_in_progress is left, so it is the
// last.
INSTANTIATE_TEST_SUITE_P(
    Writes, ModuleCompleteOrderTest,
    ::testing::Values(
        WriteOrderCase{0, {"completion_count", "points", "completion_date", "teacher_score", "is_in_progress"}},
        WriteOrderCase{1, {"points", "completion_date", "teacher_score", "is_in_progress"}},
        WriteOrderCase{2, {"completion_date", "teacher_score", "is_in_progress"}},
        WriteOrderCase{3, {"teacher_score", "is_in_progress"}}, WriteOrderCase{4, {"is_in_progress"}}));

class ModuleResetOrderTest : public CloudSaverTest, public ::testing::WithParamInterface<WriteOrderCase> {};

TEST_P(ModuleResetOrderTest, WritesProgressProgressionPointsScoreThenResetsLevels)
{
    // The completion count and the unlocked flag are seeded because a reset must leave both in
    // place.
    CreateDocuments({{"id", "module03"}, {"completion_count", 2}, {"is_unlocked", true}});
    module->CompletionCount = 2;
    module->IsUnlocked = true;
    module->Progression = 5;
    module->Point = 9;
    module->TeacherScore = 2;
    faults->Fail(Cloud::DatabaseOperation::UpdateField, ModulePath, "Network down", GetParam().failed);

    module->Reset();
    Settle();

    // Two levels give two entries. Both are 0 although the progression started at 5, so the module
    // clears its own progression before it resets its levels.
    EXPECT_EQ(progressionAtLevelReset, (std::vector<int>{0, 0}));
    EXPECT_EQ(module->CompletionCount, 2);
    EXPECT_TRUE(module->IsUnlocked);
    std::set<std::string> landed;
    // The seeded fields are in the document whatever Reset does, so they say nothing about the
    // write order and are left out.
    for (const auto& [field, value] : Read(ModulePath))
        if (field != "id" && field != "completion_count" && field != "is_unlocked")
            landed.insert(field);
    EXPECT_EQ(landed, GetParam().landed);
}

// Read like the rows for Complete: with three failures only teacher_score arrives, which makes it
// the fourth and last write.
INSTANTIATE_TEST_SUITE_P(Writes, ModuleResetOrderTest,
                         ::testing::Values(WriteOrderCase{0, {"is_in_progress", "progression", "points", "teacher_score"}},
                                           WriteOrderCase{1, {"progression", "points", "teacher_score"}},
                                           WriteOrderCase{2, {"points", "teacher_score"}},
                                           WriteOrderCase{3, {"teacher_score"}}));

TEST_F(CloudSaverTest, ModuleMutatorsWriteTheNewValues)
{
    CreateDocuments({{"id", "module03"}, {"points", 4}});
    module->Point = 4;
    // Adding nothing leaves the points at 4, both in the module and in the document.
    module->AddPoint(0);
    module->AddTeacherScore(2);
    module->IncreaseProgression();
    module->Unlock();
    module->SetIsInProgress(true);
    CloudSaver::SaveToModuleDocument(*module, "level01_answers", Cloud::Array{"a"});
    // Undoes the save just above, so level01_answers must be absent from the final document. The
    // next call shows that removing a field that was never stored is not a failure either, since
    // no warning is expected.
    CloudSaver::RemoveFromModuleDocument(*module, "level01_answers");
    CloudSaver::RemoveFromModuleDocument(*module, "never_written");
    Settle();

    // Comparing the whole map also catches a field written by mistake, which checks of single
    // fields would miss.
    EXPECT_EQ(Read(ModulePath), (Cloud::Map{{"id", "module03"},
                                            {"points", 4},
                                            {"teacher_score", 2},
                                            {"progression", 1},
                                            {"is_unlocked", true},
                                            {"is_in_progress", true}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(CloudSaverTest, StudentAndTeacherSettersWriteOneFieldEach)
{
    CreateDocuments({{"id", "module03"}});
    Document("teachers/t1").Set({{"id", "t1"}});
    auto second = std::make_shared<Classroom>();
    second->ID = "1QRST";
    auto third = std::make_shared<Classroom>();
    third->ID = "AB2CD";
    // The list is deliberately unsorted. It is stored as 1QRST, AB2CD, ABCDE, sorted as text with
    // digits before letters.
    teacher->Classrooms = {classroom, second, third};

    student->SetNewName("Lou");
    student->SetNewSurname("Martin");
    student->SetNewGender(Gender::Feminine);
    // Adding zero points to a student writes nothing: the document compared below has no points
    // field.
    student->AddPoints(0);
    // The address is put in lower case before it is kept, so the model and the document hold the
    // same text.
    teacher->SetNewEmail("Ms.Doe@School.EXAMPLE");
    teacher->SaveClassroomsToDatabase();
    Settle();

    EXPECT_EQ(Read("classrooms/ABCDE/students/s1"),
              (Cloud::Map{{"name", "Lou"}, {"surname", "Martin"}, {"grammatical_gender", "feminine"}}));
    EXPECT_EQ(teacher->Email, "ms.doe@school.example");
    EXPECT_EQ(Read("teachers/t1"), (Cloud::Map{{"id", "t1"},
                                               {"email", "ms.doe@school.example"},
                                               {"classroomsIDs", Cloud::Array{"1QRST", "AB2CD", "ABCDE"}}}));

    // Two additions in a row without settling between them: 0 + 5 + 2 gives 7, and the stored
    // value must be the later total, not 5.
    student->AddPoints(5);
    student->AddPoints(2);
    Settle();
    EXPECT_EQ(student->Points, 7);
    EXPECT_EQ(Read("classrooms/ABCDE/students/s1").at("points"), Cloud::Value(7));
}

TEST_F(CloudSaverTest, ATemplateModuleIsNeverWritten)
{
    Module templateModule;
    // Sharing the data gives the template a number, but it has no theme and so no document. Unlock
    // still changes the object in memory, and the write is replaced by one warning.
    templateModule.Data = module->Data;
    templateModule.Unlock();
    Settle();

    EXPECT_TRUE(templateModule.IsUnlocked);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(CloudSaverTest, AFailedWriteIsLoggedAndKeepsTheNewValue)
{
    // No module document exists, so the update fails on the database.
    module->SetIsInProgress(true);
    Settle();

    EXPECT_TRUE(module->IsInProgress);
    // Stops the test when there is no warning, because the next line reads the first entry.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_NE(log.Lines(Engine::LogLevel::Warning)[0].text.find(ModulePath), std::string::npos);
}

} // namespace
