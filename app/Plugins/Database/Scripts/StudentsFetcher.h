#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "app/Plugins/Database/Scripts/ProgrammesFetcher.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads the students of a classroom, or one student, each with their whole progress tree.
class StudentsFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudStudentData>>;
    using Fetcher::Fetcher;

    // The students once every one's tree is read; none when the single student's document is
    // missing or could not be read.
    Engine::Event<const std::optional<Records>&> OnStudentsLoaded;

    // The classroom's students ordered by "name", each keeping its document's reference.
    void FetchStudents(const Cloud::DocumentReference& classroomReference);
    // "classrooms"/{classroomID}/"students"/{studentID}: a list of one record, without reference or
    // parent.
    void FetchStudent(const std::string& classroomID, const std::string& studentID);

private:
    void OnStudentsRead(const Cloud::Task<Cloud::QuerySnapshot>& read);
    void OnStudentRead(const Cloud::Task<Cloud::DocumentSnapshot>& read);
    void FetchProgrammes(const std::shared_ptr<CloudStudentData>& student, const Cloud::DocumentReference& reference);
    // One student has their programmes.
    void OnProgrammesLoaded();

    Records _students;
    int _studentsToLoad = 0;
    int _studentsLoaded = 0;
};

} // namespace Sprout
