#pragma once

#include <string>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
}

namespace Sprout {

class DatabaseListenerEventChannel;
class SproutButton;
class SproutDropdown;
class SproutInputField;

// The sign-up half of the sign screen: the teacher's name, e-mail and password twice, then the
// name and level of their first classroom.
class SignUpSubview : public Sprout::Subview {
public:
    // Set by the template:
    Sprout::DatabaseListenerEventChannel* _databaseListenerEventChannel = nullptr;
    Engine::Label* _leftTitle = nullptr;
    Engine::Label* _rightTitle = nullptr;
    SproutInputField* _teacherNameInputField = nullptr;
    SproutInputField* _emailInputField = nullptr;
    SproutInputField* _passwordInputField = nullptr;
    SproutInputField* _confirmPasswordInputField = nullptr;
    SproutInputField* _classNameInputField = nullptr;
    SproutDropdown* _classLevelDropdown = nullptr;
    SproutButton* _signUpButton = nullptr;

    Engine::Event<> OnSignUpSelected;

    Sprout::DatabaseListenerEventChannel* DatabaseListenerEventChannel() const { return _databaseListenerEventChannel; }
    // As typed.
    std::string TeacherName() const;
    std::string Email() const;
    std::string Password() const;
    std::string ConfirmPassword() const;
    std::string ClassName() const;
    // The chosen level's text; empty while none is chosen.
    std::string ClassLevel() const;

    void SetDefaultTexts() override;
    void AddListeners() override;

private:
    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
