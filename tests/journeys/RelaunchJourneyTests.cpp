/*
 * Checks that a school's progress survives when every launch is a new process. Launch runs one
 * named test of the device program, handing it a data folder and the store's connection text
 * through the environment, and keeps the output in last. The launches build on each other, so
 * their order matters: the sign-up prints the class code, the child joins with it, and the later
 * launches rely on what the folders and the store hold. The test then reads the store through its
 * own connection.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Scripts/Constants.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Query.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestStore.h"

namespace {

using Db = Sprout::Constants::Database;
using CloudTest::StoreKind;

// The road a school walks over several days: every launch of the teacher's or the child's device
// is a process of its own (tests/clients/DeviceLaunches.cpp) on the school's store, and the
// devices keep only their data folders between launches.
class RelaunchJourney : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        // A store that can't be used here skips the test, while one that failed to start fails it.
        // Both end SetUp before school is opened.
        if (!store.SkipReason().empty())
            GTEST_SKIP() << store.SkipReason();
        ASSERT_TRUE(store.Failure().empty()) << store.Failure();
        devices = store.Kind() == StoreKind::Sqlite ? "sqlite:" + store.SqlitePath() : store.DeviceConnectionString();
        school.emplace(store.Backend());
    }
    // One launch on that device; its output when it failed.
    void Launch(const std::string& launch, const CloudTest::TemporaryFolder& device, Testing::Environment extra = {})
    {
        extra.emplace_back("SPROUT_DEVICE_FOLDER", device.Path().string());
        extra.emplace_back("SPROUT_SCHOOL_STORE", devices);
        // The filter picks a single test, so each process does one launch and ends.
        last = Testing::RunProgram(SPROUT_DEVICE_LAUNCHES, {"--gtest_filter=DeviceLaunch." + launch}, extra);
        ASSERT_TRUE(last.finished) << launch << " did not end:\n" << last.out << last.err;
        ASSERT_EQ(last.code, 0) << launch << ":\n" << last.out << last.err;
        // A filter that matches nothing can still end with code 0, as can a skipped test, so the
        // summary must also report one test passed.
        ASSERT_NE(last.out.find("[  PASSED  ] 1 test"), std::string::npos) << launch << ":\n" << last.out;
    }
    // What the launch printed after "name: ".
    std::string Printed(const std::string& name) const
    {
        // For "class code: K7MPQ" at 0, the value starts at 10 + 2 = 12, and with the line end at
        // 17 its length is 17 - 0 - 10 - 2 = 5. A name that was not printed gives an empty string.
        const std::size_t at = last.out.find(name + ": ");
        return at == std::string::npos ? std::string() : last.out.substr(at + name.size() + 2, last.out.find('\n', at) - at - name.size() - 2);
    }
    Cloud::Map Read(const std::string& path)
    {
        auto read = Testing::DocumentAt(*school, path).Get();
        // ASSERT can't be used in a method that returns a value, so a failed wait is recorded here
        // and an empty map goes back. A missing document gives the same empty map, so callers
        // check count before at.
        EXPECT_TRUE(CloudTest::WaitFor(read));
        return read.IsCompleted() && read.Result().Exists() ? read.Result().Fields() : Cloud::Map{};
    }
    std::vector<Cloud::DocumentSnapshot> Students(const std::string& code)
    {
        auto read = school->Collection(Db::CLASSROOMS_REF).Document(code).Collection(Db::STUDENTS_REF).Get();
        EXPECT_TRUE(CloudTest::WaitFor(read));
        return read.IsCompleted() ? read.Result().Documents() : std::vector<Cloud::DocumentSnapshot>{};
    }

    // Declared before school, so it is destroyed after it and the connection never outlives its
    // store.
    CloudTest::TestStore store{GetParam()};
    // The operator's view of the store, and the connection text the devices are given.
    std::optional<Cloud::Database> school;
    std::string devices;
    CloudTest::TemporaryFolder teacherDevice;
    CloudTest::TemporaryFolder childDevice;
    Testing::ProgramRun last;
};

TEST_P(RelaunchJourney, AChildsProgressAndAnswersOutliveEveryRelaunchAndReachTheTeachersGrid)
{
    // The operator publishes the shipped programmes with the back office.
    const Testing::ProgramRun published = Testing::RunProgram(
        SPROUT_BACKOFFICE_PROGRAM,
        {"--tool", "publish", "--headless", "--database",
         store.Kind() == StoreKind::Sqlite ? "sqlite:" + store.SqlitePath() : store.ConnectionString(), "--data-dir",
         store.Folder().File("backoffice")});
    ASSERT_TRUE(published.finished);
    ASSERT_EQ(published.code, 0) << published.out << published.err;

    ASSERT_NO_FATAL_FAILURE(Launch("TheTeacherSignsUpWithAClassAndAddsLina", teacherDevice));
    // Has to be read now, since the next Launch replaces last.
    const std::string code = Printed("class code");
    ASSERT_EQ(code.size(), 5u) << last.out;
    ASSERT_NO_FATAL_FAILURE(Launch("LinaJoinsWithTheCodeAndPlaysTheFirstModule", childDevice, {{"SPROUT_CLASS_CODE", code}}));
    // No class code is given this time: the child's device must know her from its own folder.
    ASSERT_NO_FATAL_FAILURE(Launch("LinaComesBackFindsHerNextModuleOpenAndWritesKindWords", childDevice));
    ASSERT_NO_FATAL_FAILURE(Launch("TheTeacherComesBackToLinasProgressOnTheGrid", teacherDevice));

    // Everything she did on both days is in the store.
    const std::vector<Cloud::DocumentSnapshot> students = Students(code);
    ASSERT_EQ(students.size(), 1u);
    const std::string programme = "classrooms/" + code + "/students/" + students.front().Id() + "/programmes/programme01";
    const Cloud::Map first = Read(programme + "/themes/theme01/modules/module01");
    const Cloud::Map next = Read(programme + "/themes/theme01/modules/module02");
    const Cloud::Map kindWords = Read(programme + "/themes/theme02/modules/module01");
    // The three maps may be empty, and at() would throw on them.
    ASSERT_TRUE(first.count("completion_count") && kindWords.count("completion_count") && next.count("is_unlocked"));
    EXPECT_EQ(first.at("completion_count"), Cloud::Value(1));
    EXPECT_EQ(first.at("progression"), Cloud::Value(3));
    EXPECT_EQ(next.at("is_unlocked"), Cloud::Value(true));
    EXPECT_EQ(kindWords.at("completion_count"), Cloud::Value(1));
    EXPECT_EQ(kindWords.at("progression"), Cloud::Value(1));
    EXPECT_EQ(kindWords.at("is_in_progress"), Cloud::Value(false));
    ASSERT_TRUE(kindWords.count("level01_answers"));
    // Arrays compare in order, so the words must be kept as she entered them.
    EXPECT_EQ(kindWords.at("level01_answers"), Cloud::Value(Cloud::Array{Cloud::Value("Well done"), Cloud::Value("My brother")}));
    ASSERT_TRUE(students.front().Fields().count("points"));
    EXPECT_GT(*students.front().Fields().at("points").AsInteger(), 0);
}

// A parameterized test runs only once it is instantiated with its values, here the kinds of store.
INSTANTIATE_STORE_TESTS(RelaunchJourney);

} // namespace
