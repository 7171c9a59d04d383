#pragma once

namespace Engine {

// The device's on-screen keyboard. A text field opens it when it gains focus and closes it when
// its edit ends; typed text reaches the field through the host's key input either way. On a
// desktop there is no on-screen keyboard and the field itself is the input line.
class OnScreenKeyboard {
public:
    enum class Type { Default, EmailAddress, NumberPad, DecimalPad };

    // Secure: the typed text is hidden and not learnt by the keyboard (passwords).
    static void Open(Type type, bool secure);
    static void Close();
    static bool IsOpen();
    static Type CurrentType();
    static bool IsSecure();
    // Whether the keyboard hides its own input line above the keys (where it has one).
    static bool HideInput();
    static void SetHideInput(bool hide);
};

} // namespace Engine
