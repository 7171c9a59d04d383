/*
 * Runs the sign-up form from button press to first classroom, as two requests joined by an event.
 * A press checks the fields and asks for an account; the flow then resumes only when the database
 * listener channel announces the teacher. That handler fills in the teacher's details, creates the
 * classroom and opens the teacher tab. The callbacks can outlive the screen, so they hold a handle
 * to the view and test it before touching the controller.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpController.h"

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Events/Scripts/TabBarEventChannel.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpSubview.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Scripts/ValidationHelper.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

AnalyticsPlugin::Content::SignStateEvents Events() { return AnalyticsPlugin::LogEvent::SignState(); }

void ShowFailure(const std::string& message) { A::Popup()->WithDescription(message).WithBackButton().Request(); }

} // namespace

void SignUpController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "SignUpController", "no sign-up half to drive"))
        return;
    _subscriptions.push_back(View->OnSignUpSelected.Subscribe([this] { OnSignUpSelected(); }));
    View->Toggle(false);
}

void SignUpController::OnSignUpSelected()
{
    const std::string email = View->Email();
    const std::string password = View->Password();
    // The checks run in order and stop at the first that fails, so nothing is sent or logged as an
    // attempt until all six pass.
    if (!ValidationHelper::IsValidName(View->TeacherName(), Localization::GetString("invalid_name")) ||
        !ValidationHelper::IsValidEmail(email) || !ValidationHelper::IsValidPassword(password) ||
        !ValidationHelper::ArePasswordTheSame(password, View->ConfirmPassword()) ||
        !ValidationHelper::IsValidName(View->ClassName(), Localization::GetString("invalid_class_name")) ||
        !ValidationHelper::IsValidName(View->ClassLevel(), Localization::GetString("invalid_class_level")))
        return;
    Events().SignUpAttempt();
    // Checked before the account is requested: without the channel the new teacher would never be
    // heard and the flow would stall.
    if (Engine::Guard::Refuses(!View->DatabaseListenerEventChannel(), *View, "no database listener channel"))
        return;
    // Subscribed before the request goes out, so the announcement cannot be missed; a second
    // attempt replaces the first one's subscription.
    _teacherSet = View->DatabaseListenerEventChannel()->OnTeacherSet.Subscribe(
        [this](const std::shared_ptr<Teacher>& teacher) { OnTeacherSet(teacher); });
    A::Popup()->WithLoading().Request();
    CloudHelper::SignUpWithEmail(
        email, password, [] { Events().SignUpValidation(); },
        [this, view = Engine::Handle<SignUpSubview>(View)](const std::string& message) {
            Events().SignUpFailure();
            // The screen, and this controller with it, may have gone meanwhile.
            if (view)
                _teacherSet.Reset();
            ShowFailure(message);
        });
}

void SignUpController::OnTeacherSet(const std::shared_ptr<Teacher>& teacher)
{
    // One announcement per sign-up: a later one must not create another classroom.
    _teacherSet.Reset();
    // The account exists but its teacher could not be loaded: the loader has signed them out, and
    // a sign-in later finds the account.
    if (!teacher) {
        Engine::Log::Error("Sign up: the new teacher could not be loaded");
        return ShowFailure(Localization::GetString("sign_up_teacher_failed"));
    }
    teacher->SetNewName(View->TeacherName());
    teacher->SetNewEmail(View->Email());
    A::Popup()->WithLoading().Request();
    CloudHelper::CreateClassroom(
        teacher, View->ClassName(), View->ClassLevel(),
        [this, view = Engine::Handle<SignUpSubview>(View)](const std::shared_ptr<Classroom>&) {
            // The loading popup goes even if the screen has gone; the view is tested first below
            // because the channel is read through this controller.
            A::Popup()->Dismiss();
            if (view && TabBarEventChannel)
                TabBarEventChannel->RequestTeacherTab1(Animation::None);
        },
        ShowFailure);
}

} // namespace Sprout
