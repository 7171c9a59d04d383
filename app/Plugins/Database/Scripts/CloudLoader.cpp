/*
 * Turns start-up and account changes into bundles of records for the subscribers of
 * OnDatabaseLoaded. InitializeCloud checks the store, reads the application data and then
 * subscribes to the account state; UserStateChangedHandler picks the teacher, the stored student
 * or nobody. Each fetch stores its result in a member, and DatabaseLoaded copies the members into
 * a new bundle, so a bundle also carries records left from earlier loads. Failures wait in
 * _loadError until the next bundle takes them.
 */
#include "app/Plugins/Database/Scripts/CloudLoader.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/AppDataFetcher.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/StudentsFetcher.h"
#include "app/Plugins/Database/Scripts/TeacherFetcher.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

// _alive holds a pointer to this loader and is its only strong owner, so a continuation's weak_ptr
// expires with the loader.
CloudLoader::CloudLoader(bool showDebug) : _showDebug(showDebug), _alive(std::make_shared<CloudLoader*>(this)) {}

CloudLoader::~CloudLoader() = default;

template <class FetcherType>
void CloudLoader::Watch(FetcherType& fetcher, Engine::Subscription loaded)
{
    // Subscriptions of fetchers that have answered are spent: drop them as new ones come.
    std::erase_if(_fetches, [](const Engine::Subscription& subscription) { return !subscription.IsActive(); });
    _fetches.push_back(std::move(loaded));
    // The failure handler only notes the message and raises no bundle. To be reported with its own
    // load, it must run before the handler that ends that load.
    _fetches.push_back(fetcher.OnFetchFailed.Subscribe([this](const std::string& message) { _loadError = message; }));
}

void CloudLoader::InitializeCloud()
{
    Cloud::Database* database = CloudClients::Database();
    if (!database) {
        Engine::Log::Error("Cloud dependencies are not resolved: no cloud database is open");
        // Raised within the call itself, so a listener must subscribe before calling
        // InitializeCloud.
        return OnCloudUnavailable.Raise("No database is open");
    }
    database->CheckDependencies().ContinueWith([alive = std::weak_ptr<CloudLoader*>(_alive)](
                                                   const Cloud::Task<Cloud::DependencyReport>& check) {
        auto loader = alive.lock();
        if (!loader)
            return;
        CloudLoader& self = **loader;
        // A check that did not complete is turned into a report of its own, so one test below
        // covers both a failed check and an unavailable store.
        const Cloud::DependencyReport report =
            check.IsCompleted() ? check.Result() : Cloud::DependencyReport{Cloud::DependencyStatus::UnavailableOther, check.Error()};
        if (report.Status != Cloud::DependencyStatus::Available) {
            Engine::Log::Error("Could not resolve all cloud dependencies: " + std::string(Cloud::ToString(report.Status)));
            return self.OnCloudUnavailable.Raise(report.Detail.empty() ? std::string(Cloud::ToString(report.Status)) : report.Detail);
        }
        if (self._showDebug)
            Engine::Log::Info("Cloud dependencies are available");
        auto fetcher = std::make_shared<AppDataFetcher>(FetchProgressFor(self._showDebug));
        // The application data only decides the version check: a failed read is logged by the
        // fetcher and the start goes on without it.
        self._fetches.push_back(fetcher->OnAppDataLoaded.Subscribe(
            [&self](const std::shared_ptr<CloudAppData>& appData) { self.GetAppDataCompleted(appData); }));
        // The subscription above comes first, so that the answer cannot arrive unheard.
        fetcher->FetchAppData(Engine::Device::PlatformName());
    });
}

// Null application data is accepted and stored like a record, and the start goes on.
void CloudLoader::GetAppDataCompleted(const std::shared_ptr<CloudAppData>& appData)
{
    _appData = appData;
    _auth = CloudClients::Auth();
    if (!_auth) {
        Engine::Log::Error("No account service is open: teachers cannot sign in");
        // With no account service there will be no state change to wait for, so the handler is
        // called directly. It sees no user before or now and goes on to the stored student.
        return UserStateChangedHandler();
    }
    _userStateChanged = _auth->SubscribeStateChanged([this] { UserStateChangedHandler(); });
}

void CloudLoader::UserStateChangedHandler()
{
    Engine::Log::Info("User State Changed");
    const std::optional<Cloud::User> current = _auth ? _auth->CurrentUser() : std::nullopt;
    // Two empty users count as the same, as do two with equal IDs; "A" against "B", or against
    // none, is a change. The order of the tests keeps either optional from being dereferenced
    // while empty.
    const bool sameUser = current.has_value() == _user.has_value() && (!current || current->Id == _user->Id);
    if (sameUser) {
        using Keys = Constants::StoredSettings;
        // Both keys are needed, because a student is looked up within a classroom.
        if (Engine::Settings::HasKey(Keys::CLASSROOM_ID) && Engine::Settings::HasKey(Keys::STUDENT_ID)) {
            const std::string classroomID = Engine::Settings::GetString(Keys::CLASSROOM_ID);
            const std::string studentID = Engine::Settings::GetString(Keys::STUDENT_ID);
            Engine::Log::Info("Signed in as student " + studentID + " from classroom " + classroomID);
            // The two reads are independent and each ends with its own bundle, so the first to
            // arrive may hold the classroom without the student, or the reverse.
            FetchClassroom(classroomID);
            FetchStudent(classroomID, studentID);
            return;
        }
        Engine::Log::Info("Not connected");
        return DatabaseLoaded();
    }
    if (current) {
        Engine::Log::Info("Signed in as teacher: " + current->Id);
        // Set before FetchTeacher, which dereferences _user. A further notification for this
        // account then compares as unchanged.
        _user = current;
        _auth->ReloadUser();
        return FetchTeacher();
    }
    // Only a change from a user to none gets this far, so _user has a value; its ID is logged
    // before the reset. The application data and the whole-database lists are kept.
    Engine::Log::Info("Signed out as teacher " + _user->Id);
    _user.reset();
    _teacher.reset();
    _classroom.reset();
    _student.reset();
    DatabaseLoaded();
}

void CloudLoader::FetchTeacher()
{
    auto fetcher = std::make_shared<TeacherFetcher>(FetchProgressFor(_showDebug));
    // The ID is copied when the read starts, because _user may differ by the time the answer
    // comes.
    Watch(*fetcher, fetcher->OnTeacherLoaded.Subscribe([this, userID = _user->Id](const std::shared_ptr<CloudTeacherData>& record) {
        OnTeacherLoaded(userID, record);
    }));
    fetcher->FetchTeacher(*_user);
}

void CloudLoader::OnTeacherLoaded(const std::string& userID, const std::shared_ptr<CloudTeacherData>& record)
{
    // A tree that arrives after its teacher signed out (or another signed in) is not theirs to show.
    if (!_user || _user->Id != userID) {
        Engine::Log::Warning("The tree of teacher " + userID + " arrived after the account changed; it is dropped");
        return;
    }
    _teacher = record;
    DatabaseLoaded();
}

void CloudLoader::FetchClassroom(const std::string& classroomID)
{
    auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgressFor(_showDebug));
    Watch(*fetcher, fetcher->OnClassroomLoaded.Subscribe(
                        [this](const std::shared_ptr<CloudClassroomData>& record) { OnClassroomLoaded(record); }));
    fetcher->FetchClassroomWithoutStudents(classroomID);
}

void CloudLoader::OnClassroomLoaded(const std::shared_ptr<CloudClassroomData>& record)
{
    _classroom = record;
    // The flag tells subscribers that this bundle answers a read of the stored student, not a
    // change of account.
    DatabaseLoaded(true);
}

void CloudLoader::FetchStudent(const std::string& classroomID, const std::string& studentID)
{
    auto fetcher = std::make_shared<StudentsFetcher>(FetchProgressFor(_showDebug));
    Watch(*fetcher, fetcher->OnStudentsLoaded.Subscribe(
                        [this](const std::optional<StudentsFetcher::Records>& list) { OnStudentLoaded(list); }));
    fetcher->FetchStudent(classroomID, studentID);
}

void CloudLoader::OnStudentLoaded(const std::optional<std::vector<std::shared_ptr<CloudStudentData>>>& list)
{
    // A missing list and an empty one both clear the student, so an older record does not stay in
    // the bundle.
    _student = list && !list->empty() ? list->front() : nullptr;
    DatabaseLoaded(true);
}

void CloudLoader::FetchAllTeachersAndClassrooms()
{
    Engine::Log::Info("FetchAllTeachers");
    auto fetcher = std::make_shared<TeacherFetcher>(FetchProgressFor(_showDebug));
    Watch(*fetcher, fetcher->OnTeachersLoaded.Subscribe(
                        [this](const TeacherFetcher::Records& list) { OnTeachersLoaded(list); }));
    fetcher->FetchAllTeacher();
}

void CloudLoader::OnTeachersLoaded(const std::vector<std::shared_ptr<CloudTeacherData>>& list)
{
    Engine::Log::Info("OnTeachersLoaded");
    _teachers = list;
    // No bundle is raised between the two reads; the teachers wait in _teachers until the
    // classrooms arrive.
    FetchAllClassroom();
}

// Serves as the second step after the teachers and also as a read of its own, in which case the
// bundle carries whatever _teachers already held.
void CloudLoader::FetchAllClassroom()
{
    Engine::Log::Info("FetchAllClassroom");
    auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgressFor(_showDebug));
    Watch(*fetcher, fetcher->OnClassroomsLoaded.Subscribe(
                        [this](const ClassroomsFetcher::Records& list) { OnClassroomsLoaded(list); }));
    fetcher->FetchAllClassroom();
}

void CloudLoader::OnClassroomsLoaded(const std::vector<std::shared_ptr<CloudClassroomData>>& list)
{
    Engine::Log::Info("OnClassroomsLoaded");
    _classrooms = list;
    DatabaseLoaded();
}

void CloudLoader::DatabaseLoaded(bool answersStoredStudent)
{
    Engine::Log::Info("Start DatabaseLoaded");
    // A new bundle each time leaves those already handed out unchanged by later loads, though the
    // records themselves are shared through their pointers.
    auto bundle = std::make_shared<CloudData>();
    bundle->CloudTeacherData = _teacher;
    bundle->CloudClassroomData = _classroom;
    bundle->CloudStudentData = _student;
    bundle->CloudClassroomDataList = _classrooms;
    bundle->CloudAppData = _appData;
    bundle->CloudTeacherDataList = _teachers;
    // Takes the message and leaves _loadError empty, so one failure appears in one bundle only.
    bundle->LoadError = std::exchange(_loadError, {});
    bundle->AnswersStoredStudent = answersStoredStudent;
    const std::size_t subscribers = OnDatabaseLoaded.SubscriberCount();
    Engine::Log::Info("DatabaseLoaded : " + (subscribers ? std::to_string(subscribers) + " subscribed" : std::string()));
    // Raised last, when the bundle is complete and the error has been cleared, so a load started
    // by a subscriber begins with no old failure.
    OnDatabaseLoaded.Raise(bundle);
}

} // namespace Sprout
