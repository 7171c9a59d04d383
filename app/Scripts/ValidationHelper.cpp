#include "app/Scripts/ValidationHelper.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Regex.h"
#include "engine/Core/Text.h"

namespace Sprout {

namespace {

// "^[\w-\.]+@([\w-]+\.)+[\w-]{2,4}$" with its hyphen escaped: the regular-expression library
// refuses a hyphen between \w and another member of a class, which it reads as a broken range.
// \w takes letters, marks, digits and connectors of every script, and $ also accepts one final
// line break.
const Engine::Regex& EmailPattern()
{
    static const Engine::Regex pattern(R"(^[\w\-.]+@([\w-]+\.)+[\w-]{2,4}$)");
    return pattern;
}

} // namespace

bool ValidationHelper::IsValidEmail(const std::string& text)
{
    if (EmailPattern().IsMatch(text))
        return true;
    ShowPopup(Localization::GetString("invalid_email"), {});
    return false;
}

bool ValidationHelper::IsValidPassword(const std::string& text)
{
    if (Engine::Text::Utf16Length(text) > 5)
        return true;
    ShowPopup(Localization::GetString("invalid_password"), {});
    return false;
}

bool ValidationHelper::ArePasswordTheSame(const std::string& first, const std::string& second)
{
    if (first == second)
        return true;
    ShowPopup(Localization::GetString("invalid_password_confirmation"), {});
    return false;
}

bool ValidationHelper::IsValidName(const std::string& text, const std::string& errorText,
                                   const std::function<void()>& actionAfterDismiss)
{
    if (Engine::Text::Utf16Length(text) > 1)
        return true;
    ShowPopup(errorText, actionAfterDismiss);
    return false;
}

void ValidationHelper::ShowPopup(const std::string& description, const std::function<void()>& actionAfterDismiss)
{
    A::Popup()
        ->WithDescription(description, Engine::Alignment::MiddleCenter)
        .WithBackButton([actionAfterDismiss] {
            A::Popup()->Dismiss();
            if (actionAfterDismiss)
                actionAfterDismiss();
        })
        .Request();
}

} // namespace Sprout
