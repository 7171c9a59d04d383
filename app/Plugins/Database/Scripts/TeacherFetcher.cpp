#include "app/Plugins/Database/Scripts/TeacherFetcher.h"

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Timestamp.h"
#include "engine/Core/Log.h"

namespace Sprout {

using Names = Constants::Database;

void TeacherFetcher::FetchTeacher(const Cloud::User& user)
{
    Debug("Fetching teacher...");
    _user = user;
    SetFailureForm([] {
        if (Cloud::Auth* auth = CloudClients::Auth())
            auth->SignOut();
    });
    Collection(Names::TEACHERS_REF).Document(user.Id).Get().ContinueWith(
        [self = Self<TeacherFetcher>()](const Cloud::Task<Cloud::DocumentSnapshot>& read) { self->OnTeacherRead(read); });
}

void TeacherFetcher::OnTeacherRead(const Cloud::Task<Cloud::DocumentSnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    if (read.Result().Exists())
        FetchExistingTeacher(read.Result());
    else
        HandleNewTeacher();
}

void TeacherFetcher::FetchExistingTeacher(const Cloud::DocumentSnapshot& document)
{
    Debug("Fetching existing teacher...");
    _teacher = std::make_shared<CloudTeacherData>(_user.Id, document.Fields());
    auto classrooms = std::make_shared<ClassroomsFetcher>(_progress);
    Follow(*classrooms, classrooms->OnClassroomsLoaded,
           [self = Self<TeacherFetcher>()](const ClassroomsFetcher::Records& loaded) { self->OnClassroomsLoaded(loaded); });
    classrooms->FetchClassrooms(document.Id());
}

void TeacherFetcher::OnClassroomsLoaded(const ClassroomsFetcher::Records& classrooms)
{
    if (HasFailed())
        return;
    Adopt(_teacher, _teacher->CloudClassroomsData, classrooms);
    OnTeacherLoaded.Raise(_teacher);
}

void TeacherFetcher::HandleNewTeacher()
{
    Debug("Handling new teacher...");
    Cloud::Map fields{
        {Names::IS_FIRST_TIME, true},
        {Names::CREATION_DATE, Cloud::Timestamp::Now()},
        {Names::ID, _user.Id},
    };
    if (!_user.Email.empty())
        fields[Names::EMAIL] = _user.Email;
    _teacher = std::make_shared<CloudTeacherData>(_user.Id, std::move(fields));
    CloudSaver::AddUser(*_teacher);
    OnTeacherLoaded.Raise(_teacher);
}

void TeacherFetcher::FetchAllTeacher()
{
    Debug("Fetching all teachers ...");
    SetFailureForm([this] { OnTeachersLoaded.Raise(Records{}); });
    Collection(Names::TEACHERS_REF).Get().ContinueWith(
        [self = Self<TeacherFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnAllTeachersRead(read); });
}

void TeacherFetcher::OnAllTeachersRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    _teachers.clear();
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    _teachers = MakeRecords<CloudTeacherData>(read.TakeResult(), false, "Fetching teacher ",
                                              [](const auto&, const Cloud::DocumentReference&) {});
    OnTeachersLoaded.Raise(_teachers);
}

} // namespace Sprout
