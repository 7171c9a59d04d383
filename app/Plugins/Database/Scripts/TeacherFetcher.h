#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads a signed-in teacher's document with the whole tree of their classrooms, creating the
// document of a teacher who has none; or every teacher document.
class TeacherFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudTeacherData>>;
    using Fetcher::Fetcher;

    Engine::Event<const std::shared_ptr<CloudTeacherData>&> OnTeacherLoaded;
    Engine::Event<const Records&> OnTeachersLoaded;

    // "teachers"/{user id} with its classrooms down to the modules. A teacher whose tree cannot be
    // read is signed out, so that the application starts again from nobody.
    void FetchTeacher(const Cloud::User& user);
    // Every teacher document, without classrooms; an empty list when the read fails.
    void FetchAllTeacher();

private:
    void OnTeacherRead(const Cloud::Task<Cloud::DocumentSnapshot>& read);
    void FetchExistingTeacher(const Cloud::DocumentSnapshot& document);
    void HandleNewTeacher();
    void OnClassroomsLoaded(const ClassroomsFetcher::Records& classrooms);
    void OnAllTeachersRead(const Cloud::Task<Cloud::QuerySnapshot>& read);

    Cloud::User _user;
    std::shared_ptr<CloudTeacherData> _teacher;
    Records _teachers;
};

} // namespace Sprout
