/*
 * Tests that deleting a student removes every document below it, including those the in-memory
 * model does not know, and that the student's own document goes last. The fixture builds a small
 * model of s1, while WriteDocuments stores a larger tree. Delete runs CloudSaver::DeleteStudent to
 * its single report, and Remaining lists what is still stored. Comparing that list with Tree shows
 * both which deletions happened and in what order they were issued.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "tests/support/SampleTree.h"

namespace {

using namespace Sprout;
using Cloud::DatabaseOperation;

const std::string P1 = std::string("classrooms/AB2CD/students/s1/programmes/programme01");
const std::string P2 = std::string("classrooms/AB2CD/students/s1/programmes/programme02");

// Student s1 of the sample tree as the model knows it (programme01 / theme01 / module01, module02),
// while the database also holds programme01 / theme02 and programme02 / theme01 / module01, which
// the model does not.
class StudentDeletionTest : public Testing::SampleTree {
protected:
    // Links the model in both directions, each child to its parent and each parent's list to the
    // child. Numbers stand for document names, so Number 1 is programme01, theme01 or module01
    // depending on the level.
    StudentDeletionTest()
    {
        classroom->ID = "AB2CD";
        student->ID = "s1";
        student->SetClassroom(classroom);
        auto programme = std::make_shared<Programme>();
        programme->Data = std::make_shared<ProgrammeData>();
        programme->Data->Number = 1;
        programme->SetStudent(student);
        student->Programmes.push_back(programme);
        auto theme = std::make_shared<Theme>();
        theme->Data = std::make_shared<ThemeData>();
        theme->Data->Number = 1;
        theme->SetProgramme(programme);
        programme->Themes.push_back(theme);
        for (int number : {1, 2}) {
            auto module = std::make_shared<Module>();
            module->Data = std::make_shared<ModuleData>();
            module->Data->Number = number;
            module->SetTheme(theme);
            theme->Modules.push_back(module);
        }
    }

    // Kept apart from the constructor so that a test can start with nothing stored or write the
    // tree again after a deletion.
    void WriteDocuments()
    {
        WriteTree("t1");
        Document(P2).Set({{"id", "programme02"}});
        Document(P2 + "/themes/theme01").Set({{"id", "theme01"}});
        Document(P2 + "/themes/theme01/modules/module01").Set({{"id", "module01"}});
        Settle();
    }

    // Deletes s1; true when it reported success, false when it reported a failure.
    bool Delete(std::string* failure = nullptr)
    {
        // Counters rather than flags, so that a second report, or a success together with a
        // failure, is caught by the check for exactly one.
        int deleted = 0, failed = 0;
        CloudSaver::DeleteStudent(
            *student, [&] { ++deleted; },
            [&](const std::string& message) {
                ++failed;
                if (failure)
                    *failure = message;
            });
        // The callbacks refer to these local variables, so the report has to arrive before the
        // function returns.
        EXPECT_TRUE(DrainUntil([&] { return deleted + failed > 0; }));
        Settle();
        EXPECT_EQ(deleted + failed, 1);
        return deleted == 1;
    }

    // Every document of the student's tree, children before their parents, as they must be deleted.
    static std::vector<std::string> Tree()
    {
        return {P1 + "/themes/theme01/modules/module01",
                P1 + "/themes/theme01/modules/module02",
                P1 + "/themes/theme01",
                P1 + "/themes/theme02",
                P1,
                P2 + "/themes/theme01/modules/module01",
                P2 + "/themes/theme01",
                P2,
                S1};
    }
    // Follows the order of Tree, so the outcome can be compared directly with the leading part of
    // that list.
    std::vector<std::string> Remaining()
    {
        std::vector<std::string> remaining;
        for (const std::string& path : Tree())
            if (Exists(path))
                remaining.push_back(path);
        return remaining;
    }

    std::shared_ptr<Classroom> classroom = std::make_shared<Classroom>();
    std::shared_ptr<Student> student = std::make_shared<Student>();
};

TEST_F(StudentDeletionTest, EveryDocumentGoesAlsoThoseTheModelDoesNotKnow)
{
    WriteDocuments();
    EXPECT_TRUE(Delete());
    EXPECT_TRUE(Remaining().empty());
    EXPECT_TRUE(Exists("classrooms/AB2CD/students/s2")) << "the other student stays";
    EXPECT_TRUE(Exists("classrooms/AB2CD"));
}

TEST_F(StudentDeletionTest, ChildrenGoBeforeTheirParentsAndTheStudentLast)
{
    // The first n deletions fail: what stays shows the order in which they were issued.
    const std::vector<std::string> tree = Tree();
    // Stops at eight of the nine documents, because the student's own deletion is not issued once
    // another has failed. With 3, for example, module01, module02 and theme01 of programme01 stay,
    // and so does the student.
    for (std::size_t failed = 1; failed < tree.size(); ++failed) {
        // The previous pass deleted part of the tree, so it is written again.
        WriteDocuments();
        // The empty path lets the fault hit any document, so the order of issue alone decides
        // which deletions are refused.
        faults->Fail(DatabaseOperation::DeleteDocument, "", "Refused", static_cast<int>(failed));
        std::string failure;
        EXPECT_FALSE(Delete(&failure)) << failed;
        // Several deletions may be refused, yet they are reported as a single failure.
        EXPECT_EQ(failure, "Refused");
        std::vector<std::string> expected(tree.begin(), tree.begin() + static_cast<std::ptrdiff_t>(failed));
        expected.push_back(S1); // kept after any failure, so the deletion can be asked again
        EXPECT_EQ(Remaining(), expected) << failed;
        faults->Clear();
    }
}

TEST_F(StudentDeletionTest, AReadFailingPartWayDeletesWhatIsKnownKeepsTheStudentAndReportsIt)
{
    WriteDocuments();
    // The model does not know programme02, so without this read its themes and modules cannot be
    // found. Everything under programme01 can still go.
    faults->Fail(DatabaseOperation::RunQuery, P2 + "/themes", "Network down");
    std::string failure;
    EXPECT_FALSE(Delete(&failure));
    EXPECT_EQ(failure, "Network down");
    // The unread part stays with everything above it, so that asking again can find it.
    EXPECT_EQ(Remaining(), (std::vector<std::string>{P2 + "/themes/theme01/modules/module01", P2 + "/themes/theme01", P2, S1}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Deleting the student s1 failed, the student is kept: Network down"), 1);

    faults->Clear();
    // The model still lists programme01, whose documents went in the first attempt, so documents
    // already gone must not count as failures.
    EXPECT_TRUE(Delete()) << "asked again, it finishes";
    EXPECT_TRUE(Remaining().empty());
}

TEST_F(StudentDeletionTest, AStudentWithoutDocumentsOrWithoutAClassroom)
{
    // WriteDocuments was not called, so the database is empty here.
    EXPECT_TRUE(Delete()) << "nothing stored: nothing left behind";
    // The student's document lies below a classroom, so without one there is no path to delete,
    // and the failure comes through the callback.
    student->SetClassroom(nullptr);
    std::string failure;
    EXPECT_FALSE(Delete(&failure));
    EXPECT_EQ(failure, "the student has no document to delete");
}

} // namespace
