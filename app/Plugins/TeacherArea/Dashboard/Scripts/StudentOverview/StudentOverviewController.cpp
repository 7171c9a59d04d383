/*
 * Drives the popups that edit and delete the student on show. The subview's edit request opens a
 * form that works on a copy of the student's fields; saving checks both names and hands the values
 * to ModifyStudent. Deleting goes through a confirmation to CloudSaver and then to
 * OnStudentDeleted. The popup callbacks run later and use this controller, so it has to live as
 * long as a popup that can call it.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewController.h"

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout {

namespace {
using AnalyticsPlugin::LogEvent;
constexpr float Gap = 15;
} // namespace

void StudentOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (!View)
        return;
    View->Listen(View->OnEditStudentSelected, [this] { OnEditStudentSelected(); });
    View->Toggle(false);
}

// The student is kept even without a view, because the popups work from it. After a null student,
// editing and modifying are refused.
void StudentOverviewController::SetStudent(const std::shared_ptr<Sprout::Student>& student)
{
    _student = student;
    if (View)
        View->SetStudent(student);
}

void StudentOverviewController::OnEditStudentSelected()
{
    if (Engine::Guard::Refuses(!_student, "StudentOverviewController: no student on show"))
        return;
    // What the popup's fields hold; the student changes only on save.
    struct Form {
        std::string name;
        std::string surname;
        Gender gender = Gender::Masculine;
    };
    // Shared by the callbacks for the fields, the gender segments and the save button. They run
    // after this method has returned, and all have to see the same values.
    auto form = std::make_shared<Form>(Form{_student->Name, _student->Surname, _student->Gender});
    LogEvent::DashboardStateEvents().ModifyStudentSelected();
    A::Popup()
        ->WithTitle(Localization::GetString("edit_student"))
        .WithSeparator(Gap)
        .WithInputField(
            Localization::GetString("name"), [form](const std::string& text) { form->name = text; }, form->name)
        .WithInputField(
            Localization::GetString("surname"), [form](const std::string& text) { form->surname = text; }, form->surname)
        .WithSeparator(Gap)
        .WithTitle(Localization::GetString("grammatical_gender"))
        .WithSegmentControl(
            Localization::GetString("masculine"), Localization::GetString("feminine"),
            [form] { form->gender = Gender::Masculine; }, [form] { form->gender = Gender::Feminine; },
            form->gender == Gender::Feminine ? 1 : 0)
        .WithSeparator(Gap)
        .WithButton(Localization::GetStringToUpper("save"),
                    [this, form] {
                        LogEvent::DashboardStateEvents().ModifyStudentSaved();
                        // The name is tested first, so when both are empty only the name is
                        // reported.
                        if (form->name.empty() || form->surname.empty()) {
                            // What was typed is lost: the form comes back with the stored values.
                            A::Popup()
                                ->WithTitle(Localization::GetString(form->name.empty() ? "invalid_name" : "invalid_surname"))
                                .WithBackButton([this] { OnEditStudentSelected(); })
                                .Request();
                            // Leaves the student as it was, and leaves the error popup open by not
                            // reaching the Dismiss below.
                            return;
                        }
                        ModifyStudent(form->name, form->surname, form->gender);
                        A::Popup()->Dismiss();
                    })
        .WithBackButton()
        .WithSeparator(Gap)
        .WithDestructiveButton(Localization::GetStringToUpper("delete"), [this] {
            // A student who has earned points keeps their progress: nothing happens.
            if (_student && _student->Points <= 0)
                ConfirmDeletion();
        })
        .Request();
}

// Going back from here reopens the edit popup, filled again from the student.
void StudentOverviewController::ConfirmDeletion()
{
    A::Popup()
        ->WithTitle(Localization::GetString("delete_confirmation"))
        .WithDestructiveButton(Localization::GetStringToUpper("yes"),
                               [this] {
                                   // The local pointer keeps the student alive while the handlers
                                   // of OnStudentDeleted run, even if one of them puts another
                                   // student on show.
                                   std::shared_ptr<Sprout::Student> student = _student;
                                   if (!student)
                                       return;
                                   CloudSaver::DeleteStudent(*student);
                                   // The handlers run while the confirmation is still open; it is
                                   // dismissed after they return.
                                   OnStudentDeleted.Raise(student);
                                   A::Popup()->Dismiss();
                               })
        .WithBackButton([this] { OnEditStudentSelected(); })
        .Request();
}

// Each field is compared separately, so saving an unchanged form calls no setter, and a form where
// only the surname differs calls SetNewSurname alone.
void StudentOverviewController::ModifyStudent(const std::string& name, const std::string& surname, Gender gender)
{
    if (Engine::Guard::Refuses(!_student, "StudentOverviewController: no student to modify"))
        return;
    if (name != _student->Name)
        _student->SetNewName(name);
    if (surname != _student->Surname)
        _student->SetNewSurname(surname);
    if (gender != _student->Gender)
        _student->SetNewGender(gender);
}

} // namespace Sprout
