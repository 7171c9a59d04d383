/*
 * Turns live database queries into change events for the current teacher's tree of classrooms,
 * students, programmes, themes and modules. Setting a teacher ends the earlier queries and then
 * walks the tree downwards, with Watch registering one query per collection. Snapshots pass
 * through OnModified, which matches changed documents to model objects by ID and announces them on
 * the event channel; only module documents are first read back into the model. The registrations
 * and the set of listened classrooms must be cleared together, or a later teacher's classrooms
 * could be taken for ones already listened to.
 */
#include "app/Plugins/Database/Scripts/DatabaseListenerController.h"

#include <algorithm>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ModuleFactory.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout {

namespace {

// Programmes, themes and modules are matched by the ID in their Data, unlike classrooms and
// students, which carry their own. An object without Data yields an empty ID here instead of a
// null dereference.
std::string AuthoredID(const auto& item)
{
    return item && item->Data ? item->Data->ID() : std::string();
}

// Each query's callback holds the object it was made for weakly: a dropped tree is not kept alive.
template <class T>
std::weak_ptr<T> Weak(const std::shared_ptr<T>& object)
{
    return object;
}

} // namespace

// The channel has to be in place before Awake runs, since Awake subscribes to it or gives up, so
// both fields are assigned while the BuildScope is still open.
DatabaseListenerController* DatabaseListenerController::Build(Engine::Scene& scene, Engine::SceneObject* parent,
                                                              DatabaseListenerEventChannel* channel, bool showDebug)
{
    Engine::Scene::BuildScope build(scene);
    auto* controller = scene.CreateObject("DatabaseListenerController", parent)->AddComponent<DatabaseListenerController>();
    controller->_databaseListenerEventChannel = channel;
    controller->_showDebug = showDebug;
    return controller;
}

void DatabaseListenerController::Awake()
{
    // Without a channel neither subscription is made, and the controller then hears of no teacher
    // or student through events.
    if (Engine::Guard::Refuses(!_databaseListenerEventChannel, *this, "no database listener channel"))
        return;
    Listen(_databaseListenerEventChannel->OnTeacherSet, [this](const std::shared_ptr<Teacher>& teacher) { SetTeacher(teacher); });
    Listen(_databaseListenerEventChannel->OnStudentAdded,
           [this](const std::shared_ptr<Student>& student) { AddStudentListeners(student); });
}

// The query callbacks capture this object by raw pointer, so they must be removed before it goes
// away.
void DatabaseListenerController::OnDestroy()
{
    RemoveListeners();
}

void DatabaseListenerController::SetTeacher(const std::shared_ptr<Teacher>& teacher)
{
    // The earlier teacher's queries end here, whether another teacher follows or nobody does:
    // a signed-out teacher's students must not keep reaching the screens, and a repeated
    // announcement must not deliver every change twice.
    RemoveListeners();
    _teacher = teacher;
    // A null teacher means sign-out: the queries are already gone and none are started.
    if (teacher)
        AddListeners();
}

// Starts one query for the classrooms, one per classroom for its students, and then those of each
// student. Two classrooms of three students, each with one programme of two themes, make 1 + 2 + 6
// * 4 = 27 queries, the 4 being one for programmes, one for themes and two for modules.
void DatabaseListenerController::AddListeners()
{
    AddClassroomsListeners(_teacher);
    for (const auto& classroom : _teacher->Classrooms) {
        AddStudentsListeners(classroom);
        for (const auto& student : classroom->Students)
            AddStudentListeners(student);
    }
}

void DatabaseListenerController::RemoveListeners()
{
    for (Cloud::ListenerRegistration& registration : _registrations)
        registration.Remove();
    _registrations.clear();
    // A classroom left in this set would be skipped by OnClassroomsAdded even though its students
    // query has just ended.
    _listenedClassrooms.clear();
}

// Keeps the registration so that RemoveListeners can end the query. The path serves only the log
// and is copied into the error callback, which outlives this call. An error is logged and nothing
// here starts the query again.
void DatabaseListenerController::Watch(const Cloud::Query& query, const std::string& path,
                                       std::function<void(const Cloud::QuerySnapshot&)> onSnapshot)
{
    _registrations.push_back(query.Listen(std::move(onSnapshot), [path](const std::string& error) {
        Engine::Log::Error("Live query of " + path + " stopped: " + error);
    }));
}

template <class Item, class IdOf, class Act>
void DatabaseListenerController::OnModified(const Cloud::QuerySnapshot& snapshot, const char* kind,
                                            const std::vector<std::shared_ptr<Item>>& objects, IdOf idOf, Act act) const
{
    // Added and removed documents are passed over, so one snapshot with two modified and five
    // added documents leads to at most two calls of act.
    for (const Cloud::DocumentChange& change : snapshot.Changes()) {
        if (change.Type != Cloud::DocumentChangeType::Modified)
            continue;
        const std::string& id = change.Document.Id();
        if (_showDebug)
            Engine::Log::Info(std::string(kind) + " " + id + " modified");
        // The null test must come before idOf, because the classroom and student versions
        // dereference the object directly. The first object with the ID is taken.
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& object) { return object && idOf(object) == id; });
        if (found == objects.end()) {
            // A modified document without a model object is logged and skipped, so the remaining
            // changes of the snapshot are still handled.
            Engine::Log::Error(std::string(kind) + " " + id + " not found");
            continue;
        }
        act(*found, change.Document);
    }
}

void DatabaseListenerController::AddClassroomsListeners(const std::shared_ptr<Teacher>& teacher)
{
    Cloud::Database* database = CloudClients::Database();
    if (Engine::Guard::Refuses(!database, *this, "no database"))
        return;
    // Classrooms lie at the top of the database, not under the teacher's document, so the
    // teacher's own are picked out by a field equal to the teacher's ID.
    const auto query = database->Collection(Constants::Database::CLASSROOMS_REF).WhereEqualTo(Constants::Database::TEACHER_ID, teacher->ID);
    Watch(query, std::string(Constants::Database::CLASSROOMS_REF) + " of teacher " + teacher->ID,
          [this, weak = Weak(teacher)](const Cloud::QuerySnapshot& snapshot) {
              // Locking keeps the teacher alive while the snapshot is handled; if the tree has
              // been dropped, the snapshot is ignored.
              const auto teacher = weak.lock();
              if (!teacher)
                  return;
              // Additions come first, so a classroom that is new to the query has its students
              // query before changes are announced.
              OnClassroomsAdded(teacher, snapshot);
              OnModified(snapshot, "Classroom", teacher->Classrooms, [](const auto& c) { return c->ID; },
                         [this](const std::shared_ptr<Classroom>& classroom, const Cloud::DocumentSnapshot&) {
                             _databaseListenerEventChannel->ClassroomChanged(classroom);
                         });
          });
}

// Catches classrooms that joined the model after AddListeners ran, and starts their students
// query. A document whose classroom the model does not hold is passed over, and one already in the
// set is not listened to twice.
void DatabaseListenerController::OnClassroomsAdded(const std::shared_ptr<Teacher>& teacher, const Cloud::QuerySnapshot& snapshot)
{
    for (const Cloud::DocumentChange& change : snapshot.Changes()) {
        if (change.Type != Cloud::DocumentChangeType::Added)
            continue;
        for (const auto& classroom : teacher->Classrooms)
            if (classroom && classroom->ID == change.Document.Id() && !_listenedClassrooms.contains(classroom.get()))
                AddStudentsListeners(classroom);
    }
}

void DatabaseListenerController::AddStudentsListeners(const std::shared_ptr<Classroom>& classroom)
{
    Cloud::Database* database = CloudClients::Database();
    if (Engine::Guard::Refuses(!database, *this, "no database"))
        return;
    // Recorded only after the database check, so a refused call leaves the classroom open to a
    // later attempt from OnClassroomsAdded.
    _listenedClassrooms.insert(classroom.get());
    const auto students = database->Collection(Constants::Database::CLASSROOMS_REF).Document(classroom->ID).Collection(Constants::Database::STUDENTS_REF);
    Watch(students, students.Path(), [this, weak = Weak(classroom)](const Cloud::QuerySnapshot& snapshot) {
        // Student changes are announced without copying the document's fields into the model; a
        // receiver gets the model object as it stands.
        if (const auto classroom = weak.lock())
            OnModified(snapshot, "Student", classroom->Students, [](const auto& s) { return s->ID; },
                       [this](const std::shared_ptr<Student>& student, const Cloud::DocumentSnapshot&) {
                           _databaseListenerEventChannel->StudentChanged(student);
                       });
    });
}

// Reached both from AddListeners for students already in the tree and from the channel for one
// added later. It covers the programmes and themes the student holds at the time of the call.
void DatabaseListenerController::AddStudentListeners(const std::shared_ptr<Student>& student)
{
    if (Engine::Guard::Refuses(!student, *this, "no student"))
        return;
    // Queries started without a teacher would belong to nobody and run on until the next
    // SetTeacher or the controller's end.
    if (!_teacher) {
        Engine::Log::Warning("Student " + student->ID + " added while no teacher is signed in: not listened to");
        return;
    }
    AddProgrammesListeners(student);
    for (const auto& programme : student->Programmes) {
        AddThemesListeners(programme);
        for (const auto& theme : programme->Themes)
            AddModulesListeners(theme);
    }
}

namespace {

// "classrooms"/{classroom}/"students"/{student}/"programmes", from the model objects.
Cloud::CollectionReference ProgrammesOf(const Cloud::Database& database, const Student& student)
{
    // The owner is looked up at each call and may be gone; the id is then left empty instead of a
    // null pointer being followed.
    const auto classroom = student.Classroom();
    return database.Collection(Constants::Database::CLASSROOMS_REF)
        .Document(classroom ? classroom->ID : std::string())
        .Collection(Constants::Database::STUDENTS_REF)
        .Document(student.ID)
        .Collection(Constants::Database::PROGRAMMES_REF);
}

// Extends the programmes path by one id and one collection: programme p2 of student s1 in
// classroom c7 gives classrooms/c7/students/s1/programmes/p2/themes.
Cloud::CollectionReference ThemesOf(const Cloud::Database& database, const Programme& programme)
{
    const auto student = programme.Student();
    return (student ? ProgrammesOf(database, *student) : Cloud::CollectionReference())
        .Document(programme.Data ? programme.Data->ID() : std::string())
        .Collection(Constants::Database::THEMES_REF);
}

// Adds the last level on top of ThemesOf, so a change to the path of an upper level reaches this
// one as well.
Cloud::CollectionReference ModulesOf(const Cloud::Database& database, const Theme& theme)
{
    const auto programme = theme.Programme();
    return (programme ? ThemesOf(database, *programme) : Cloud::CollectionReference())
        .Document(theme.Data ? theme.Data->ID() : std::string())
        .Collection(Constants::Database::MODULES_REF);
}

} // namespace

void DatabaseListenerController::AddProgrammesListeners(const std::shared_ptr<Student>& student)
{
    Cloud::Database* database = CloudClients::Database();
    if (Engine::Guard::Refuses(!database, *this, "no database"))
        return;
    // The same collection is both the query and the source of the path shown in the log.
    const auto programmes = ProgrammesOf(*database, *student);
    Watch(programmes, programmes.Path(), [this, weak = Weak(student)](const Cloud::QuerySnapshot& snapshot) {
        if (const auto student = weak.lock())
            OnModified(snapshot, "Programme", student->Programmes, [](const auto& p) { return AuthoredID(p); },
                       [this](const std::shared_ptr<Programme>& programme, const Cloud::DocumentSnapshot&) {
                           _databaseListenerEventChannel->ProgrammeChanged(programme);
                       });
    });
}

void DatabaseListenerController::AddThemesListeners(const std::shared_ptr<Programme>& programme)
{
    Cloud::Database* database = CloudClients::Database();
    if (Engine::Guard::Refuses(!database, *this, "no database"))
        return;
    const auto themes = ThemesOf(*database, *programme);
    // The programme is held weakly and its themes are read when a snapshot arrives, so themes
    // added to the model since then are found too.
    Watch(themes, themes.Path(), [this, weak = Weak(programme)](const Cloud::QuerySnapshot& snapshot) {
        if (const auto programme = weak.lock())
            OnModified(snapshot, "Theme", programme->Themes, [](const auto& t) { return AuthoredID(t); },
                       [this](const std::shared_ptr<Theme>& theme, const Cloud::DocumentSnapshot&) {
                           _databaseListenerEventChannel->ThemeChanged(theme);
                       });
    });
}

void DatabaseListenerController::AddModulesListeners(const std::shared_ptr<Theme>& theme)
{
    Cloud::Database* database = CloudClients::Database();
    if (Engine::Guard::Refuses(!database, *this, "no database"))
        return;
    const auto modules = ModulesOf(*database, *theme);
    Watch(modules, modules.Path(), [this, weak = Weak(theme)](const Cloud::QuerySnapshot& snapshot) {
        if (const auto theme = weak.lock())
            OnModified(snapshot, "Module", theme->Modules, [](const auto& m) { return AuthoredID(m); },
                       [this](const std::shared_ptr<Module>& module, const Cloud::DocumentSnapshot& document) {
                           // The model must be updated before the event, so that receivers of
                           // ModuleChanged read the new values. The converter is a temporary with
                           // its own fields and path, and it lasts only for this call, so
                           // UpdateCloudData must not keep a reference to it.
                           ModuleFactory::UpdateCloudData(*module, DatabaseConverter(document.Fields(), document.Reference().Path()));
                           _databaseListenerEventChannel->ModuleChanged(module);
                       });
    });
}

} // namespace Sprout
