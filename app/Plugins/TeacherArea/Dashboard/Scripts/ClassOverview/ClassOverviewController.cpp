/*
 * Drives the class overview: it keeps the teacher, the classroom on show and the chosen programme,
 * and passes them to the view. Putting a classroom up goes through ClassroomChanged, which lists
 * the students, offers the programmes of its cycle and then tells the listeners. A programme
 * choice comes back as an event from the view and builds the progress grid. The popups gather a
 * name in a form shared by their callbacks and, once it is accepted, feed the new classroom or
 * student into that same path. Initialize needs View to be set, and should run before SetTeacher
 * so that the programme choice is heard.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewController.h"

#include <algorithm>
#include <vector>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammesChoices.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/ValidationHelper.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout {

namespace {
using Fields = Constants::Database;
using AnalyticsPlugin::LogEvent;
// The height of one classroom entry in the change-classroom list.
// A classroom's row with the space under it, and how many the list shows before it scrolls.
constexpr float ClassroomRowHeight = 135;
// The list is as high as its entries up to this count: 2 classrooms give 2 * 135 = 270, while 7
// stop at 4 * 135 = 540 and scroll.
constexpr std::size_t VisibleClassrooms = 4;
constexpr float Gap = 15;
} // namespace

// The base class is initialized first, then the parts of the view are checked, because the
// listeners below reach through them without looking again. When one is missing, no listener is
// added and the view is not toggled on.
void ClassOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View || !View->ProgrammesChoices() || !View->ProgrammeOverview(),
                               "ClassOverviewController has no subview, programme choices or grid"))
        return;
    // The channel is optional: without it the screen still works, but the grid no longer follows
    // changes made on the students' devices.
    if (DatabaseListenerEventChannel)
        View->Listen(DatabaseListenerEventChannel->OnModuleChanged,
                     [this](const std::shared_ptr<Module>& module) { OnModuleChanged(module); });
    View->Listen(View->OnAddStudentSelected, [this] { OnAddStudentSelected(); });
    // A null programme is not recorded and leaves the grid as it is, since CreateProgrammeOverview
    // returns on null; it does empty _selectedProgramme, after which OnModuleChanged lets device
    // changes pass by.
    View->Listen(View->ProgrammesChoices()->OnProgrammeSelected, [this](const std::shared_ptr<Programme>& programme) {
        if (programme)
            LogEvent::DashboardStateEvents().ProgrammeSelected(*programme);
        // Stored before the grid is built, so that SelectedProgramme() already agrees with what
        // the grid is about to show.
        _selectedProgramme = programme;
        View->ProgrammeOverview()->CreateProgrammeOverview(programme, true);
    });
    View->Toggle(true);
}

// A null teacher is treated like one without classrooms. The former classroom is dropped first, so
// in that case nothing stays selected and the add-student form does not open on a class of the
// teacher before.
void ClassOverviewController::SetTeacher(const std::shared_ptr<Teacher>& teacher)
{
    _teacher = teacher;
    _selectedClassroom = nullptr;
    if (_teacher && !_teacher->Classrooms.empty()) {
        ClassroomChanged(_teacher->Classrooms.front());
        return;
    }
    if (View && View->ProgrammeOverview())
        View->ProgrammeOverview()->CreateStudents({});
}

// The single way a classroom comes on show, used by SetTeacher, the change-classroom list and a
// successful creation. The event is raised last, so its listeners find SelectedClassroom() and
// Programmes already up to date.
void ClassOverviewController::ClassroomChanged(const std::shared_ptr<Classroom>& classroom)
{
    // This is recorded for the first classroom that SetTeacher shows as well, not only for one
    // picked from the list.
    LogEvent::DashboardStateEvents().ClassroomChanged();
    _selectedClassroom = classroom;
    // The student rows must exist before a programme is chosen: the grid makes one row of chips
    // for each student row it finds at that moment.
    CreateStudents();
    CreateProgrammeChoices();
    // Closes the list the classroom was picked from.
    A::Popup()->Dismiss();
    OnClassroomChanged.Raise(classroom);
}

// Only the name column is made again here. The new rows have no chips until a programme is chosen
// or the grid's Refresh is called.
void ClassOverviewController::CreateStudents()
{
    if (!View || !View->ProgrammeOverview() || !_selectedClassroom)
        return;
    // A copy is sorted, so the classroom keeps its own order of students.
    std::vector<std::shared_ptr<Student>> students = _selectedClassroom->Students;
    // The first name alone decides the order. The sort is stable, so two students called Emma stay
    // in the order the classroom has them.
    std::stable_sort(students.begin(), students.end(),
                     [](const auto& a, const auto& b) { return Engine::Text::CultureLess(a->Name, b->Name); });
    View->ProgrammeOverview()->CreateStudents(students);
}

// Nothing changes without a classroom on show. Otherwise the list is filtered by the cycles of the
// class and replaces the former one whole.
void ClassOverviewController::CreateProgrammeChoices()
{
    if (!View || !View->ProgrammesChoices() || !View->ProgrammeOverview() || !_selectedClassroom)
        return;
    Programmes = GameGenericData::FilteredProgramData(_selectedClassroom->GetCycleMask());
    // Without a programme nothing is chosen, and the chips of the classroom shown before go.
    if (Programmes.empty()) {
        // With no programme selected, OnModuleChanged stops at its first check and queues nothing
        // for a grid that is not there.
        _selectedProgramme = nullptr;
        // Clear also makes the grid forget the programme it showed, so choosing that same
        // programme later builds it again instead of being taken for a repeat.
        View->ProgrammeOverview()->Clear();
    }
    View->ShowNoProgramme(Programmes.empty());
    View->ProgrammesChoices()->CreateProgrammesChoices(Programmes);
}

// Lets through only changes that the grid can show: the module's student must belong to the
// classroom on show and its programme must be the chosen one. A module without a student, a
// classroom or a programme is ignored.
void ClassOverviewController::OnModuleChanged(const std::shared_ptr<Module>& module)
{
    if (!module || !_selectedClassroom || !_selectedProgramme || !_selectedProgramme->Data || !View
        || !View->ProgrammeOverview())
        return;
    std::shared_ptr<Student> student = module->Student();
    std::shared_ptr<Classroom> classroom = student ? student->Classroom() : nullptr;
    std::shared_ptr<Programme> programme = module->Programme();
    // Classrooms and programmes are compared by ID, not by pointer, because a student has
    // Programme objects of their own beside the one chosen from Programmes.
    if (!classroom || classroom->ID != _selectedClassroom->ID || !programme || !programme->Data
        || programme->Data->ID() != _selectedProgramme->Data->ID())
        return;
    // Only that chip is painted again, once the frame's other changes are in.
    View->ProgrammeOverview()->QueueModuleChange(module);
}

// Having no classroom at all counts as an empty one, so a teacher without classes gets the same
// popup.
void ClassOverviewController::ViewDidAppear()
{
    if (!_selectedClassroom || _selectedClassroom->Students.empty())
        ShowEmptyClassroomPopup();
}

void ClassOverviewController::ShowEmptyClassroomPopup()
{
    A::Popup()
        ->WithTitle(Localization::GetString("empty_classroom_title"))
        .WithDescription(Localization::GetString("empty_classroom_description"))
        .WithDismissButton(Localization::GetStringToUpper("okay"))
        .Request();
}

// Lists the teacher's classrooms and, under them, a button that opens an empty add-classroom form.
// With no teacher the list is empty and has no height, but the button is still offered.
void ClassOverviewController::OnChangeClassroomSelected()
{
    LogEvent::DashboardStateEvents().ChangeClassroomSelected();
    const std::vector<std::shared_ptr<Classroom>> classrooms =
        _teacher ? _teacher->Classrooms : std::vector<std::shared_ptr<Classroom>>{};
    auto popup = A::Popup();
    popup->WithTitle(Localization::GetString("change_classroom"))
        .WithSeparator(Gap)
        .StartScroll(ClassroomRowHeight * static_cast<float>(std::min(classrooms.size(), VisibleClassrooms)));
    // Each entry captures its own shared pointer, which keeps the classroom alive for as long as
    // the popup holds the callback.
    for (const std::shared_ptr<Classroom>& classroom : classrooms)
        popup->WithClassroom(classroom->Name, [this, classroom] { ClassroomChanged(classroom); });
    popup->EndScroll()
        .WithSeparator(Gap)
        .WithButton(Localization::GetStringToUpper("add_classroom"), [this] { AddClassroomSelected("", ""); })
        .WithBackButton()
        .Request();
}

// The form can be opened again with what was typed: a refused name, a refused level or a failed
// creation leads back here with the form's present contents.
void ClassOverviewController::AddClassroomSelected(const std::string& className, const std::string& classLevel)
{
    // What the form's fields hold, read by its add button and by the reopened form.
    struct Form {
        std::string name;
        std::string level;
    };
    // The popup's callbacks run after this function has returned, so they share the form through a
    // pointer instead of referring to locals. It starts from the arguments, so a name left
    // untouched in a reopened form still counts.
    auto form = std::make_shared<Form>(Form{className, classLevel});
    LogEvent::DashboardStateEvents().AddClassroomSelected();
    A::Popup()
        ->WithTitle(Localization::GetString("add_classroom"))
        .WithInputField(
            Localization::GetString("placeholder_class_name"), [form](const std::string& text) { form->name = text; }, className)
        .WithDropdownMenu(
            Localization::GetString("placeholder_class_level"), [form](const std::string& text) { form->level = text; },
            Classroom::GetAllClassLevel())
        .WithButton(Localization::GetStringToUpper("add"),
                    [this, form] {
                        // Reads the form when it is called, not when the lambda is made, so the
                        // latest texts come back.
                        auto reopen = [this, form] { AddClassroomSelected(form->name, form->level); };
                        // The name is checked first, and the level only if the name passes, so two
                        // bad entries give one message at a time.
                        if (!ValidationHelper::IsValidName(form->name, Localization::GetString("invalid_class_name"), reopen)
                            || !ValidationHelper::IsValidName(form->level, Localization::GetString("invalid_class_level"), reopen))
                            return;
                        // Requested before the creation starts, because both of its outcomes
                        // replace or dismiss this loading popup.
                        A::Popup()->WithLoading().Request();
                        LogEvent::DashboardStateEvents().AddClassroomSuccess();
                        // Both callbacks use this controller after the click has been handled, so
                        // it has to live until the creation has answered.
                        CloudHelper::CreateClassroom(
                            _teacher, form->name, form->level,
                            [this](const std::shared_ptr<Classroom>& classroom) {
                                A::Popup()->Dismiss();
                                // The new classroom takes the same path as a picked one, which
                                // fills the grid and informs the listeners.
                                ClassroomChanged(classroom);
                            },
                            // The loading popup gives way to the reason, and the form comes back.
                            [this, form](const std::string& message) {
                                A::Popup()
                                    ->WithTitle(message)
                                    .WithBackButton([this, form] { AddClassroomSelected(form->name, form->level); })
                                    .Request();
                            });
                    })
        .WithBackButton([this] { OnChangeClassroomSelected(); })
        .Request();
}

// A student's document lies under a classroom, so without one on show the form does not open.
void ClassOverviewController::OnAddStudentSelected(const std::string& name, const std::string& surname)
{
    if (!_selectedClassroom)
        return;
    struct Form {
        std::string name;
        std::string surname;
        Gender gender = Gender::Masculine;
    };
    // Masculine matches the segment selected at first, index 0 below, so a control nobody touches
    // agrees with the form.
    auto form = std::make_shared<Form>(Form{name, surname, Gender::Masculine});
    LogEvent::DashboardStateEvents().AddStudentSelected();
    A::Popup()
        ->WithTitle(Localization::GetString("add_student"))
        .WithSeparator(Gap)
        .WithInputField(
            Localization::GetString("name"), [form](const std::string& text) { form->name = text; }, name)
        .WithInputField(
            Localization::GetString("surname"), [form](const std::string& text) { form->surname = text; }, surname)
        .WithSeparator(Gap)
        .WithTitle(Localization::GetString("grammatical_gender"))
        .WithSegmentControl(
            Localization::GetString("masculine"), Localization::GetString("feminine"),
            [form] { form->gender = Gender::Masculine; }, [form] { form->gender = Gender::Feminine; }, 0)
        .WithSeparator(Gap)
        .WithButton(Localization::GetStringToUpper("add"),
                    [this, form] {
                        auto reopen = [this, form] { OnAddStudentSelected(form->name, form->surname); };
                        // As in the classroom form, the surname is checked only after the name has
                        // passed.
                        if (!ValidationHelper::IsValidName(form->name, Localization::GetString("invalid_name"), reopen)
                            || !ValidationHelper::IsValidName(form->surname, Localization::GetString("invalid_surname"), reopen))
                            return;
                        LogEvent::DashboardStateEvents().AddStudentSuccess();
                        CreateStudent(form->name, form->surname, form->gender);
                        // CreateStudent reports nothing back, so the popup closes straight after
                        // it, without a loading step.
                        A::Popup()->Dismiss();
                    })
        .WithBackButton()
        .Request();
}

// Works in a fixed order: take an id, build and save the record, make the Student from it,
// announce it, then show it. Without a database or a classroom it logs an error and writes
// nothing.
void ClassOverviewController::CreateStudent(const std::string& name, const std::string& surname, Gender gender)
{
    Cloud::Database* database = CloudClients::Database();
    if (!database || !_selectedClassroom) {
        Engine::Log::Error("A student cannot be created without a cloud database and a classroom on show");
        return;
    }
    // The id is taken from a new document reference before anything is written, because the record
    // needs it both as its key and as its ID field.
    const std::string id = database->Collection(Fields::CLASSROOMS_REF)
                               .Document(_selectedClassroom->ID)
                               .Collection(Fields::STUDENTS_REF)
                               .Document()
                               .Id();
    auto record = std::make_shared<CloudStudentData>(
        id, Cloud::Map{{Fields::NAME, name},
                       {Fields::SURNAME, surname},
                       {Fields::GRAMMATICAL_GENDER, std::string(gender == Gender::Feminine ? Fields::FEMININE : Fields::MASCULINE)},
                       {Fields::CREATION_DATE, Cloud::Timestamp::Now()},
                       {Fields::ID, id}});
    // The link to the classroom's record is set before the next two calls, so both the saver and
    // the factory receive a record that knows its parent.
    record->CloudParentData = _selectedClassroom->CloudRecord;
    CloudSaver::AddBaseData(*record);
    std::shared_ptr<Student> student = StudentFactory::Create(record, _selectedClassroom);
    if (DatabaseListenerEventChannel)
        DatabaseListenerEventChannel->StudentAdded(student);
    // Reads the classroom's Students, so the new one appears only if it has been added there by
    // now. Rows can move: Bea placed between Ana and Cleo pushes Cleo from the second row to the
    // third.
    CreateStudents();
    // The rows just made have no chips, so the grid is filled again to keep each row beside its
    // name. This does nothing when no programme is shown.
    if (View && View->ProgrammeOverview())
        View->ProgrammeOverview()->Refresh();
}

} // namespace Sprout
