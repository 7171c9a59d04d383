/*
 * Reads classroom documents and, for two of the four requests, their students too. Each request
 * starts an asynchronous read whose handler builds the records. Where students are wanted, the
 * handler starts one student fetch per classroom, and OnStudentsLoaded raises the list once all
 * have answered. The list and both counters are shared members, so let one list request finish
 * before starting the next.
 */
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"

#include "app/Scripts/Constants.h"
#include "engine/Core/Log.h"

namespace Sprout {

using Names = Constants::Database;

void ClassroomsFetcher::FetchClassrooms(const std::string& teacherID)
{
    Debug("Fetching classrooms...");
    Collection(Names::CLASSROOMS_REF).WhereEqualTo(Names::TEACHER_ID, teacherID).Get().ContinueWith(
        [self = Self<ClassroomsFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnClassroomsRead(read); });
}

void ClassroomsFetcher::OnClassroomsRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    // Both counters are set before MakeRecords, whose callback starts the student fetches that
    // count towards them.
    _classroomsLoaded = 0;
    _classroomsToLoad = static_cast<int>(read.Result().Size());
    _classrooms = MakeRecords<CloudClassroomData>(read.TakeResult(), false, "Fetching classroom ",
                                                  [this](const auto& classroom, const auto& reference) { FetchStudents(classroom, reference); });
    // Without classrooms no student fetch will ever call OnStudentsLoaded, so the empty list is
    // raised here.
    if (_classroomsToLoad == 0)
        OnClassroomsLoaded.Raise(_classrooms);
}

Cloud::Task<Cloud::DocumentSnapshot> ClassroomsFetcher::ReadClassroom(const std::string& classroomID) const
{
    Debug("Fetching classroom " + classroomID + "...");
    return Collection(Names::CLASSROOMS_REF).Document(classroomID).Get();
}

void ClassroomsFetcher::FetchClassroom(const std::string& classroomID)
{
    // A failed read is answered with an empty list, so listeners cannot tell it from a classroom
    // that does not exist.
    SetFailureForm([this] { OnClassroomsLoaded.Raise(Records{}); });
    ReadClassroom(classroomID).ContinueWith(
        [self = Self<ClassroomsFetcher>()](const Cloud::Task<Cloud::DocumentSnapshot>& read) { self->OnClassroomRead(read); });
}

void ClassroomsFetcher::OnClassroomRead(const Cloud::Task<Cloud::DocumentSnapshot>& read)
{
    // Cleared first, so that a missing document raises an empty list and not the previous result.
    _classrooms.clear();
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    const Cloud::DocumentSnapshot& document = read.Result();
    if (!document.Exists())
        return OnClassroomsLoaded.Raise(_classrooms);
    // A single classroom uses the same counting as a list: with one to load, the first call of
    // OnStudentsLoaded raises it.
    _classroomsToLoad = 1;
    _classroomsLoaded = 0;
    auto classroom = std::make_shared<CloudClassroomData>(document.Id(), document.Fields());
    _classrooms.push_back(classroom);
    FetchStudents(classroom, document.Reference());
}

void ClassroomsFetcher::FetchClassroomWithoutStudents(const std::string& classroomID)
{
    // This request answers on the event for a single classroom, so its failure is null and not an
    // empty list.
    SetFailureForm([this] { OnClassroomLoaded.Raise(nullptr); });
    ReadClassroom(classroomID).ContinueWith(
        [self = Self<ClassroomsFetcher>()](const Cloud::Task<Cloud::DocumentSnapshot>& read) { self->OnClassroomAloneRead(read); });
}

void ClassroomsFetcher::OnClassroomAloneRead(const Cloud::Task<Cloud::DocumentSnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    const Cloud::DocumentSnapshot& document = read.Result();
    if (!document.Exists()) {
        // Logged as an error here, whereas FetchClassroom answers a missing document with an empty
        // list and no log.
        Engine::Log::Error("Classroom doesn't exists");
        return OnClassroomLoaded.Raise(nullptr);
    }
    OnClassroomLoaded.Raise(std::make_shared<CloudClassroomData>(document.Id(), document.Fields()));
}

void ClassroomsFetcher::FetchAllClassroom()
{
    Debug("Fetching all classroom ...");
    SetFailureForm([this] { OnClassroomsLoaded.Raise(Records{}); });
    Collection(Names::CLASSROOMS_REF).Get().ContinueWith(
        [self = Self<ClassroomsFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnAllClassroomsRead(read); });
}

void ClassroomsFetcher::OnAllClassroomsRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    _classrooms.clear();
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    // The callback only logs: no students are fetched, so the list is complete at once and no
    // counter is used.
    _classrooms = MakeRecords<CloudClassroomData>(read.TakeResult(), false, "Fetching classroom ",
                                                  [this](const auto& classroom, const auto&) { Debug("Fetched classroom " + classroom->ID + "..."); });
    OnClassroomsLoaded.Raise(_classrooms);
}

void ClassroomsFetcher::FetchStudents(const std::shared_ptr<CloudClassroomData>& classroom,
                                      const Cloud::DocumentReference& reference)
{
    // The member pointers name the classroom's student list, the event that reports the students
    // and the method that reads them; the last argument counts this classroom as done.
    FetchChildren(classroom, &CloudClassroomData::CloudStudentsData, &StudentsFetcher::OnStudentsLoaded,
                  &StudentsFetcher::FetchStudents, reference, [this] { OnStudentsLoaded(); });
}

void ClassroomsFetcher::OnStudentsLoaded()
{
    // With three classrooms to load, the first two calls count 1 and 2 and return; the third
    // reaches 3 and raises the list. The order in which they finish does not matter.
    if (++_classroomsLoaded < _classroomsToLoad)
        return;
    Debug("Classrooms loaded");
    OnClassroomsLoaded.Raise(_classrooms);
}

} // namespace Sprout
