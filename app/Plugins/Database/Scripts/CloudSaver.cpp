/*
 * Turns model objects and cloud records into document references and starts writes on them. A
 * module's reference is found by climbing through its owners, theme, programme, student and
 * classroom, then adding one collection and id per level on the way back. A missing owner at any
 * level gives an invalid reference, which Child passes on as invalid. The field-level saves end in
 * Update or in the map overload, and both refuse an invalid reference instead of writing.
 */
#include "app/Plugins/Database/Scripts/CloudSaver.h"

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/StudentDeletion.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Log.h"

namespace Sprout {

using Fields = Constants::Database;

namespace {

// Checks the parent here, so a caller such as ModuleReference can nest levels without testing the
// result of the one above.
Cloud::DocumentReference Child(const Cloud::DocumentReference& parent, const char* collection, const std::string& id)
{
    return parent.IsValid() ? parent.Collection(collection).Document(id) : Cloud::DocumentReference();
}

} // namespace

Cloud::DocumentReference CloudSaver::TopLevelDocument(const char* collection, const std::string& id)
{
    Cloud::Database* database = CloudClients::Database();
    // The default reference returned here is not valid, so Child and Update stop at it later
    // without a database check of their own.
    if (!database) {
        Engine::Log::Error("No cloud database for the document " + std::string(collection) + "/" + id);
        return {};
    }
    return database->Collection(collection).Document(id);
}

void CloudSaver::AddBaseData(const CloudBaseData& record)
{
    record.CloudReference().Set(record.Data);
}

void CloudSaver::AddBaseDataIfAbsent(const CloudBaseData& record)
{
    record.CloudReference().Create(record.Data);
}

// Addresses the document by the record's ID directly, where AddBaseData asks the record for its
// reference.
void CloudSaver::AddUser(const CloudTeacherData& record)
{
    TopLevelDocument(Fields::TEACHERS_REF, record.ID).Set(record.Data);
}

void CloudSaver::Update(const Cloud::DocumentReference& reference, const std::string& field, Cloud::Value value)
{
    if (!reference.IsValid()) {
        Engine::Log::Warning("The field \"" + field + "\" of a document without a valid path is not saved");
        return;
    }
    reference.Update(field, std::move(value));
}

void CloudSaver::SaveToTeacherDocument(const Teacher& teacher, const std::string& field, Cloud::Value value)
{
    Update(TeacherReference(teacher), field, std::move(value));
}

void CloudSaver::SaveToStudentDocument(const Student& student, const std::string& field, Cloud::Value value)
{
    Update(StudentReference(student), field, std::move(value));
}

// An invalid path comes back as a faulted task, so a caller that acts on the outcome sees a
// failure; the single-field overload can only log one.
Cloud::Task<void> CloudSaver::SaveToStudentDocument(const Student& student, Cloud::Map fields)
{
    const Cloud::DocumentReference reference = StudentReference(student);
    if (!reference.IsValid()) {
        Engine::Log::Warning("The fields of a student document without a valid path are not saved");
        return Cloud::FaultedTask<void>("The student's document has no valid path");
    }
    return reference.Update(std::move(fields));
}

void CloudSaver::SaveToModuleDocument(const Module& module, const std::string& field, Cloud::Value value)
{
    Update(ModuleReference(module), field, std::move(value));
}

// Removal is a field update whose value is the delete marker, so it gets the same path check as a
// save.
void CloudSaver::RemoveFromModuleDocument(const Module& module, const std::string& field)
{
    Update(ModuleReference(module), field, Cloud::Value::FieldDelete());
}

void CloudSaver::DeleteStudent(const Student& student, std::function<void()> onDeleted,
                               std::function<void(const std::string& message)> onFailed)
{
    StudentDeletion::Start(student, std::move(onDeleted), std::move(onFailed));
}

Cloud::DocumentReference CloudSaver::TeacherReference(const Teacher& teacher)
{
    return TopLevelDocument(Fields::TEACHERS_REF, teacher.ID);
}

Cloud::DocumentReference CloudSaver::ClassroomReference(const Classroom& classroom)
{
    return TopLevelDocument(Fields::CLASSROOMS_REF, classroom.ID);
}

// For student s1 in classroom c7 the result is classrooms/c7/students/s1. A student without a
// classroom has no such path and gets an invalid reference.
Cloud::DocumentReference CloudSaver::StudentReference(const Student& student)
{
    auto classroom = student.Classroom();
    if (!classroom)
        return {};
    return Child(ClassroomReference(*classroom), Fields::STUDENTS_REF, student.ID);
}

Cloud::DocumentReference CloudSaver::ProgrammeReference(const Programme& programme)
{
    auto student = programme.Student();
    if (!student)
        return {};
    // Data must be set once the programme has a student; a template returns above, before Data is
    // read.
    return Child(StudentReference(*student), Fields::PROGRAMMES_REF, programme.Data->ID());
}

Cloud::DocumentReference CloudSaver::ThemeReference(const Theme& theme)
{
    auto programme = theme.Programme();
    if (!programme)
        return {};
    return Child(ProgrammeReference(*programme), Fields::THEMES_REF, theme.Data->ID());
}

Cloud::DocumentReference CloudSaver::ModuleReference(const Module& module)
{
    auto theme = module.Theme();
    if (!theme)
        return {};
    return Child(ThemeReference(*theme), Fields::MODULES_REF, module.Data->ID());
}

} // namespace Sprout
