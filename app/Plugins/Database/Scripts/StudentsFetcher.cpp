/*
 * Reads either all students of a classroom or a single one, each with its whole tree of
 * programmes. Both routes fill _students and the two counters, then start a programmes read per
 * student, and OnProgrammesLoaded raises the result when the last one has answered. The single
 * read differs in its failures: it also raises the loaded event with no value, so its caller hears
 * from that event either way.
 */
#include "app/Plugins/Database/Scripts/StudentsFetcher.h"

#include "app/Scripts/Constants.h"
#include "engine/Core/Log.h"

namespace Sprout {

using Names = Constants::Database;

void StudentsFetcher::FetchStudents(const Cloud::DocumentReference& classroomReference)
{
    Debug("Fetching students...");
    classroomReference.Collection(Names::STUDENTS_REF).OrderBy(Names::NAME).Get().ContinueWith(
        [self = Self<StudentsFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnStudentsRead(read); });
}

void StudentsFetcher::OnStudentsRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    // The counters must be ready before MakeRecords runs, since it starts the programmes reads
    // while it builds the records.
    _studentsLoaded = 0;
    _studentsToLoad = static_cast<int>(read.Result().Size());
    _students = MakeRecords<CloudStudentData>(read.TakeResult(), true, "Fetching student ",
                                              [this](const auto& student, const auto& reference) { FetchProgrammes(student, reference); });
    // An empty classroom starts no child reads, so its empty list is raised at once.
    if (_studentsToLoad == 0)
        OnStudentsLoaded.Raise(_students);
}

void StudentsFetcher::FetchStudent(const std::string& classroomID, const std::string& studentID)
{
    Debug("Fetching student...");
    // The form is stored in this fetcher itself, so it captures the plain pointer; a shared one
    // would form a cycle and keep the fetcher alive for good.
    SetFailureForm([this] { OnStudentsLoaded.Raise(std::nullopt); });
    Collection(Names::CLASSROOMS_REF).Document(classroomID).Collection(Names::STUDENTS_REF).Document(studentID).Get().ContinueWith(
        [self = Self<StudentsFetcher>()](const Cloud::Task<Cloud::DocumentSnapshot>& read) { self->OnStudentRead(read); });
}

void StudentsFetcher::OnStudentRead(const Cloud::Task<Cloud::DocumentSnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    _studentsToLoad = 1;
    _studentsLoaded = 0;
    _students.clear();
    const Cloud::DocumentSnapshot& document = read.Result();
    // A missing document is a completed read, not a fault: the answer is no value, and
    // OnFetchFailed is not raised.
    if (!document.Exists()) {
        Engine::Log::Error("Student removed");
        return OnStudentsLoaded.Raise(std::nullopt);
    }
    auto student = std::make_shared<CloudStudentData>(document.Id(), document.Fields());
    // The record joins the list before its programmes are read, because the list is what
    // OnProgrammesLoaded raises.
    _students.push_back(student);
    FetchProgrammes(student, document.Reference());
}

void StudentsFetcher::FetchProgrammes(const std::shared_ptr<CloudStudentData>& student,
                                      const Cloud::DocumentReference& reference)
{
    // The callback may use the plain pointer because the handler FetchChildren subscribes holds a
    // shared one. It is skipped once the request has failed, so a failed tree never counts as
    // loaded.
    FetchChildren(student, &CloudStudentData::CloudProgrammesData, &ProgrammesFetcher::OnProgrammesLoaded,
                  &ProgrammesFetcher::FetchProgrammes, reference, [this] { OnProgrammesLoaded(); });
}

void StudentsFetcher::OnProgrammesLoaded()
{
    // For a single student the target is 1, so the first answer raises the list.
    if (++_studentsLoaded < _studentsToLoad)
        return;
    Debug("Students loaded");
    OnStudentsLoaded.Raise(_students);
}

} // namespace Sprout
