#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudData.h"
#include "cloud/Auth/Auth.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

// Connects the application to the cloud at start-up and decides, at every change of the signed-in
// account, which records it starts from: the signed-in teacher's whole tree, the classroom and
// student stored on the device, or nobody. Each decision ends with a new bundle on
// OnDatabaseLoaded; a load that fails still ends with one, which carries the failure in LoadError.
// The back-office tools use its two whole-database reads instead. Main thread only.
class CloudLoader {
public:
    explicit CloudLoader(bool showDebug);
    ~CloudLoader();
    CloudLoader(const CloudLoader&) = delete;
    CloudLoader& operator=(const CloudLoader&) = delete;

    Engine::Event<const std::shared_ptr<CloudData>&> OnDatabaseLoaded;
    // The store cannot be opened or reached, and why: nothing is loaded until InitializeCloud is
    // called again and the store answers.
    Engine::Event<const std::string&> OnCloudUnavailable;

    // Checks the cloud client, reads the running platform's application data, then follows the
    // signed-in account for the rest of the run. Called once, and again after OnCloudUnavailable.
    void InitializeCloud();
    // Every teacher record, then every classroom record, then one bundle.
    void FetchAllTeachersAndClassrooms();
    // Every classroom record, then one bundle.
    void FetchAllClassroom();

private:
    void GetAppDataCompleted(const std::shared_ptr<CloudAppData>& appData);
    void UserStateChangedHandler();
    void FetchTeacher();
    void OnTeacherLoaded(const std::string& userID, const std::shared_ptr<CloudTeacherData>& record);
    void FetchClassroom(const std::string& classroomID);
    void OnClassroomLoaded(const std::shared_ptr<CloudClassroomData>& record);
    void FetchStudent(const std::string& classroomID, const std::string& studentID);
    void OnStudentLoaded(const std::optional<std::vector<std::shared_ptr<CloudStudentData>>>& list);
    void OnTeachersLoaded(const std::vector<std::shared_ptr<CloudTeacherData>>& list);
    void OnClassroomsLoaded(const std::vector<std::shared_ptr<CloudClassroomData>>& list);
    void DatabaseLoaded(bool answersStoredStudent = false);

    // Keeps a fetcher's subscriptions while it works, and notes its failure for the next bundle.
    template <class FetcherType>
    void Watch(FetcherType& fetcher, Engine::Subscription loaded);

    bool _showDebug;
    Cloud::Auth* _auth = nullptr;
    std::optional<Cloud::User> _user;
    std::shared_ptr<CloudTeacherData> _teacher;
    std::shared_ptr<CloudClassroomData> _classroom;
    std::shared_ptr<CloudStudentData> _student;
    std::shared_ptr<CloudAppData> _appData;
    std::vector<std::shared_ptr<CloudTeacherData>> _teachers;
    std::vector<std::shared_ptr<CloudClassroomData>> _classrooms;
    // Why the load that the next bundle ends failed; empty when it did not.
    std::string _loadError;

    Engine::Subscription _userStateChanged;
    std::vector<Engine::Subscription> _fetches;
    // Continuations of the client's answers hold it weakly: they do nothing once the loader is gone.
    std::shared_ptr<CloudLoader*> _alive;
};

} // namespace Sprout
