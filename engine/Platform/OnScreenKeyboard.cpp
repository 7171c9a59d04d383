/*
 * Keeps one process-wide record of the keyboard a text field asked for and makes Qt's input method
 * follow it. Open and Close change the record before they notify the input method, because the
 * update makes it query the window, which answers from that record.
 */
#include "engine/Platform/OnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Engine {

namespace {
struct State {
    bool open = false;
    OnScreenKeyboard::Type type = OnScreenKeyboard::Type::Default;
    bool secure = false;
    bool hideInput = false;
};

State& Keyboard()
{
    static State state;
    return state;
}

// The window answers the input method's questions from the state above; tell the input method
// to ask again and show or hide the keys.
void ApplyToInputMethod(bool show)
{
    // Without a QGuiApplication there is no input method to reach; the stored state still changes
    // and the getters still answer.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QInputMethod* method = QGuiApplication::inputMethod();
    method->update(Qt::ImQueryAll);
    if (show)
        method->show();
    else
        method->hide();
}
} // namespace

void OnScreenKeyboard::Open(Type type, bool secure)
{
    State& state = Keyboard();
    state.open = true;
    state.type = type;
    state.secure = secure;
    ApplyToInputMethod(true);
}

void OnScreenKeyboard::Close()
{
    State& state = Keyboard();
    // Closing twice is harmless. The type and hideInput keep their values after a close.
    if (!state.open)
        return;
    state.open = false;
    state.secure = false;
    ApplyToInputMethod(false);
}

bool OnScreenKeyboard::IsOpen() { return Keyboard().open; }
OnScreenKeyboard::Type OnScreenKeyboard::CurrentType() { return Keyboard().type; }
bool OnScreenKeyboard::IsSecure() { return Keyboard().secure; }
bool OnScreenKeyboard::HideInput() { return Keyboard().hideInput; }
void OnScreenKeyboard::SetHideInput(bool hide) { Keyboard().hideInput = hide; }

} // namespace Engine
