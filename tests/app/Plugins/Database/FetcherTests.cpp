/*
 * Tests what the teacher, classroom, student and application data fetchers raise when they read a
 * small sample tree from the database. A test attaches a Raised record to a fetcher's result event
 * and failure event, starts the request, then runs frames with Await until something has been
 * raised. Watching comes before the request, so an answer raised straight away is still seen.
 * Planted faults make chosen reads fail, and the captured log shows what was reported. Outcomes
 * after a fault differ by request: some raise an empty or null result, others raise the failure
 * alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/AppDataFetcher.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/StudentsFetcher.h"
#include "app/Plugins/Database/Scripts/TeacherFetcher.h"
#include "tests/support/SampleTree.h"

namespace {

using namespace Sprout;
using Cloud::DatabaseOperation;

// What one request raised: every result of its event, and its failures.
template <class Result>
struct Raised {
    std::vector<Result> results;
    std::vector<std::string> failures;
    std::vector<Engine::Subscription> subscriptions;

    // Call this before starting the request. The handlers write through this, so the record has to
    // stay in place for as long as it is subscribed.
    template <class FetcherType, class Event>
    void Watch(FetcherType& fetcher, Event& loaded)
    {
        subscriptions.push_back(loaded.Subscribe([this](const Result& result) { results.push_back(result); }));
        subscriptions.push_back(fetcher.OnFetchFailed.Subscribe([this](const std::string& message) { failures.push_back(message); }));
    }
    // Either list is enough: a failed teacher read raises a failure alone, while a failed
    // classroom read raises both a failure and an empty list.
    bool Answered() const { return !results.empty() || !failures.empty(); }
};

// Keeps the order of the records, so comparing the outcome with a list of identifiers checks the
// order as well as the content.
std::vector<std::string> Ids(const auto& records)
{
    std::vector<std::string> ids;
    for (const auto& record : records)
        ids.push_back(record->ID);
    return ids;
}

// Gives each test a fresh account whose teacher document already exists, with the sample
// classrooms below it. Tests that need another teacher replace user before calling FetchTeacher.
class Fetchers : public Testing::SampleTree {
protected:
    Fetchers()
    {
        // The account comes first because WriteTree needs its identifier to place the teacher's
        // document.
        auto created = auth->CreateUserWithEmail("rivera@ecole.fr", "secret1");
        EXPECT_TRUE(DrainUntil([&] { return created.IsDone(); }));
        user = created.Result();
        WriteTree(user.Id);
        // Drops what the setup logged, since some tests count every error or progress line.
        log.Clear();
    }

    // Runs the request until it has answered, then a few more frames to catch a second answer.
    template <class Result>
    void Await(Raised<Result>& raised)
    {
        EXPECT_TRUE(DrainUntil([&] { return raised.Answered(); }));
        Settle();
        Drain();
    }
    // Runs the request long enough for any answer to have come (for requests that must not answer).
    void RunOut()
    {
        // The absence of an answer cannot be waited for, so a fixed number of rounds takes the
        // place of a condition.
        for (int i = 0; i < 20; ++i)
            Settle();
    }

    // The local pointer to the fetcher is dropped on return, before the test calls Await, so a
    // request still under way cannot count on its caller to keep the fetcher.
    Raised<std::shared_ptr<CloudTeacherData>> FetchTeacher(FetchProgress progress = FetchProgress::Silent)
    {
        Raised<std::shared_ptr<CloudTeacherData>> raised;
        auto fetcher = std::make_shared<TeacherFetcher>(progress);
        raised.Watch(*fetcher, fetcher->OnTeacherLoaded);
        fetcher->FetchTeacher(user);
        return raised;
    }

    Cloud::User user;
};

TEST_F(Fetchers, ATeacherComesWithTheWholeTreeLinkedBottomUp)
{
    auto raised = FetchTeacher();
    Await(raised);
    // The size is asserted rather than expected because the next line indexes the list; the same
    // holds for the other ASSERT checks before an index.
    ASSERT_EQ(raised.results.size(), 1u);
    const auto& teacher = raised.results[0];
    EXPECT_EQ(teacher->ID, user.Id);
    EXPECT_EQ(teacher->Data.at("name"), Cloud::Value("Ms Rivera"));
    // The database also holds a classroom QQ7QQ, which must not appear here: only this teacher's
    // own classrooms are attached.
    ASSERT_EQ(Ids(teacher->CloudClassroomsData), (std::vector<std::string>{"AB2CD", "ZK3P9"}));
    const auto& classroom = teacher->CloudClassroomsData[0];
    // The link to the parent does not own it, so lock() must give back the very object whose list
    // holds this child.
    EXPECT_EQ(classroom->CloudParentData.lock(), teacher);
    // A classroom without students still has to count as finished, otherwise the teacher above it
    // would never be raised.
    EXPECT_TRUE(teacher->CloudClassroomsData[1]->CloudStudentsData.empty());
    // Students by name; the other levels in the database's order.
    ASSERT_EQ(Ids(classroom->CloudStudentsData), (std::vector<std::string>{"s2", "s1"}));
    // Sorting by name puts s2 before s1, so index 1 is s1, the student who has a programme.
    const auto& zoe = classroom->CloudStudentsData[1];
    EXPECT_EQ(zoe->CloudParentData.lock(), classroom);
    EXPECT_TRUE(classroom->CloudStudentsData[0]->CloudProgrammesData.empty());
    ASSERT_EQ(Ids(zoe->CloudProgrammesData), std::vector<std::string>{"programme01"});
    const auto& programme = zoe->CloudProgrammesData[0];
    ASSERT_EQ(Ids(programme->CloudThemesData), (std::vector<std::string>{"theme01", "theme02"}));
    const auto& theme = programme->CloudThemesData[0];
    EXPECT_EQ(theme->CloudParentData.lock(), programme);
    EXPECT_TRUE(programme->CloudThemesData[1]->CloudModulesData.empty());
    ASSERT_EQ(Ids(theme->CloudModulesData), (std::vector<std::string>{"module01", "module02"}));
    const auto& module = theme->CloudModulesData[0];
    EXPECT_EQ(module->CloudParentData.lock(), theme);
    EXPECT_EQ(module->Data.at("points"), Cloud::Value(5));
    // Students, programmes and modules keep the reference they were read from; the others do not.
    EXPECT_EQ(module->CloudReferenceLocal.Path(), std::string(Theme01) + "/modules/module01");
    // Asking for the reference must agree with the stored one where a record kept it.
    EXPECT_EQ(module->CloudReference().Path(), module->CloudReferenceLocal.Path());
    EXPECT_EQ(zoe->CloudReferenceLocal.Path(), S1);
    EXPECT_EQ(programme->CloudReferenceLocal.Path(), std::string(S1) + "/programmes/programme01");
    EXPECT_FALSE(theme->CloudReferenceLocal.IsValid());
    EXPECT_FALSE(classroom->CloudReferenceLocal.IsValid());
    EXPECT_TRUE(raised.failures.empty());
}

// Covers a user without a teacher document: the fetcher writes one and raises it, and the data
// raised must equal the data stored.
TEST_F(Fetchers, ANewTeacherGetsADocumentAndIsLoadedAtOnceWithoutClassrooms)
{
    for (const std::string email : {"new@ecole.fr", ""}) {
        // The identifier differs per pass, newcomer12 for the twelve-character address and
        // newcomer0 for the empty one, so the second pass does not find the document written by
        // the first.
        user = {"newcomer" + std::to_string(email.size()), email};
        auto raised = FetchTeacher();
        Await(raised);
        ASSERT_EQ(raised.results.size(), 1u);
        const auto& teacher = raised.results[0];
        EXPECT_TRUE(teacher->CloudClassroomsData.empty());
        const Cloud::Map stored = Read("teachers/" + user.Id);
        EXPECT_EQ(stored, teacher->Data);
        EXPECT_EQ(stored.at("is_first_time"), Cloud::Value(true));
        EXPECT_EQ(stored.at("id"), Cloud::Value(user.Id));
        // The time of creation cannot be known in advance, so only the presence of a timestamp is
        // checked.
        EXPECT_NE(stored.at("creation_date").AsTimestamp(), nullptr);
        if (email.empty()) {
            // The three fields are is_first_time, id and creation_date; a known address adds email
            // as the fourth.
            EXPECT_EQ(stored.size(), 3u) << "no e-mail field when the address is not known";
        } else {
            EXPECT_EQ(stored.size(), 4u);
            EXPECT_EQ(stored.at("email"), Cloud::Value(email));
        }
    }
}

// Goes through the reads one level at a time and expects the same outcome from each: one failure,
// one error line, no teacher and no signed-in user.
TEST_F(Fetchers, AFaultAtAnyLevelOfATeachersTreeFailsTheReadOnceAndSignsTheTeacherOut)
{
    for (const auto& [operation, path] : ReadAtEachLevel()) {
        // The failure in the previous pass signed the teacher out, so each pass has to sign in
        // again before the sign-out can be observed.
        auto signIn = auth->SignInWithEmail("rivera@ecole.fr", "secret1");
        ASSERT_TRUE(DrainUntil([&] { return signIn.IsDone(); }));
        ASSERT_TRUE(auth->CurrentUser());
        log.Clear();
        faults->Fail(operation, path, "Network down");
        auto raised = FetchTeacher();
        Await(raised);
        // Sibling reads may still be finishing after the first failure. Running on shows that they
        // raise neither a second failure nor a late teacher.
        RunOut();
        EXPECT_TRUE(raised.results.empty()) << path;
        EXPECT_EQ(raised.failures, std::vector<std::string>{"Network down"}) << path;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Network down"), 1) << path;
        EXPECT_FALSE(auth->CurrentUser()) << path;
        // Without this the next pass would still meet the fault of this level, and its own level
        // would not be tested.
        faults->Clear();
    }
}

TEST_F(Fetchers, OneFaultedModulesReadAmongManyStopsOnlyTheRequestAboveIt)
{
    // A second programme with a theme of its own gives the request another branch that can succeed
    // while the first one fails.
    Document(std::string(S1) + "/programmes/programme02").Set({{"id", "programme02"}});
    Document(std::string(S1) + "/programmes/programme02/themes/theme01").Set({{"id", "theme01"}});
    Settle();
    // The last argument limits the fault to one read, so the modules of the other themes are still
    // read normally.
    faults->Fail(DatabaseOperation::RunQuery, std::string(Theme01) + "/modules", "Timed out", 1);
    Raised<std::optional<StudentsFetcher::Records>> raised;
    auto fetcher = std::make_shared<StudentsFetcher>(FetchProgress::Silent);
    raised.Watch(*fetcher, fetcher->OnStudentsLoaded);
    fetcher->FetchStudents(Document("classrooms/AB2CD"));
    Await(raised);
    RunOut();
    // No partial list is raised for a classroom's students. FetchStudent differs: after a fault it
    // raises a result without a value as well as the failure.
    EXPECT_TRUE(raised.results.empty());
    EXPECT_EQ(raised.failures, std::vector<std::string>{"Timed out"});
}

// FetchClassroom raises one list in every case. An unknown code and a failed read both give an
// empty one, so only the failure event and the log tell them apart.
TEST_F(Fetchers, OneClassroomWithItsStudentsOrAnEmptyListWhenItCannotBeHad)
{
    struct Case {
        const char* what;
        std::string code;
        std::optional<DatabaseOperation> fault;
        std::string faultPath;
        std::vector<std::string> students; // empty: an empty list is raised
        bool failed;
        int errors;
    };
    // The last two faults sit at opposite ends of the tree: one stops the classroom document
    // itself, the other a modules read far below it. Both must empty the whole list instead of
    // giving a classroom with missing parts.
    const std::vector<Case> cases = {
        {"present", "AB2CD", {}, "", {"s2", "s1"}, false, 0},
        {"no such code", "XXXXX", {}, "", {}, false, 0},
        {"its document unreadable", "AB2CD", DatabaseOperation::GetDocument, "classrooms", {}, true, 1},
        {"a progress read faulted", "AB2CD", DatabaseOperation::RunQuery, std::string(Theme01) + "/modules", {}, true, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        if (c.fault)
            faults->Fail(*c.fault, c.faultPath, "Network down");
        Raised<ClassroomsFetcher::Records> raised;
        auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        raised.Watch(*fetcher, fetcher->OnClassroomsLoaded);
        fetcher->FetchClassroom(c.code);
        Await(raised);
        ASSERT_EQ(raised.results.size(), 1u) << c.what;
        if (c.students.empty()) {
            EXPECT_TRUE(raised.results[0].empty()) << c.what;
        } else {
            ASSERT_EQ(raised.results[0].size(), 1u) << c.what;
            EXPECT_EQ(Ids(raised.results[0][0]->CloudStudentsData), c.students) << c.what;
            EXPECT_EQ(raised.results[0][0]->CloudStudentsData[0]->CloudParentData.lock(), raised.results[0][0]);
        }
        EXPECT_EQ(raised.failures.size(), c.failed ? 1u : 0u) << c.what;
        // Counts error lines of any text, so a fault deep in the tree must be logged once and not
        // again at each level it passes on the way up.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors) << c.what;
        faults->Clear();
    }
}

// Runs the classroom read and the student read side by side. They are separate requests, so one
// can succeed while the other fails, as in the last case.
TEST_F(Fetchers, TheStoredStudentsTwoReadsGiveTheirRecordOrNone)
{
    struct Case {
        const char* what;
        std::string classroom, student;
        std::optional<DatabaseOperation> fault;
        std::string faultPath;
        bool classroomFound, studentFound;
        // Each message is expected this many times, so 1 means one line from each of the two
        // fetchers.
        int missingLines; // "Classroom doesn't exists" and "Student removed"
    };
    // A missing document and an unreadable one both give no record, but only the missing one logs
    // the two messages. The modules fault leaves the classroom found, because that request does
    // not read below its own document.
    const std::vector<Case> cases = {
        {"both present", "AB2CD", "s1", {}, "", true, true, 0},
        {"documents gone", "XXXXX", "gone", {}, "", false, false, 1},
        {"documents unreadable", "AB2CD", "s1", DatabaseOperation::GetDocument, "classrooms", false, false, 0},
        {"a progress read faulted", "AB2CD", "s1", DatabaseOperation::RunQuery, std::string(Theme01) + "/modules", true, false, 0},
    };
    for (const Case& c : cases) {
        log.Clear();
        if (c.fault)
            faults->Fail(*c.fault, c.faultPath, "Network down");
        Raised<std::shared_ptr<CloudClassroomData>> classroom;
        auto classroomFetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        classroom.Watch(*classroomFetcher, classroomFetcher->OnClassroomLoaded);
        classroomFetcher->FetchClassroomWithoutStudents(c.classroom);
        Raised<std::optional<StudentsFetcher::Records>> student;
        auto studentFetcher = std::make_shared<StudentsFetcher>(FetchProgress::Silent);
        student.Watch(*studentFetcher, studentFetcher->OnStudentsLoaded);
        studentFetcher->FetchStudent(c.classroom, c.student);
        // Both requests are already running here, so the student's answer may arrive during the
        // first wait; its Raised record keeps it until it is checked.
        Await(classroom);
        Await(student);
        ASSERT_EQ(classroom.results.size(), 1u) << c.what;
        ASSERT_EQ(student.results.size(), 1u) << c.what;
        ASSERT_EQ(classroom.results[0] != nullptr, c.classroomFound) << c.what;
        if (c.classroomFound) {
            EXPECT_TRUE(classroom.results[0]->CloudStudentsData.empty()) << "read without its students";
        }
        ASSERT_EQ(student.results[0].has_value(), c.studentFound) << c.what;
        if (c.studentFound) {
            const auto& record = student.results[0]->at(0);
            EXPECT_EQ(record->ID, "s1");
            // The student was read alone, without a classroom record to link to, so both the
            // parent and the stored reference stay unset. The levels below are still filled in.
            EXPECT_TRUE(record->CloudParentData.expired());
            EXPECT_FALSE(record->CloudReferenceLocal.IsValid());
            EXPECT_EQ(Ids(record->CloudProgrammesData[0]->CloudThemesData[0]->CloudModulesData),
                      (std::vector<std::string>{"module01", "module02"}));
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Classroom doesn't exists"), c.missingLines) << c.what;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Student removed"), c.missingLines) << c.what;
        // A missing student is not a failure: the event is raised only when a read was faulted,
        // and then once.
        EXPECT_EQ(student.failures.size(), c.fault ? 1u : 0u) << c.what;
        faults->Clear();
    }
}

TEST_F(Fetchers, WholeCollectionsComeWithoutChildrenOrEmptyWhenUnreadable)
{
    // The faulted pass comes last, so the faults need no clearing before another pass.
    for (bool fault : {false, true}) {
        if (fault) {
            faults->Fail(DatabaseOperation::RunQuery, "classrooms", "Network down");
            faults->Fail(DatabaseOperation::RunQuery, "teachers", "Network down");
        }
        Raised<ClassroomsFetcher::Records> classrooms;
        auto classroomsFetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        classrooms.Watch(*classroomsFetcher, classroomsFetcher->OnClassroomsLoaded);
        classroomsFetcher->FetchAllClassroom();
        Raised<TeacherFetcher::Records> teachers;
        auto teachersFetcher = std::make_shared<TeacherFetcher>(FetchProgress::Silent);
        teachers.Watch(*teachersFetcher, teachersFetcher->OnTeachersLoaded);
        teachersFetcher->FetchAllTeacher();
        Await(classrooms);
        Await(teachers);
        ASSERT_EQ(classrooms.results.size(), 1u);
        ASSERT_EQ(teachers.results.size(), 1u);
        // An unreadable collection must still raise its list, only empty, so a listener is not
        // left waiting.
        if (fault) {
            EXPECT_TRUE(classrooms.results[0].empty());
            EXPECT_TRUE(teachers.results[0].empty());
            continue;
        }
        // These are all the stored classrooms, including QQ7QQ, which is not in the sample
        // teacher's own list.
        EXPECT_EQ(Ids(classrooms.results[0]), (std::vector<std::string>{"AB2CD", "QQ7QQ", "ZK3P9"}));
        // AB2CD does have students in the database, so an empty list here shows that they were not
        // read.
        EXPECT_TRUE(classrooms.results[0][0]->CloudStudentsData.empty());
        EXPECT_EQ(Ids(teachers.results[0]), std::vector<std::string>{user.Id});
        EXPECT_TRUE(teachers.results[0][0]->CloudClassroomsData.empty());
    }
}

// The result event is raised once whether the record exists, is missing or cannot be read. Both of
// the latter give null, and only the failed read logs an error.
TEST_F(Fetchers, ApplicationDataIsTheRecordOrNoneWhateverHappened)
{
    Document("appData/Android").Set({{"buildNo", 12}, {"versionWarningType", 1}});
    // Lets the write finish, so that the first case finds the document.
    Settle();
    struct Case {
        const char* platform;
        bool fault;
        bool found;
    };
    // No document is written for iOS, which makes it the missing case; the second Android entry
    // has its document but cannot read it.
    for (const Case& c : {Case{"Android", false, true}, Case{"iOS", false, false}, Case{"Android", true, false}}) {
        log.Clear();
        if (c.fault)
            faults->Fail(DatabaseOperation::GetDocument, "appData", "Network down");
        Raised<std::shared_ptr<CloudAppData>> raised;
        auto fetcher = std::make_shared<AppDataFetcher>(FetchProgress::Silent);
        raised.Watch(*fetcher, fetcher->OnAppDataLoaded);
        fetcher->FetchAppData(c.platform);
        Await(raised);
        ASSERT_EQ(raised.results.size(), 1u) << c.platform;
        ASSERT_EQ(raised.results[0] != nullptr, c.found) << c.platform;
        if (c.found) {
            EXPECT_EQ(raised.results[0]->ID, "Android");
            EXPECT_EQ(raised.results[0]->Data.at("buildNo"), Cloud::Value(12));
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Fetching appDatas failed : Network down"), c.fault ? 1 : 0);
        faults->Clear();
    }
}

// Fetches the same teacher silently and then with logging, and counts the Info lines against the
// shape of the sample tree.
TEST_F(Fetchers, ProgressLinesOnlyWithTheDebugFlag)
{
    for (FetchProgress progress : {FetchProgress::Silent, FetchProgress::Logged}) {
        log.Clear();
        auto raised = FetchTeacher(progress);
        Await(raised);
        ASSERT_EQ(raised.results.size(), 1u);
        const int lines = log.Count(Engine::LogLevel::Info);
        if (progress == FetchProgress::Silent) {
            // The count takes in every Info line, so even one progress message in silent mode
            // fails the test.
            EXPECT_EQ(lines, 0);
            continue;
        }
        // Each of these belongs to a step taken once in the sample tree. "Students loaded" is
        // among them although two classrooms ask for students, as ZK3P9 has none.
        for (const char* line : {"Fetching teacher...", "Fetching existing teacher...", "Fetching classrooms...",
                                 "Fetching classroom AB2CD...", "Classrooms loaded", "Fetching student s1...",
                                 "Students loaded", "Fetching programme programme01...", "Fetching themes...",
                                 "Fetching theme theme01...", "Fetching module01..."})
            EXPECT_EQ(log.Count(Engine::LogLevel::Info, line), 1) << line;
        // Every classroom asks for its students, every student for its programmes, every theme for
        // its modules.
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Fetching students..."), 2);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Fetching programmes..."), 2);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Fetching modules..."), 2);
        // One "Themes loaded" per programme and one per theme that has finished its modules.
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Themes loaded"), 2);
    }
}

} // namespace
