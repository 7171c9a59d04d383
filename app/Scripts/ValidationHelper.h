#pragma once

#include <functional>
#include <string>

namespace Sprout {

// The checks a form runs on what a teacher typed before anything is sent. A failing check shows
// its own error popup (the text and a back button), so the form only has to stop.
// Lengths count UTF-16 code units, spaces included; nothing is trimmed.
class ValidationHelper {
public:
    static bool IsValidEmail(const std::string& text);
    // At least 6 characters.
    static bool IsValidPassword(const std::string& text);
    // Equal character for character, case included.
    static bool ArePasswordTheSame(const std::string& first, const std::string& second);
    // At least 2 characters. The error popup shows errorText; its back button closes it and then
    // runs actionAfterDismiss, when given (a form reopens itself this way).
    static bool IsValidName(const std::string& text, const std::string& errorText,
                            const std::function<void()>& actionAfterDismiss = {});

private:
    static void ShowPopup(const std::string& description, const std::function<void()>& actionAfterDismiss);
};

} // namespace Sprout
