/*
 * Describes how the sign screen is built: Make gives ScreenTemplate a function that fills a
 * SignView with two columns, one for each half. A half is a component on its column, and the
 * widgets made for it are stored in its members, where its own code finds them. Within a half, the
 * order of the calls is the order of the blocks from top to bottom. Both columns hang from the
 * same root and take up the same area; which one shows is settled later by SignState and the
 * controllers.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignStateTemplate.h"

#include <utility>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Onboarding/OnboardingTemplate.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignInSubview.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpSubview.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutLocalizedText.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

namespace Sprout {

namespace {

// The titles and the gap before the sign-up offer are small enough for the whole sign-in half to
// stand unscrolled in a tablet's shape (a tablet held upright, a desktop window).
constexpr float TitleHeight = 90;

// Built on the first call and then shared by the titles of both halves. Being local, it does not
// depend on the order in which the statics of other source files are initialized.
const TextStyle& TitleStyle()
{
    static const TextStyle style{.size = UIStyle::PopupTitleSize, .bold = true, .alignment = Engine::Alignment::MiddleCenter};
    return style;
}

// Puts a named input field into the column. The content type is set on the engine's field inside
// the widget; a caller that passes none gets Standard, as the teacher's name and the class name
// do.
SproutInputField* Field(Engine::Scene& scene, Engine::SceneObject* column, const std::string& name,
                        Engine::InputField::ContentType type = Engine::InputField::ContentType::Standard)
{
    SproutInputField* field = WidgetTemplates::InputField(scene, column->FindChild("Content"), "");
    field->Object().SetName(name);
    field->_inputField->SetContentType(type);
    return field;
}

SignInSubview* SignInHalf(Engine::Scene& scene, Engine::SceneObject* root)
{
    Engine::SceneObject* column = OnboardingTemplate::Column(scene, root, "SignInSubview");
    // The component sits on the column's own object, so the half and its scroll view are one thing
    // in the scene.
    auto* half = column->AddComponent<SignInSubview>();
    half->_signInTitle = OnboardingTemplate::Text(scene, column, "SignInTitle", "sign_in_title", TitleStyle(), TitleHeight);
    half->_emailInputField = Field(scene, column, "Email", Engine::InputField::ContentType::EmailAddress);
    half->_passwordInputField = Field(scene, column, "Password", Engine::InputField::ContentType::Password);
    // Gives each placeholder its key: the e-mail field gets "placeholder_email", the password
    // field "placeholder_password". Only the first pair is spelled out, because the list's type is
    // deduced from it and the braces after it convert to that type. The keys are held as character
    // pointers, so literals of different lengths fit.
    for (auto [field, key] : {std::pair{half->_emailInputField, "placeholder_email"}, {half->_passwordInputField, "placeholder_password"}})
        field->_placeholder->Object().AddComponent<SproutLocalizedText>()->_key = key;
    half->_signInButton = OnboardingTemplate::Button(scene, column, "SignInButton", "sign_in_button");
    // Of the three buttons in this half, only this one answers to Enter.
    half->_signInButton->SetSubmitsOnEnter(true);
    // Made directly from WidgetTemplates, so it carries no localization key; its text comes from
    // SignInSubview::SetDefaultTexts. Its name has to be set by hand for the same reason.
    half->_forgetPassword = WidgetTemplates::Button(scene, column->FindChild("Content"), "",
                                                    WidgetTemplates::ButtonStyle::Secondary);
    half->_forgetPassword->Object().SetName("ForgetPasswordButton");
    OnboardingTemplate::Space(scene, column, 30);
    half->_signUpTitle = OnboardingTemplate::Text(scene, column, "SignUpTitle", "sign_in_no_account", TitleStyle(), TitleHeight);
    half->_signUpButton = OnboardingTemplate::Button(scene, column, "SignUpButton", "sign_in_create_account",
                                                     WidgetTemplates::ButtonStyle::Secondary);
    return half;
}

SignUpSubview* SignUpHalf(Engine::Scene& scene, Engine::SceneObject* root, EventChannels* channels)
{
    Engine::SceneObject* column = OnboardingTemplate::Column(scene, root, "SignUpSubview");
    auto* half = column->AddComponent<SignUpSubview>();
    // The channels may be null, and the half then gets a null channel; the address of the member
    // is taken only after that check.
    half->_databaseListenerEventChannel = channels ? &channels->DatabaseListenerEventChannel : nullptr;
    half->_leftTitle = OnboardingTemplate::Text(scene, column, "LeftTitle", "sign_up_title1", TitleStyle(), TitleHeight);
    // No keys are attached to the fields of this half or to its dropdown, so their texts are not
    // set by this function.
    half->_teacherNameInputField = Field(scene, column, "TeacherName");
    half->_emailInputField = Field(scene, column, "Email", Engine::InputField::ContentType::EmailAddress);
    half->_passwordInputField = Field(scene, column, "Password", Engine::InputField::ContentType::Password);
    half->_confirmPasswordInputField = Field(scene, column, "ConfirmPassword", Engine::InputField::ContentType::Password);
    half->_rightTitle = OnboardingTemplate::Text(scene, column, "RightTitle", "sign_up_title2", TitleStyle(), TitleHeight);
    half->_classNameInputField = Field(scene, column, "ClassName");
    half->_classLevelDropdown = WidgetTemplates::Dropdown(scene, column->FindChild("Content"), "");
    half->_classLevelDropdown->Object().SetName("ClassLevel");
    OnboardingTemplate::Space(scene, column, 30);
    half->_signUpButton = OnboardingTemplate::Button(scene, column, "SignUpButton", "sign_up_button");
    half->_signUpButton->SetSubmitsOnEnter(true);
    return half;
}

} // namespace

Engine::Template SignStateTemplate::Make(EventChannels* channels)
{
    // The function captures the pointer, not the channels themselves, so they must still exist
    // whenever a screen is built from the template.
    return ScreenTemplate::MakeWith<SignState, SignView>(
        "SignState", false, channels, [channels](Engine::Scene& scene, Engine::SceneObject& root, SignView& view) {
            // SignState::Initiliaze hands these two pointers to the controllers, so both halves
            // are made here even though the screen opens on the sign-in one.
            view._signInSubview = SignInHalf(scene, &root);
            view._signUpSubview = SignUpHalf(scene, &root, channels);
        });
}

} // namespace Sprout
