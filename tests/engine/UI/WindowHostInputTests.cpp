/*
 * Sends Qt key, mouse and wheel events to the window that a WindowHost opens, and checks what
 * reaches the fields, input actions and scroll views on the canvas. Events are delivered directly
 * to the window, and a step of the test host then lets the engine act on them before results are
 * read. Positions and distances start in window pixels, so the expected values are converted with
 * the device pixel ratio and, for scrolling, the canvas scale.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "engine/Host/WindowHost.h"
#include "engine/Input/InputAction.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/SceneTest.h"

namespace {

// The window host's own window, fed the events a platform would send it.
class WindowHostInputTest : public Testing::SceneTest {
protected:
    // The window is a member of the derived fixture, so it is destroyed before the base class and
    // the canvas it was given.
    WindowHostInputTest() : window(std::make_unique<Engine::WindowHost>(*canvas))
    {
        const auto windows = QGuiApplication::topLevelWindows();
        // Takes the last of the application's top-level windows as the one just created. With none
        // the target stays null, so the tests assert on it before sending anything.
        target = windows.isEmpty() ? nullptr : windows.back();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack. No key release follows.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &press);
    }
    Engine::InputField* MakeField(float y = 0)
    {
        Engine::SceneObject* object = Create("Field");
        object->Rect().SetSizeDelta({700, 140});
        object->Rect().SetAnchoredPosition({0, y});
        auto* field = object->AddComponent<Engine::InputField>();
        Engine::SceneObject* area = Create("Text Area", object);
        area->Rect().Stretch();
        field->SetTextComponent(Create("Text", area)->AddComponent<Engine::Label>());
        // A new field takes over the editing, so with several fields the last one made is active
        // until another is activated.
        field->ActivateInputField();
        return field;
    }

    std::unique_ptr<Engine::WindowHost> window;
    QWindow* target = nullptr;
};

TEST_F(WindowHostInputTest, KeysTypedTextAndPasteReachTheFieldBeingEdited)
{
    ASSERT_NE(target, nullptr);
    Engine::InputField* field = MakeField();
    Key(Qt::Key_H, Qt::NoModifier, "h");
    Key(Qt::Key_I, Qt::NoModifier, "i");
    // The text goes from "hi" to "h" here, and the paste then makes it "hppy".
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    QGuiApplication::clipboard()->setText("ppy");
    // Control with a letter carries a control character as its text, numbered by the letter's
    // place in the alphabet: V is the 22nd, 0x16. The field must act on the shortcut and not
    // insert that character.
    Key(Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    host->Step();
    EXPECT_EQ(field->Text(), "hppy");
    Key(Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01)));
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    host->Step();
    EXPECT_EQ(field->Text(), "hppy") << "shortcuts and Enter type nothing";
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(WindowHostInputTest, TabAndShiftTabMoveBetweenTheFields)
{
    ASSERT_NE(target, nullptr);
    Engine::InputField* first = MakeField(300);
    Engine::InputField* second = MakeField(0);
    // Needed because making the second field moved the editing there.
    first->ActivateInputField();
    Key(Qt::Key_Tab, Qt::NoModifier, "\t");
    Key(Qt::Key_B, Qt::NoModifier, "b");
    // Qt reports Shift and Tab as a key of its own, Backtab. All four keys arrive before a single
    // step, so each letter must go to the field being edited at that point in the sequence.
    Key(Qt::Key_Backtab, Qt::ShiftModifier, "\t");
    Key(Qt::Key_A, Qt::NoModifier, "a");
    host->Step();
    EXPECT_EQ(first->Text(), "a");
    EXPECT_EQ(second->Text(), "b") << "a tab types nothing";
}

TEST_F(WindowHostInputTest, TheMouseDrivesTheInputActionsInScreenPixels)
{
    ASSERT_NE(target, nullptr);
    Engine::InputAction press("Press", Engine::InputAction::Type::Button);
    press.AddBinding("<Mouse>/leftButton");
    Engine::InputAction position("Position", Engine::InputAction::Type::Value);
    position.AddBinding("<Mouse>/position");
    press.Enable();
    position.Enable();
    // One list for both actions, so that the order between them is checked as well.
    std::vector<std::string> events;
    auto a = press.Performed.Subscribe([&](const Engine::InputAction&) { events.push_back("pressed"); });
    auto b = press.Canceled.Subscribe([&](const Engine::InputAction&) { events.push_back("released"); });
    auto c = position.Performed.Subscribe(
        [&](const Engine::InputAction& action) { events.push_back(action.ReadValue<Engine::Vector2>().ToString()); });
    const QPointF point(100, 200);
    QMouseEvent down(QEvent::MouseButtonPress, point, target->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    // The held buttons are already empty in a release event, while the button that caused it is
    // still named.
    QMouseEvent up(QEvent::MouseButtonRelease, point, target->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
    host->Step();
    const float ratio = static_cast<float>(target->devicePixelRatio());
    // Press and release fall in the same frame, and both must still be seen, after the position.
    // With a ratio of 2 the point would be (200, 400); y is scaled but not turned over.
    EXPECT_EQ(events, (std::vector<std::string>{Engine::Vector2(100 * ratio, 200 * ratio).ToString(), "pressed", "released"}));
}

TEST_F(WindowHostInputTest, TheWheelAndTwoFingersScrollTheViewUnderThePointer)
{
    ASSERT_NE(target, nullptr);
    Engine::SceneObject* view = Create("List");
    view->Rect().SetSizeDelta({1080, 1920});
    view->AddComponent<Engine::Image>();
    Engine::SceneObject* content = Create("Content", view);
    content->Rect().SetAnchors({0, 1}, {0, 1});
    content->Rect().SetPivot({0, 1});
    // Far longer than the view, so that neither scroll below runs into the end.
    content->Rect().SetSizeDelta({1080, 20000});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    host->Step();

    const float ratio = static_cast<float>(target->devicePixelRatio());
    // A window pixel is ratio device pixels, and dividing by the canvas scale turns those into
    // canvas units.
    const float unitsPerPixel = ratio / canvas->ScaleFactor();
    const QPointF point(100, 200);
    // Returns the content's position one frame after the event. Touchpad scrolling carries a pixel
    // distance, while a wheel notch leaves it null and gives just the angle.
    auto wheel = [&](QPoint pixels, QPoint angle) {
        QWheelEvent event(point, target->mapToGlobal(point), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
        host->Step();
        return content->Rect().AnchoredPosition().y;
    };
    // Fingers moving up 40 pixels take the content with them; a notch towards the user scrolls
    // the system's lines down the page.
    EXPECT_NEAR(wheel({0, -40}, {0, -40}), 40 * unitsPerPixel, 0.01f);
    // Gives the touchpad movement time to die down, so that the difference measured next comes
    // from the notch.
    host->StepSeconds(1);
    const float before = content->Rect().AnchoredPosition().y;
    const float lines = static_cast<float>(QGuiApplication::styleHints()->wheelScrollLines());
    // An angle of 120 is one notch. At 20 window pixels a line, a system setting of 3 lines gives
    // 60 pixels; the setting is read at run time because it differs between systems.
    EXPECT_NEAR(wheel({}, {0, -120}) - before, lines * 20 * unitsPerPixel, 0.01f);
}

} // namespace
