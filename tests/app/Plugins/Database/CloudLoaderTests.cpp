/*
 * Checks which bundles of data the cloud loader publishes as accounts and stored student keys
 * change. The fixture stores the application data, can add an account with a sample tree, and
 * collects each published bundle in order. A test usually prepares the store, starts the loader,
 * and waits for an exact number of bundles before it looks inside them. The cases run from nobody
 * being known, through a teacher or a stored student, to sign-in and sign-out while running,
 * failing reads and the back-office lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Database/Scripts/CloudLoader.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "tests/support/SampleTree.h"

namespace {

using namespace Sprout;
using Cloud::DatabaseOperation;

class CloudLoaderTest : public Testing::SampleTree {
protected:
    // The application data is stored under the name of the platform the tests run on, so the tests
    // do not depend on one platform.
    CloudLoaderTest()
    {
        Document("appData/" + Engine::Device::PlatformName()).Set({{"buildNo", 3}, {"versionWarningType", 0}});
        Settle();
    }
    // Members are destroyed in reverse order, so the bundle list and the subscription would go
    // before the loader. Resetting it here ends the loader while both still exist.
    ~CloudLoaderTest() override { loader.reset(); }

    // A teacher account with the sample tree, signed out again.
    std::string TeacherWithTree()
    {
        // Creating the account also signs it in. Tests that need nobody signed in have to sign out
        // themselves before they start the loader.
        auto created = auth->CreateUserWithEmail("rivera@ecole.fr", "secret1");
        EXPECT_TRUE(DrainUntil([&] { return created.IsDone(); }));
        // The tree is stored under the id of the new account, which is how the loader finds it for
        // the teacher who signs in.
        WriteTree(created.Result().Id);
        return created.Result().Id;
    }
    // The loader needs both keys to look for a student; a classroom alone counts as nobody.
    void StoreStudent(const std::string& classroomID, const std::string& studentID)
    {
        Engine::Settings::SetString("classroom_id", classroomID);
        Engine::Settings::SetString("student_id", studentID);
    }
    // Subscribes before the start so that no bundle can be missed. Calling it again in one test
    // replaces both the loader and the subscription, but keeps the bundles collected so far.
    void Start()
    {
        loader = std::make_unique<CloudLoader>(false);
        subscription = loader->OnDatabaseLoaded.Subscribe([this](const std::shared_ptr<CloudData>& bundle) { bundles.push_back(bundle); });
        loader->InitializeCloud();
    }
    // Waits for the given number of bundles in all, then a little longer to catch one too many.
    void AwaitBundles(std::size_t count)
    {
        EXPECT_TRUE(DrainUntil([&] { return bundles.size() >= count; })) << bundles.size() << " bundles";
        // The count covers all bundles since the list was last cleared. With a count of zero the
        // wait above ends at once, and these extra rounds are what shows that nothing arrives.
        for (int i = 0; i < 10; ++i)
            Settle();
        EXPECT_EQ(bundles.size(), count);
    }
    // Returns on success and on failure alike; the tests judge the result by the bundle that
    // follows.
    void SignIn()
    {
        bool done = false;
        CloudHelper::SignInWithEmail("rivera@ecole.fr", "secret1", [&] { done = true; }, [&](const std::string&) { done = true; });
        ASSERT_TRUE(DrainUntil([&] { return done; }));
    }

    std::unique_ptr<CloudLoader> loader;
    Engine::Subscription subscription;
    // In order of arrival, so an index tells which step of a test a bundle belongs to.
    std::vector<std::shared_ptr<CloudData>> bundles;
};

TEST_F(CloudLoaderTest, NobodyGivesOneBundleWithOnlyTheApplicationData)
{
    // The second round leaves a classroom key without a student key, which must give the same
    // result as no keys at all.
    for (bool oneKeyOnly : {false, true}) {
        bundles.clear();
        if (oneKeyOnly)
            Engine::Settings::SetString("classroom_id", "AB2CD");
        log.Clear();
        Start();
        AwaitBundles(1);
        const CloudData& bundle = *bundles[0];
        ASSERT_TRUE(bundle.CloudAppData);
        EXPECT_EQ(bundle.CloudAppData->Data.at("buildNo"), Cloud::Value(3));
        EXPECT_FALSE(bundle.CloudTeacherData || bundle.CloudClassroomData || bundle.CloudStudentData);
        EXPECT_TRUE(bundle.CloudClassroomDataList.empty() && bundle.CloudTeacherDataList.empty());
        EXPECT_TRUE(bundle.LoadError.empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "User State Changed"), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Not connected"), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "DatabaseLoaded : 1 subscribed"), 1);
    }
}

TEST_F(CloudLoaderTest, ATeacherSignedInAtStartGetsTheWholeTreeAndTheStoredKeysAreNotLookedAt)
{
    const std::string teacherID = TeacherWithTree(); // stays signed in
    // These keys would lead to a student if they were read. The signed-in teacher takes
    // precedence, so neither a classroom nor a student may appear in the bundle.
    StoreStudent("AB2CD", "s1");
    Start();
    AwaitBundles(1);
    const CloudData& bundle = *bundles[0];
    ASSERT_TRUE(bundle.CloudTeacherData);
    EXPECT_EQ(bundle.CloudTeacherData->ID, teacherID);
    ASSERT_EQ(bundle.CloudTeacherData->CloudClassroomsData.size(), 2u);
    EXPECT_EQ(bundle.CloudTeacherData->CloudClassroomsData[0]->CloudStudentsData.size(), 2u);
    EXPECT_FALSE(bundle.CloudClassroomData || bundle.CloudStudentData);
    EXPECT_TRUE(bundle.CloudAppData);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Signed in as teacher: " + teacherID), 1);
}

// The classroom and the student are read separately and each arrival publishes a bundle, so
// listeners must cope with a first bundle that is incomplete.
TEST_F(CloudLoaderTest, AStoredStudentGivesTwoBundlesTheSecondWithBoth)
{
    TeacherWithTree();
    auth->SignOut();
    StoreStudent("AB2CD", "s1");
    Start();
    AwaitBundles(2);
    const CloudData& first = *bundles[0];
    // Unequal results mean that exactly one of the two is null. Which of them arrives first is
    // left open.
    EXPECT_NE(first.CloudClassroomData == nullptr, first.CloudStudentData == nullptr) << "the first holds one of the two";
    const CloudData& second = *bundles[1];
    ASSERT_TRUE(second.CloudClassroomData && second.CloudStudentData);
    EXPECT_EQ(second.CloudClassroomData->ID, "AB2CD");
    // A classroom loaded for a student comes without its list of students, unlike one in a
    // teacher's tree.
    EXPECT_TRUE(second.CloudClassroomData->CloudStudentsData.empty());
    EXPECT_EQ(second.CloudStudentData->ID, "s1");
    // The student is not attached to the classroom beside it, so code that needs the classroom has
    // to take it from the bundle.
    EXPECT_TRUE(second.CloudStudentData->CloudParentData.expired());
    EXPECT_EQ(second.CloudStudentData->CloudProgrammesData.at(0)->CloudThemesData.at(0)->CloudModulesData.size(), 2u);
    EXPECT_FALSE(second.CloudTeacherData);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Signed in as student s1 from classroom AB2CD"), 1);
}

// A student who cannot be loaded must still count as an answer: the second bundle comes and
// carries the classroom. A failure at any depth of the tree withholds the whole student instead of
// giving part of one.
TEST_F(CloudLoaderTest, AStoredStudentWhoseDocumentsAreGoneOrUnreadableStillGivesTwoBundles)
{
    struct Case {
        const char* what;
        std::string studentID;
        // Empty when nothing fails and the document is simply not there.
        std::optional<DatabaseOperation> fault;
        std::string faultPath;
    };
    const std::vector<Case> cases = {
        {"deleted", "gone", {}, ""},
        {"its document unreadable", "s1", DatabaseOperation::GetDocument, S1},
        {"its programmes unreadable", "s1", DatabaseOperation::RunQuery, std::string(S1) + "/programmes"},
        {"its themes unreadable", "s1", DatabaseOperation::RunQuery, std::string(S1) + "/programmes/programme01/themes"},
        {"its modules unreadable", "s1", DatabaseOperation::RunQuery, std::string(Theme01) + "/modules"},
    };
    TeacherWithTree();
    auth->SignOut();
    for (const Case& c : cases) {
        // Each case starts with an empty list and log, so it can expect exactly two bundles and
        // count its own lines.
        bundles.clear();
        log.Clear();
        if (c.fault)
            faults->Fail(*c.fault, c.faultPath, "Network down");
        StoreStudent("AB2CD", c.studentID);
        Start();
        AwaitBundles(2);
        for (const auto& bundle : bundles)
            EXPECT_FALSE(bundle->CloudStudentData) << c.what;
        EXPECT_TRUE(bundles[1]->CloudClassroomData) << c.what;
        // Only a document that is really absent is logged as removed. A read that failed does not
        // prove that the student is gone.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Student removed"), c.fault ? 0 : 1) << c.what;
        // Adds two comparisons, so 1 means that exactly one bundle carries the error, whichever
        // came first; a deleted student gives 0 because that is no read error.
        const int withError = (bundles[0]->LoadError == "Network down") + (bundles[1]->LoadError == "Network down");
        EXPECT_EQ(withError, c.fault ? 1 : 0) << c.what;
        // The fault has to be lifted here, or it would still be in force for the next case.
        faults->Clear();
    }
}

// The bundle counts run on through the test: two for the stored student, a third after signing in
// and a fourth after signing out.
TEST_F(CloudLoaderTest, SigningInLoadsTheTeacherAndSigningOutClearsTheTeacherClassroomAndStudent)
{
    TeacherWithTree();
    auth->SignOut();
    StoreStudent("AB2CD", "s1");
    Start();
    AwaitBundles(2);
    SignIn();
    AwaitBundles(3);
    ASSERT_TRUE(bundles[2]->CloudTeacherData);
    EXPECT_EQ(bundles[2]->CloudTeacherData->CloudClassroomsData.size(), 2u);
    EXPECT_TRUE(bundles[2]->CloudStudentData) << "what the loader held stays until sign-out";
    CloudHelper::SignOut();
    AwaitBundles(4);
    const CloudData& signedOut = *bundles[3];
    EXPECT_FALSE(signedOut.CloudTeacherData || signedOut.CloudClassroomData || signedOut.CloudStudentData);
    // Signing out clears the people but keeps the application data, which belongs to no account.
    EXPECT_TRUE(signedOut.CloudAppData);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Signed out as teacher " + bundles[2]->CloudTeacherData->ID), 1);
}

TEST_F(CloudLoaderTest, ASignUpWritesTheNewTeachersDocumentAndLoadsThemAtOnce)
{
    Start();
    AwaitBundles(1);
    bool signedUp = false;
    CloudHelper::SignUpWithEmail("new@ecole.fr", "secret1", [&] { signedUp = true; }, {});
    // The bundle must come without a separate sign-in, because signing up already changes the
    // account state that the loader follows.
    AwaitBundles(2);
    EXPECT_TRUE(signedUp);
    const auto& teacher = bundles[1]->CloudTeacherData;
    ASSERT_TRUE(teacher);
    EXPECT_TRUE(teacher->CloudClassroomsData.empty());
    // The document's fields are built in the order is_first_time, creation_date, id, email; the
    // store keeps a document as a map by field name.
    const Cloud::Map stored = Read("teachers/" + teacher->ID);
    // The document is written and also handed on in the bundle, and the two must be equal, so the
    // new teacher is usable without another read.
    EXPECT_EQ(stored, teacher->Data);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.at("is_first_time"), Cloud::Value(true));
    EXPECT_NE(stored.at("creation_date").AsTimestamp(), nullptr);
    EXPECT_EQ(stored.at("id"), Cloud::Value(teacher->ID));
    EXPECT_EQ(stored.at("email"), Cloud::Value("new@ecole.fr"));
}

// Each level of the tree fails once, in turn. A teacher is never published with part of a tree:
// the loader signs out and tells the reason in the bundle.
TEST_F(CloudLoaderTest, AFaultInATeachersTreeSignsOutAndEndsWithABundleThatSaysWhy)
{
    TeacherWithTree();
    auth->SignOut();
    Start();
    AwaitBundles(1);
    std::size_t expected = 1;
    for (const auto& [operation, path] : ReadAtEachLevel()) {
        faults->Fail(operation, path, "Network down");
        SignIn();
        // Each failed sign-in adds exactly one bundle; the sign-out it causes must not publish
        // another.
        AwaitBundles(++expected);
        const CloudData& bundle = *bundles.back();
        EXPECT_FALSE(bundle.CloudTeacherData) << path;
        EXPECT_EQ(bundle.LoadError, "Network down") << path;
        EXPECT_FALSE(auth->CurrentUser()) << path;
        faults->Clear();
    }
    // With the faults gone the same account loads normally, so neither the earlier error nor the
    // forced sign-out may linger in the loader.
    SignIn();
    AwaitBundles(++expected);
    EXPECT_TRUE(bundles.back()->CloudTeacherData) << "a later sign-in loads again";
    EXPECT_TRUE(bundles.back()->LoadError.empty());
}

TEST_F(CloudLoaderTest, ATreeThatArrivesAfterItsTeacherSignedOutIsDropped)
{
    const std::string teacherID = TeacherWithTree();
    auth->SignOut();
    Start();
    AwaitBundles(1);
    // Signs out as soon as the loader has started the teacher's read, many reads before its end.
    Engine::Subscription signOutAtOnce = auth->SubscribeStateChanged([this] {
        if (auth->CurrentUser())
            auth->SignOut();
    });
    Drain();
    SignIn();
    // The second bundle belongs to the sign-out and is published before the tree has arrived.
    AwaitBundles(2);
    const std::string dropped = "The tree of teacher " + teacherID + " arrived after the account changed; it is dropped";
    // Waiting for the warning makes sure that the late tree has really come in. Without this the
    // next check could pass just because the reads were still running.
    EXPECT_TRUE(DrainUntil([&] { return log.Count(Engine::LogLevel::Warning, dropped) == 1; }));
    // The total is still two, so the dropped tree published nothing.
    AwaitBundles(2);
    EXPECT_FALSE(bundles[1]->CloudTeacherData);
}

TEST_F(CloudLoaderTest, TheStartStopsWhenTheCloudIsUnavailableAndGoesOnWithoutApplicationData)
{
    // Reported before the start, because the loader asks for the dependencies first.
    faults->ReportDependencies({Cloud::DependencyStatus::UnavailableOther, "no disk"});
    Start();
    std::vector<std::string> reasons;
    // Subscribing after the start is early enough here, since the reason is reported only once
    // pending work is run.
    auto told = loader->OnCloudUnavailable.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
    const std::string unavailable = "Could not resolve all cloud dependencies: UnavailableOther";
    EXPECT_TRUE(DrainUntil([&] { return log.Count(Engine::LogLevel::Error, unavailable) == 1; }));
    AwaitBundles(0);
    EXPECT_EQ(reasons, std::vector<std::string>{"no disk"});

    // Tried again once the store serves: the start goes on.
    faults->ReportDependencies({});
    // The same loader is started a second time, so a failed start must leave it able to try again.
    // The one reason already collected must stay the only one.
    loader->InitializeCloud();
    AwaitBundles(1);
    EXPECT_EQ(reasons.size(), 1u);
    bundles.clear();
    // The second half needs a fresh start, so the first loader is ended before the faults change.
    loader.reset();
    log.Clear();

    faults->Clear();
    faults->ReportDependencies({});
    // Missing application data is no reason to stop, in contrast to missing dependencies: the
    // bundle still comes, with that field null.
    faults->Fail(DatabaseOperation::GetDocument, "appData", "Network down");
    Start();
    AwaitBundles(1);
    EXPECT_FALSE(bundles[0]->CloudAppData);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Not connected"), 1);
}

TEST_F(CloudLoaderTest, TheBackOfficeReadsGiveOneBundleWithTheirLists)
{
    TeacherWithTree();
    // The loader is never started here. The back-office reads work without that step, which is
    // also why the bundle holds no application data.
    loader = std::make_unique<CloudLoader>(false);
    subscription = loader->OnDatabaseLoaded.Subscribe([this](const std::shared_ptr<CloudData>& bundle) { bundles.push_back(bundle); });
    loader->FetchAllClassroom();
    AwaitBundles(1);
    // This reads the whole collection: three classrooms, though the teacher's own tree has only
    // two.
    EXPECT_EQ(bundles[0]->CloudClassroomDataList.size(), 3u);
    EXPECT_TRUE(bundles[0]->CloudTeacherDataList.empty());
    EXPECT_FALSE(bundles[0]->CloudAppData);
    loader->FetchAllTeachersAndClassrooms();
    // Two collections are read, but the result is one more bundle with both lists, so the loader
    // has to wait for both before it publishes.
    AwaitBundles(2);
    EXPECT_EQ(bundles[1]->CloudTeacherDataList.size(), 1u);
    EXPECT_EQ(bundles[1]->CloudClassroomDataList.size(), 3u);
    for (const char* line : {"FetchAllTeachers", "OnTeachersLoaded", "OnClassroomsLoaded"})
        EXPECT_GE(log.Count(Engine::LogLevel::Info, line), 1) << line;
}

} // namespace
