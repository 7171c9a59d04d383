/*
 * Describes the role choice screen as a template: a column with a title, a text and button for
 * each role, and a secondary developer button. The callback fills the column and stores each
 * widget in the subview, then hands the subview to the view, through which the state's controller
 * reaches it.
 */
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationStateTemplate.h"

#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouSubview.h"
#include "app/Plugins/Onboarding/OnboardingTemplate.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout {

namespace {

// Both roles stay whole on the shortest canvas, a tablet held upright's.
constexpr float RoleSpace = 60;
// With four spaces of 60, a title of 160 and two texts of 100, the column takes 600 units before
// its three buttons. Raising any of these uses up room on the shortest canvas.
constexpr float RoleTextHeight = 100;

} // namespace

Engine::Template AuthenticationStateTemplate::Make(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<AuthenticationState, AuthenticationView>(
        "AuthenticationState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, AuthenticationView& view) {
            // The widgets are added in reading order, so moving a call moves its widget in the
            // column.
            Engine::SceneObject* column = OnboardingTemplate::Column(scene, &root, "WhoAreYouSubview");
            auto* subview = column->AddComponent<WhoAreYouSubview>();
            const TextStyle centred{.alignment = Engine::Alignment::MiddleCenter};
            OnboardingTemplate::Space(scene, column, RoleSpace);
            subview->_title = OnboardingTemplate::Text(
                scene, column, "Title", "authentication_role_title",
                {.size = UIStyle::ScreenTitleSize, .bold = true, .alignment = Engine::Alignment::MiddleCenter}, 160);
            OnboardingTemplate::Space(scene, column, RoleSpace);
            subview->_teacherText =
                OnboardingTemplate::Text(scene, column, "TeacherText", "authentication_teacher_text", centred, RoleTextHeight);
            subview->_teacherButton =
                OnboardingTemplate::Button(scene, column, "TeacherButton", "authentication_teacher_button");
            OnboardingTemplate::Space(scene, column, RoleSpace);
            subview->_studentText =
                OnboardingTemplate::Text(scene, column, "StudentText", "authentication_student_text", centred, RoleTextHeight);
            subview->_studentButton =
                OnboardingTemplate::Button(scene, column, "StudentButton", "authentication_student_button");
            OnboardingTemplate::Space(scene, column, RoleSpace);
            subview->_developerButton = OnboardingTemplate::Button(
                scene, column, "DeveloperButton", "authentication_developer_button", WidgetTemplates::ButtonStyle::Secondary);
            // AuthenticationView lists this pointer among its subviews and the controller receives
            // it as its View; left null, the role choice would not be driven.
            view._whoAreYouSubview = subview;
        });
}

} // namespace Sprout
