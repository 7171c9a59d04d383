/*
 * Logs dashboard actions, from managing classrooms and students to opening programmes and modules.
 * The simple ones send a fixed sentence and a tag. ProgrammeSelected and ModuleSelected add
 * properties read from the model objects, while StudentDeleted puts its ids in the sentence only.
 * A missing link or missing Data becomes an empty string, so an incomplete model still logs its
 * event.
 */
#include "app/Plugins/Analytics/Scripts/Content/DashboardStateEvents.h"

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void DashboardStateEvents::AddClassroomSelected() const { Send("Add classroom selected", Tags::DashboardState::ADD_CLASSROOM_SELECTION); }
// Choosing an action and completing it are separate events; nothing here ties the two together, so
// the caller has to log both.
void DashboardStateEvents::AddClassroomSuccess() const { Send("Add classroom success", Tags::DashboardState::ADD_CLASSROOM_SUCCESS); }
void DashboardStateEvents::AddStudentSelected() const { Send("Add student selected", Tags::DashboardState::ADD_STUDENT_SELECTION); }
void DashboardStateEvents::AddStudentSuccess() const { Send("Add student success", Tags::DashboardState::ADD_STUDENT_SUCCESS); }
void DashboardStateEvents::ChangeClassroomSelected() const { Send("Change classroom selected", Tags::DashboardState::CHANGE_CLASSROOM_SELECTION); }
void DashboardStateEvents::ClassroomChanged() const { Send("Classroom changed", Tags::DashboardState::CHANGE_CLASSROOM_SUCCESS); }
void DashboardStateEvents::ManageClassroomSelected() const { Send("Manage classroom selected", Tags::DashboardState::MANAGE_CLASSROOM_SELECTION); }
void DashboardStateEvents::ModifyStudentSelected() const { Send("Modify student selected", Tags::DashboardState::MODIFY_STUDENT_SELECTION); }
void DashboardStateEvents::ModifyStudentSaved() const { Send("Modify student saved", Tags::DashboardState::MODIFY_STUDENT_SAVE); }
// AuthenticationStateEvents::StudentSelected uses the same sentence for the role choice; the tags
// come from different groups.
void DashboardStateEvents::StudentSelected() const { Send("Student selected", Tags::DashboardState::STUDENT_SELECTION); }
void DashboardStateEvents::StudentOverviewBackSelected() const { Send("Student overview back selected", Tags::DashboardState::STUDENT_OVERVIEW_BACK); }
void DashboardStateEvents::ModuleOverviewBackSelected() const { Send("Module overview back selected", Tags::DashboardState::MODULE_OVERVIEW_BACK); }

namespace {
// Accepts any pointer to an object whose Data has an ID(), here a programme or a theme. The
// pointer is tested before its Data, and either being null gives an empty id.
std::string IdOf(const auto& item) { return item && item->Data ? item->Data->ID() : std::string(); }
} // namespace

void DashboardStateEvents::StudentDeleted(const Student& student) const
{
    // The classroom is reached through the student, so this must be called while the student is
    // still linked to it; otherwise the sentence ends right after "classroom ".
    const auto classroom = student.Classroom();
    Send("Student " + student.ID + " deleted from classroom " + (classroom ? classroom->ID : std::string()),
         Tags::DashboardState::DELETE_STUDENT);
}

void DashboardStateEvents::ProgrammeSelected(const Programme& programme) const
{
    const std::string id = programme.Data ? programme.Data->ID() : std::string();
    // The programme name reported is the Subtitle of its data, here and in ModuleSelected, so both
    // events give the same name for one programme.
    const std::string name = programme.Data ? programme.Data->Subtitle() : std::string();
    // With id p1 and subtitle Colours the sentence is "Programme p1 - Colours selected". Without
    // Data both properties are still sent, with empty values.
    Send("Programme " + id + " - " + name + " selected", Tags::DashboardState::PROGRAMME_SELECTION,
         {{Tags::EventProperty::PROGRAMME_ID, id}, {Tags::EventProperty::PROGRAMME_NAME, name}});
}

void DashboardStateEvents::ModuleSelected(const Module& module, const std::string& origin) const
{
    // Held in a local so that the id and the name below come from the same programme.
    const auto programme = module.Programme();
    const std::string programmeId = IdOf(programme);
    const std::string programmeName = programme && programme->Data ? programme->Data->Subtitle() : std::string();
    const std::string themeId = IdOf(module.Theme());
    // The module is a reference, so only its Data can be null and IdOf, which expects a pointer,
    // is not used.
    const std::string moduleId = module.Data ? module.Data->ID() : std::string();
    // The sentence lists the same five values as the properties, one on each line, so a property
    // added below has to be added here too if the debug line is to show it. These ids name
    // content, not people, which is why they may go into the event.
    Send("Module selected with\norigin = " + origin + "\nprogramme_id = " + programmeId + "\nprogramme_name = " +
             programmeName + "\ntheme_id = " + themeId + "\nmodule_id = " + moduleId + "\n",
         Tags::DashboardState::MODULE_SELECTION,
         {{Tags::EventProperty::ORIGIN, origin},
          {Tags::EventProperty::PROGRAMME_ID, programmeId},
          {Tags::EventProperty::PROGRAMME_NAME, programmeName},
          {Tags::EventProperty::THEME_ID, themeId},
          {Tags::EventProperty::MODULE_ID, moduleId}});
}

} // namespace Sprout::AnalyticsPlugin::Content
