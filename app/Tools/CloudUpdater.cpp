/*
 * Gives a completion count of 1 to students who have answers in the fixed module of programme07
 * but no count there. Start loads the classrooms, then CheckNextClassroom and OnStudentsLoaded
 * call each other in turn, one classroom at a time, with Repair deciding for each student. The end
 * of the list, a load error or a read fault leads to Finish, which raises OnRepairFinished.
 * Existing counts are left alone, so a repeated run skips what is already repaired.
 */
#include "app/Tools/CloudUpdater.h"

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudData.h"
#include "app/Plugins/Database/Scripts/CloudLoader.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Scripts/Constants.h"
#include "app/Tools/ToolRecords.h"
#include "engine/Core/Log.h"
#include "engine/UI/Label.h"

namespace Sprout {

CloudUpdater::CloudUpdater() = default;
CloudUpdater::~CloudUpdater() = default;

// Runs without a prompt, so the label and the debug flag must be set beforehand. The subscription
// comes before the fetch, so that no early result is lost.
void CloudUpdater::Start()
{
    _loader = std::make_unique<CloudLoader>(IsDebugEnabled);
    _loaded = _loader->OnDatabaseLoaded.Subscribe([this](const std::shared_ptr<CloudData>& bundle) { OnDatabaseLoaded(bundle); });
    _loader->FetchAllClassroom();
}

void CloudUpdater::OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle)
{
    Engine::Log::Info("Database loaded");
    if (!bundle->LoadError.empty())
        return Finish(false, "Repair stopped: " + bundle->LoadError);
    _bundle = bundle;
    currentIndex = 0;
    CheckNextClassroom();
}

void CloudUpdater::CheckNextClassroom()
{
    const auto& classrooms = _bundle->CloudClassroomDataList;
    // With no classrooms at all this is reached at once and counts as a success.
    if (currentIndex >= classrooms.size())
        return Finish(true, "Repair done: " + std::to_string(classrooms.size()) + " classrooms");
    if (_txtProgress)
        _txtProgress->SetText(std::to_string(currentIndex) + "/" + std::to_string(classrooms.size()));
    const std::shared_ptr<CloudClassroomData> classroom = classrooms[currentIndex++];
    const std::string teacherID = ToolRecords::Text(*classroom, Constants::Database::TEACHER_ID);
    // Only classrooms were fetched, so the read gets a teacher record holding just the ID taken
    // from the classroom.
    _fetch = ToolRecords::ReadStudents(
        classroom, std::make_shared<CloudTeacherData>(teacherID, Cloud::Map{}), IsDebugEnabled,
        [this, classroom](const ToolRecords::Students& students) { OnStudentsLoaded(classroom, students); },
        [this, classroom](const std::string& message) {
            Engine::Log::Error("Repair stopped at classroom " + classroom->ID + ": " + message);
            Finish(false, "Repair stopped at classroom " + classroom->ID + ": " + message);
        });
}

void CloudUpdater::OnStudentsLoaded(const std::shared_ptr<CloudClassroomData>& classroom,
                                    const std::vector<std::shared_ptr<CloudStudentData>>& students)
{
    classroom->CloudStudentsData = students;
    Engine::Log::Info("student count : " + std::to_string(students.size()) + " - classroom id : " + classroom->ID);
    for (const auto& student : students)
        Repair(*student);
    if (students.empty())
        Engine::Log::Info("No student found for classroom " + classroom->ID);
    CheckNextClassroom();
}

void CloudUpdater::Repair(const CloudStudentData& student)
{
    // The three checks narrow the write to a module that exists, has answers and lacks the count.
    // Presence is tested, not value: a stored count of 0 is left as it is.
    CloudModuleData* module = ToolRecords::FixedModule(student, "programme07");
    if (!module)
        return Engine::Log::Info("No level found for data for " + student.ID);
    if (!module->Data.contains(ToolRecords::AnswersField))
        return Engine::Log::Info("No data for " + student.ID);
    if (module->Data.contains(Constants::Database::COMPLETION_COUNT))
        return Engine::Log::Info("Evalution is ok for " + student.ID);
    // Not awaited: the repair goes on with the next student at once.
    module->CloudReferenceLocal.Update(Constants::Database::COMPLETION_COUNT, 1).ContinueWith(
        [path = module->CloudReferenceLocal.Path()](const Cloud::Task<void>& write) {
            // Runs when the write ends, perhaps after the walk has moved on, so it holds the path
            // itself and not the module pointer. A failed write is logged and does not stop the
            // repair.
            if (!write.IsCompleted())
                Engine::Log::Error("The completion count of " + path + " was not written: " + write.Error());
        });
    Engine::Log::Info("moduleData 2 : " + module->ID);
}

void CloudUpdater::Finish(bool repaired, const std::string& text)
{
    if (_txtProgress)
        _txtProgress->SetText(text);
    // The read's subscriptions are dropped before the event, which comes last so that listeners
    // find the final text on the label.
    _fetch.clear();
    OnRepairFinished.Raise(repaired);
}

} // namespace Sprout
