#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "app/Plugins/Database/Scripts/StudentsFetcher.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads classroom documents: a teacher's classrooms or one classroom, with their students' trees;
// one classroom alone; or every classroom.
class ClassroomsFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudClassroomData>>;
    using Fetcher::Fetcher;

    // One classroom without students; none when its document is missing or could not be read.
    Engine::Event<const std::shared_ptr<CloudClassroomData>&> OnClassroomLoaded;
    Engine::Event<const Records&> OnClassroomsLoaded;

    // The classrooms whose "teacher_id" is the teacher's, each once its students' trees are read.
    void FetchClassrooms(const std::string& teacherID);
    // The classroom with its students' trees: a list of one, or an empty list when there is no
    // such classroom or it could not be read.
    void FetchClassroom(const std::string& classroomID);
    void FetchClassroomWithoutStudents(const std::string& classroomID);
    // Every classroom, without students; an empty list when the read fails.
    void FetchAllClassroom();

private:
    void OnClassroomsRead(const Cloud::Task<Cloud::QuerySnapshot>& read);
    void OnClassroomRead(const Cloud::Task<Cloud::DocumentSnapshot>& read);
    void OnClassroomAloneRead(const Cloud::Task<Cloud::DocumentSnapshot>& read);
    void OnAllClassroomsRead(const Cloud::Task<Cloud::QuerySnapshot>& read);
    void FetchStudents(const std::shared_ptr<CloudClassroomData>& classroom, const Cloud::DocumentReference& reference);
    // One classroom has its students.
    void OnStudentsLoaded();
    Cloud::Task<Cloud::DocumentSnapshot> ReadClassroom(const std::string& classroomID) const;

    Records _classrooms;
    int _classroomsToLoad = 0;
    int _classroomsLoaded = 0;
};

} // namespace Sprout
