/*
 * Types, taps and presses keys into an InputField and checks its text, caret, selection, focus,
 * change events and drawn pixels. The fixture builds the field with a masked area holding a
 * placeholder and a text label. A field takes typing only while focused, so tests tap or activate
 * it first, and focus also shows in two shared places: the event system's selection and the
 * on-screen keyboard. Caret and text positions are measured after a host step.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "engine/Platform/OnScreenKeyboard.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/InputFieldCaret.h"
#include "engine/UI/Label.h"
#include "engine/UI/Mask.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::InputField;
using Engine::Key;
using Engine::OnScreenKeyboard;
using Engine::SceneObject;

class InputFieldTest : public Testing::SceneTest {
protected:
    // A 700 x 140 field centred at y, with a masked text area, a placeholder and a text label.
    InputField* MakeField(const std::string& name, float y)
    {
        SceneObject* object = Create(name);
        object->Rect().SetSizeDelta({700, 140});
        object->Rect().SetAnchoredPosition({0, y});
        auto* background = object->AddComponent<Engine::Image>();
        auto* field = object->AddComponent<InputField>();
        field->SetTargetGraphic(background);
        SceneObject* area = Create("Text Area", object);
        area->Rect().Stretch();
        // An inset of 30 on each side leaves a 640 wide text area, and its mask hides the part of
        // a long text that scrolls out.
        area->Rect().SetOffsetMin({30, 0});
        area->Rect().SetOffsetMax({-30, 0});
        area->AddComponent<Engine::Mask>();
        auto* placeholder = Create("Placeholder", area)->AddComponent<Engine::Label>();
        placeholder->Object().Rect().Stretch();
        placeholder->SetText("Your name");
        placeholder->SetAlignment(Engine::Alignment::MiddleLeft);
        auto* text = Create("Text", area)->AddComponent<Engine::Label>();
        text->Object().Rect().Stretch();
        text->SetAlignment(Engine::Alignment::MiddleLeft);
        // The labels are handed over once they are placed and styled; the field then shows one or
        // the other depending on its text.
        field->SetPlaceholder(placeholder);
        field->SetTextComponent(text);
        return field;
    }

    // A 400 x 140 button centred at y, used to take a tap away from the field.
    Engine::Button* MakeButton(float y)
    {
        SceneObject* object = Create("Button");
        object->Rect().SetSizeDelta({400, 140});
        object->Rect().SetAnchoredPosition({0, y});
        object->AddComponent<Engine::Image>();
        return object->AddComponent<Engine::Button>();
    }

    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(InputFieldTest, TypedTextEndsItsEditBeforeTheButtonPressedNextIsClicked)
{
    InputField* field = MakeField("Field", 300);
    Engine::Button* button = MakeButton(-300);
    std::vector<std::string> events;
    int changes = 0;
    subscriptions.push_back(field->OnValueChanged.Subscribe([&](const std::string&) { ++changes; }));
    subscriptions.push_back(field->OnEndEdit.Subscribe([&](const std::string& text) {
        events.push_back("end edit: " + text);
        // The keyboard is asked from inside the handler, which proves that it is already closed
        // when the end of the edit is told, not merely by the end of the tap.
        events.push_back(OnScreenKeyboard::IsOpen() ? "keyboard open" : "keyboard closed");
    }));
    subscriptions.push_back(button->OnClick.Subscribe([&] { events.push_back("click"); }));

    host->Tap(field->Object());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(OnScreenKeyboard::IsOpen());
    EXPECT_EQ(eventSystem->CurrentSelected(), &field->Object());
    host->Type("Léa");
    EXPECT_EQ(field->Text(), "Léa");
    // One change per character, not per byte: the accented letter takes two bytes in UTF-8, yet
    // the count is 3 and not 4.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(field->Placeholder()->Enabled());

    // One tap causes both events. The edit ends before the click is delivered, so a click handler
    // can rely on the finished text.
    host->Tap(button->Object());
    EXPECT_EQ(events, (std::vector<std::string>{"end edit: Léa", "keyboard closed", "click"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);
    host->Type("x");
    EXPECT_EQ(field->Text(), "Léa") << "typing reaches only the field being edited";
}

TEST_F(InputFieldTest, ContentTypesAndCharacterLimitKeepOnlyWhatTheyAccept)
{
    // What is typed, what the field stores and what it shows. A limit of 0 means no limit.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // Characters are judged one at a time against the text so far. The e-mail case drops the
    // space, the second @ and the second of two dots. The integer case keeps a minus only at the
    // start and drops the letter and the point. The decimal case keeps the first point alone, so
    // 1.2.3 becomes 1.23. A password stores the real text and shows one bullet for each character.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "a <b>x</b>", "a <b>x</b>", "a <b>x</b>"},
        {InputField::ContentType::Standard, 5, "abcdefgh", "abcde", "abcde"},
        {InputField::ContentType::Password, 0, "s3cret", "s3cret", "••••••"},
        {InputField::ContentType::Password, 4, "s3cret", "s3cr", "••••"},
        {InputField::ContentType::EmailAddress, 0, "a b@c@d..e", "ab@cd.e", "ab@cd.e"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235", "-1235"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
    };
    for (const Case& c : cases) {
        InputField* field = MakeField("Field", 0);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        host->Tap(field->Object());
        host->Type(c.typed);
        EXPECT_EQ(field->Text(), c.text) << c.typed;
        EXPECT_EQ(field->DisplayText(), c.shown) << c.typed;
        // What the label draws, zero-width spaces aside: typed tags stay text.
        std::string drawn = field->TextComponent()->PlainText();
        // A zero-width space is three bytes long in UTF-8, hence the 3. The search starts again
        // after each removal and stops when none is left.
        for (std::size_t at; (at = drawn.find("\xE2\x80\x8B")) != std::string::npos;)
            drawn.erase(at, 3);
        EXPECT_EQ(drawn, c.shown) << c.typed;
        EXPECT_EQ(OnScreenKeyboard::IsSecure(), c.type == InputField::ContentType::Password) << c.typed;
        // Removed before the next case puts another field in the same place, so that its tap meets
        // one field only.
        scene->DestroyImmediate(&field->Object());
    }
}

TEST_F(InputFieldTest, SetTextKeepsTheRulesAndTellsTheChangeUnlessAskedNotTo)
{
    InputField* field = MakeField("Field", 0);
    field->SetCharacterLimit(3);
    std::vector<std::string> changes;
    subscriptions.push_back(field->OnValueChanged.Subscribe([&](const std::string& text) { changes.push_back(text); }));
    // Cut to the limit before it is told, so the report says abc. The silent call then stores xy,
    // and setting the same xy again is no change, which leaves a single report.
    field->SetText("abcdef");
    field->SetTextWithoutNotify("xy");
    field->SetText("xy");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(field->Text(), "xy");
    EXPECT_EQ(field->TextComponent()->Text(), "xy");
    field->SetText("");
    EXPECT_TRUE(field->Placeholder()->Enabled());
    // These frames take up the redraw caused by the last change, so the frame after them has
    // nothing left to draw.
    host->Step(2);
    host->Step();
    EXPECT_FALSE(host->LastFrameDrew()) << "a field at rest draws nothing new";
}

TEST_F(InputFieldTest, KeysMoveTheCaretSelectAndErase)
{
    InputField* field = MakeField("Field", 0);
    host->Tap(field->Object());
    host->Type("abcd");
    EXPECT_EQ(field->CaretPosition(), 4);
    // The caret goes from 4 to 2. Backspace then erases the b before it, which leaves acd with the
    // caret at 1, and Delete erases the c after it.
    host->PressKey(Key::Left);
    host->PressKey(Key::Left);
    host->PressKey(Key::Backspace);
    EXPECT_EQ(field->Text(), "acd");
    host->PressKey(Key::Delete);
    EXPECT_EQ(field->Text(), "ad");
    host->PressKey(Key::End);
    // Moving with shift held stretches a selection from the old caret place, here over the final
    // d. Typing X then replaces it instead of adding to it.
    host->PressKey(Key::Left, /*shift*/ true);
    EXPECT_EQ(field->SelectedText(), "d");
    host->Type("X");
    EXPECT_EQ(field->Text(), "aX");
    host->PressKey(Key::A, false, /*control*/ true);
    EXPECT_EQ(field->SelectedText(), "aX");
    // The whole text is selected, so z replaces aX; the y typed at the start then gives yz.
    host->Type("z");
    host->PressKey(Key::Home);
    host->Type("y");
    EXPECT_EQ(field->Text(), "yz");
    host->PressKey(Key::Home);
    host->PressKey(Key::Backspace);
    EXPECT_EQ(field->Text(), "yz") << "nothing before the start to erase";
}

TEST_F(InputFieldTest, EnterEndsTheEditOnce)
{
    InputField* field = MakeField("Field", 0);
    std::vector<std::string> ends;
    subscriptions.push_back(field->OnEndEdit.Subscribe([&](const std::string& text) { ends.push_back(text); }));
    host->Tap(field->Object());
    host->Type("Sam");
    host->PressKey(Key::Enter);
    // The edit is already over, so this key reaches no field and the handler is not called again.
    host->PressKey(Key::Enter);
    EXPECT_EQ(ends, (std::vector<std::string>{"Sam"}));
    EXPECT_FALSE(OnScreenKeyboard::IsOpen());
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);
}

TEST_F(InputFieldTest, APressPutsTheCaretAtTheCharacterUnderIt)
{
    InputField* field = MakeField("Field", 0);
    // Eight equal letters give evenly spaced caret places, so half the text's width is exactly the
    // border between the fourth and the fifth.
    field->SetText("mmmmmmmm");
    host->Step();
    const Engine::Rect area = field->Object().FindChild("Text Area")->Rect().WorldRect();
    // Just inside the left edge is the near half of the first letter, which puts the caret before
    // it.
    host->TapAt({area.x + 2, area.Center().y});
    EXPECT_EQ(field->CaretPosition(), 0);
    host->TapAt({area.Max().x - 2, area.Center().y});
    EXPECT_EQ(field->CaretPosition(), 8) << "past the end of the text";
    const float textWidth = field->TextComponent()->TextSize().x;
    // One unit past the middle falls in the left half of the fifth letter, and the caret goes to
    // the nearer side, 4.
    host->TapAt({area.x + textWidth / 2 + 1, area.Center().y});
    EXPECT_EQ(field->CaretPosition(), 4);
}

TEST_F(InputFieldTest, TheCaretIsDrawnRightAfterTheLastCharacterWhateverTheAlignment)
{
    // Half the canvas size in each direction, so one pixel stands for two canvas units.
    canvas->SetScreenSize(540, 960);
    for (Engine::Alignment alignment :
         {Engine::Alignment::MiddleLeft, Engine::Alignment::MiddleCenter, Engine::Alignment::MiddleRight}) {
        InputField* field = MakeField("Field", 0);
        field->TextComponent()->SetAlignment(alignment);
        // Black text and a red caret on a white field can be told apart by the red and green
        // channels alone.
        field->TextComponent()->SetColor(Engine::Color::Black());
        field->Caret()->SetColor(Engine::Color::FromHex("#FF0000"));
        field->SetText("mmmm");
        // Focuses the field without a tap, since a tap would place the caret by position.
        field->ActivateInputField();
        host->GetRenderer().Invalidate();
        host->Step();
        // A reference to the renderer's own picture, not a copy, so it is read before another
        // frame is drawn.
        const QImage& picture = host->GetRenderer().GetImpl().image;
        // Across the field's white inside, at half scale: 700 units centred on the canvas.
        const int row = picture.height() / 2;
        // -1 means not found. The text value is overwritten to the end and keeps the rightmost
        // dark pixel; the caret value is set once and keeps the leftmost red one.
        int lastText = -1, caret = -1;
        for (int x = 100; x < 440; ++x) {
            const QColor pixel = picture.pixelColor(x, row);
            if (pixel.red() < 80 && pixel.green() < 80)
                lastText = x;
            if (pixel.red() > 200 && pixel.green() < 80 && caret < 0)
                caret = x;
        }
        ASSERT_GE(lastText, 0) << static_cast<int>(alignment);
        ASSERT_GE(caret, 0) << static_cast<int>(alignment);
        // The caret may start up to 2 pixels before the last dark column, or 6 after it, which
        // leaves room for soft edges and the letter's own side space.
        EXPECT_GE(caret, lastText - 2) << static_cast<int>(alignment);
        EXPECT_LE(caret, lastText + 6) << static_cast<int>(alignment);
        scene->DestroyImmediate(&field->Object());
    }
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInTheTextArea)
{
    InputField* field = MakeField("Field", 0);
    host->Tap(field->Object());
    host->Type(std::string(60, 'w'));
    host->Step();
    const Engine::Rect area = field->Object().FindChild("Text Area")->Rect().WorldRect();
    const Engine::Rect text = field->TextComponent()->Object().Rect().WorldRect();
    EXPECT_GT(text.width, area.width);
    EXPECT_NEAR(text.Max().x, area.Max().x, 10) << "the end of the text, where the caret is, shows";
    // The caret's x is counted from the left edge of the text area, so the area's x is added to
    // compare in world units.
    const float caretX = area.x + field->Caret()->GetShape().caretX;
    EXPECT_GT(caretX, area.x);
    EXPECT_LE(caretX, area.Max().x);
    // With the caret back at the start, the text must scroll the other way until its left edge
    // meets the area's.
    host->PressKey(Key::Home);
    host->Step();
    EXPECT_NEAR(field->TextComponent()->Object().Rect().WorldRect().x, area.x, 0.5f);
}

TEST_F(InputFieldTest, FocusMovesFromFieldToFieldAndADisabledFieldLetsGoOfTheKeyboard)
{
    InputField* first = MakeField("First", 300);
    InputField* second = MakeField("Second", -300);
    std::vector<std::string> events;
    subscriptions.push_back(first->OnEndEdit.Subscribe([&](const std::string&) { events.push_back("first ends"); }));
    subscriptions.push_back(second->OnEndEdit.Subscribe([&](const std::string&) { events.push_back("second ends"); }));
    host->Tap(first->Object());
    // Tapping another field ends the first edit and starts the second, and the keyboard is open
    // afterwards.
    host->Tap(second->Object());
    EXPECT_FALSE(first->IsFocused());
    EXPECT_TRUE(second->IsFocused());
    EXPECT_TRUE(OnScreenKeyboard::IsOpen());
    // No step follows: turning the object off must end the edit, close the keyboard and clear the
    // selection at once.
    second->Object().SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"first ends", "second ends"}));
    EXPECT_FALSE(OnScreenKeyboard::IsOpen());
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus)
{
    InputField* field = MakeField("Field", 0);
    field->SetInteractable(false);
    // The tap is refused, so the letter typed next has no field to go to and the text stays empty.
    host->Tap(field->Object());
    host->Type("a");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(OnScreenKeyboard::IsOpen());
}

} // namespace
