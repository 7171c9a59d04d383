/*
 * Lets a controller read the sign-up form as plain strings and hear its button without knowing the
 * widgets. The template fills the widget pointers, and apart from the button, whose absence is
 * reported to the guard, a missing one is tolerated: its text reads as empty and its captions are
 * skipped. The button's click is passed on as OnSignUpSelected, with no checks made here.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Label.h"

namespace Sprout {

namespace {

// An absent field looks the same as one left blank, so callers need no null checks.
std::string TextOf(const SproutInputField* field) { return field ? field->GetInputFieldText() : std::string(); }

void SetPlaceholder(SproutInputField* field, const char* key)
{
    if (field)
        field->SetPlaceholderText(Localization::GetString(key));
}

} // namespace

std::string SignUpSubview::TeacherName() const { return TextOf(_teacherNameInputField); }
std::string SignUpSubview::Email() const { return TextOf(_emailInputField); }
std::string SignUpSubview::Password() const { return TextOf(_passwordInputField); }
std::string SignUpSubview::ConfirmPassword() const { return TextOf(_confirmPasswordInputField); }
std::string SignUpSubview::ClassName() const { return TextOf(_classNameInputField); }

std::string SignUpSubview::ClassLevel() const
{
    return _classLevelDropdown ? _classLevelDropdown->GetSelectedOptionText() : std::string();
}

void SignUpSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_leftTitle)
        _leftTitle->SetText(Localization::GetString("sign_up_title1"));
    SetPlaceholder(_teacherNameInputField, "placeholder_teacher_name");
    SetPlaceholder(_emailInputField, "placeholder_email");
    SetPlaceholder(_passwordInputField, "placeholder_password");
    SetPlaceholder(_confirmPasswordInputField, "placeholder_confirm_password");
    if (_rightTitle)
        _rightTitle->SetText(Localization::GetString("sign_up_title2"));
    SetPlaceholder(_classNameInputField, "placeholder_class_name");
    // A level already chosen stays chosen and shown: the level names are the same in every language.
    if (_classLevelDropdown && _classLevelDropdown->GetSelectedOptionText().empty()) {
        // Reached only with no level chosen, so setting the options anew has no choice to lose.
        _classLevelDropdown->SetPlaceholderText(Localization::GetString("placeholder_class_level"));
        _classLevelDropdown->SetOptionList(Classroom::GetAllClassLevel());
    }
}

void SignUpSubview::AddListeners()
{
    Subview::AddListeners();
    if (Engine::Guard::Refuses(!_signUpButton, *this, "no sign-up button"))
        return;
    // Kept in the list because dropping the subscription would end the relay.
    _listeners.push_back(_signUpButton->OnClicked.Subscribe([this] { OnSignUpSelected.Raise(); }));
}

} // namespace Sprout
