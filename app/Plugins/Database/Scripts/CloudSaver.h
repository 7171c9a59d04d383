#pragma once

#include <functional>
#include <string>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Task.h"
#include "cloud/Database/Value.h"

namespace Sprout {

class Classroom;
class CloudBaseData;
class CloudTeacherData;
class Module;
class Programme;
class Student;
class Teacher;
class Theme;

// The write path of the data layer. Writes are started and not awaited: the model already holds
// the new values, and a failed write is only logged, by the database client (the stored value
// shows again at the next load). One device's writes land in the order they are started.
class CloudSaver {
public:
    // Sets the whole document at the record's reference to the record's fields (no merge).
    static void AddBaseData(const CloudBaseData& record);
    // Creates the document only when it does not exist yet, so that a document another device
    // created meanwhile is never replaced by an empty one.
    static void AddBaseDataIfAbsent(const CloudBaseData& record);
    // Sets the whole document "teachers"/{record ID} to the record's fields.
    static void AddUser(const CloudTeacherData& record);
    // Single-field updates of the owner's document.
    static void SaveToTeacherDocument(const Teacher& teacher, const std::string& field, Cloud::Value value);
    static void SaveToStudentDocument(const Student& student, const std::string& field, Cloud::Value value);
    static void SaveToModuleDocument(const Module& module, const std::string& field, Cloud::Value value);
    // Several fields of the student's document in one write, which lands whole or not at all;
    // the task tells the caller how it ended.
    static Cloud::Task<void> SaveToStudentDocument(const Student& student, Cloud::Map fields);
    // Removes one field of the module's document; a missing field leaves the document as it is.
    static void RemoveFromModuleDocument(const Module& module, const std::string& field);
    // Deletes every module, theme and programme document of the student (children before their
    // parents), then the student's document; see StudentDeletion. Exactly one of the callbacks
    // runs, in a later frame.
    static void DeleteStudent(const Student& student, std::function<void()> onDeleted = {},
                              std::function<void(const std::string& message)> onFailed = {});

    // Document references built from the model each time; not valid for a template (without a
    // student) or when no database is installed.
    static Cloud::DocumentReference TeacherReference(const Teacher& teacher);
    static Cloud::DocumentReference ClassroomReference(const Classroom& classroom);
    static Cloud::DocumentReference StudentReference(const Student& student);
    static Cloud::DocumentReference ProgrammeReference(const Programme& programme);
    static Cloud::DocumentReference ThemeReference(const Theme& theme);
    static Cloud::DocumentReference ModuleReference(const Module& module);
    // collection/{id} at the top of the database; not valid (and logged) without a database.
    static Cloud::DocumentReference TopLevelDocument(const char* collection, const std::string& id);

private:
    static void Update(const Cloud::DocumentReference& reference, const std::string& field, Cloud::Value value);
};

} // namespace Sprout
