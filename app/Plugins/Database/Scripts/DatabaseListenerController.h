#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cloud/Database/ListenerRegistration.h"
#include "engine/Core/Component.h"

namespace Cloud {
class DocumentSnapshot;
class Query;
class QuerySnapshot;
} // namespace Cloud

namespace Sprout {

class Classroom;
class DatabaseListenerEventChannel;
class Programme;
class Student;
class Teacher;
class Theme;

// Keeps the signed-in teacher's model current while students play on their own devices: live
// queries on the teacher's classrooms, their students and every student's programme, theme and
// module documents. A modified module document is read into its module again; every modified
// document that matches a loaded object is announced on the channel. Only the current teacher's
// queries run: a new announcement (or a sign-out) ends the earlier ones. Reads only.
class DatabaseListenerController : public Engine::Component {
public:
    // Set by the template:
    DatabaseListenerEventChannel* _databaseListenerEventChannel = nullptr;
    // Every acted-on change writes a progress line.
    bool _showDebug = false;

    // The controller on an object of its own.
    static DatabaseListenerController* Build(Engine::Scene& scene, Engine::SceneObject* parent,
                                             DatabaseListenerEventChannel* channel, bool showDebug);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTeacher(const std::shared_ptr<Teacher>& teacher);
    void AddListeners();
    void AddClassroomsListeners(const std::shared_ptr<Teacher>& teacher);
    void AddStudentsListeners(const std::shared_ptr<Classroom>& classroom);
    void AddStudentListeners(const std::shared_ptr<Student>& student);
    void AddProgrammesListeners(const std::shared_ptr<Student>& student);
    void AddThemesListeners(const std::shared_ptr<Programme>& programme);
    void AddModulesListeners(const std::shared_ptr<Theme>& theme);
    void RemoveListeners();

    // A classroom the teacher created after the announcement: its students are listened to from now on.
    void OnClassroomsAdded(const std::shared_ptr<Teacher>& teacher, const Cloud::QuerySnapshot& snapshot);
    void Watch(const Cloud::Query& query, const std::string& path,
               std::function<void(const Cloud::QuerySnapshot&)> onSnapshot);
    // For each modified document of the snapshot, in order: the first object of `objects` whose id
    // is the document's is handed to `act`; a document that matches none is logged.
    template <class Item, class IdOf, class Act>
    void OnModified(const Cloud::QuerySnapshot& snapshot, const char* kind,
                    const std::vector<std::shared_ptr<Item>>& objects, IdOf idOf, Act act) const;

    std::shared_ptr<Teacher> _teacher;
    std::vector<Cloud::ListenerRegistration> _registrations;
    // The classrooms whose students query is open.
    std::set<const Classroom*> _listenedClassrooms;
};

} // namespace Sprout
