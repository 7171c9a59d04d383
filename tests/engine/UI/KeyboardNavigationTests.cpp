/*
 * Drives a small scene with simulated keys and taps, then checks which control is selected and
 * which ones answer. The helpers place controls by their top-left corner and hook the fields and
 * buttons to one shared log, so a test can compare the order of events across several controls.
 * Walking with Tab reads the selection after each press. Popup-like scopes are laid over earlier
 * controls to show that the keyboard stays with the scope on top until it is switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/FocusIndicator.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/Mask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::Key;
using Engine::SceneObject;

class KeyboardNavigationTest : public Testing::SceneTest {
protected:
    // A field at that place (top-left, canvas units from the canvas's top-left corner).
    Engine::InputField* MakeField(const std::string& name, Engine::Vector2 topLeft, SceneObject* parent = nullptr)
    {
        SceneObject* object = Place(Create(name, parent), topLeft, {600, 140});
        auto* field = object->AddComponent<Engine::InputField>();
        field->SetTargetGraphic(object->AddComponent<Engine::Image>());
        auto* text = Create("Text", object)->AddComponent<Engine::Label>();
        text->Object().Rect().Stretch();
        field->SetTextComponent(text);
        // The name is captured by value, because the callback runs long after this call has
        // returned.
        subscriptions.push_back(field->OnEndEdit.Subscribe([this, name](const std::string& value) {
            events.push_back(name + " ended: " + value);
        }));
        return field;
    }

    Engine::Button* MakeButton(const std::string& name, Engine::Vector2 topLeft, SceneObject* parent = nullptr,
                               Engine::Vector2 size = {300, 140})
    {
        SceneObject* object = Place(Create(name, parent), topLeft, size);
        auto* button = object->AddComponent<Engine::Button>();
        auto* shape = object->AddComponent<Engine::Image>();
        // The focus ring test counts on this radius: it expects 36 plus the ring's margin.
        shape->SetCornerRadius(36);
        button->SetTargetGraphic(shape);
        subscriptions.push_back(button->OnClick.Subscribe([this, name] { events.push_back(name + " pressed"); }));
        return button;
    }

    // The names Tab (or Shift+Tab) goes through, that many times from where the keyboard is.
    std::vector<std::string> Walk(int presses, bool backwards = false)
    {
        std::vector<std::string> names;
        for (int i = 0; i < presses; ++i) {
            // The second argument stands for Shift, so a backwards walk is the same key held with
            // Shift.
            host->PressKey(Key::Tab, backwards);
            SceneObject* selected = eventSystem->CurrentSelected();
            // A missing selection is written down as a word, so a failed walk shows up in the
            // comparison instead of crashing on a null object.
            names.push_back(selected ? selected->Name() : "nothing");
        }
        return names;
    }

    // A popup-like panel over everything, holding the keyboard while it shows.
    SceneObject* MakeScope(const std::string& name)
    {
        SceneObject* object = Create(name);
        // The panel covers the whole canvas, so controls made earlier lie below it.
        object->Rect().Stretch();
        object->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.4f});
        object->AddComponent<Engine::FocusScope>();
        return object;
    }

    std::vector<std::string> events;
    // Declared after the log: members are destroyed in reverse order, so the subscriptions go
    // before the strings their callbacks append to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(KeyboardNavigationTest, TabGoesThroughTheControlsOnShowInReadingOrderAndShiftTabGoesBack)
{
    // Made out of order; the help button's top is a little lower than the name's, on its row.
    MakeButton("Save", {700, 700});
    // Tops decide the rows and then left edges decide within one: Name at 100 and Help at 120
    // share a row, Email follows at 400, and at 700 Back (x 60) comes before Save (x 700).
    MakeField("Email", {60, 400});
    MakeButton("Help", {700, 120}, nullptr, {300, 120});
    MakeButton("Back", {60, 700});
    MakeField("Name", {60, 100});
    // From here on come four buttons that Tab must pass over: one not interactable, one inactive,
    // one in a group that is not interactable and one in a group that lets raycasts through.
    MakeButton("Off", {60, 1000})->SetInteractable(false);
    MakeButton("Gone", {60, 1200})->Object().SetActive(false);
    SceneObject* inert = Create("Inert");
    inert->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    MakeButton("Inert button", {60, 1400}, inert);
    SceneObject* fading = Create("Fading");
    fading->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    MakeButton("Fading button", {60, 1600}, fading);
    // The toggle lies below the four skipped buttons, so reaching it proves that they are stepped
    // over and do not stop the walk.
    Engine::Toggle* toggle = Place(Create("Remember"), {60, 1750}, {120, 120})->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(toggle->Object().AddComponent<Engine::Image>());

    EXPECT_EQ(Walk(7), (std::vector<std::string>{"Name", "Help", "Email", "Back", "Save", "Remember", "Name"}))
        << "wrapping round at the end";
    // The walk before ended on Name after wrapping, so going back first crosses the start of the
    // order to its last control.
    EXPECT_EQ(Walk(3, true), (std::vector<std::string>{"Remember", "Save", "Back"}));

    // With the selection cleared there is no place to count from, which is a different case from
    // wrapping off the first control.
    eventSystem->SetSelected(nullptr);
    EXPECT_EQ(Walk(1, true), (std::vector<std::string>{"Remember"})) << "from nothing, backwards starts at the end";
}

TEST_F(KeyboardNavigationTest, TabMovesTheTypingFromFieldToFieldEndingEachEdit)
{
    Engine::InputField* name = MakeField("Name", {60, 100});
    Engine::InputField* email = MakeField("Email", {60, 300});
    host->Tap(name->Object());
    host->Type("Ada");
    // Leaving the field by Tab ends its edit and gives the typing to Email, with no tap in
    // between.
    host->PressKey(Key::Tab);
    host->Type("ada@school.example");

    EXPECT_EQ(name->Text(), "Ada");
    EXPECT_EQ(email->Text(), "ada@school.example");
    EXPECT_FALSE(name->IsFocused());
    EXPECT_TRUE(email->IsFocused());
    // Email is still being edited, so its own end must not be in the log yet.
    EXPECT_EQ(events, (std::vector<std::string>{"Name ended: Ada"}));
}

TEST_F(KeyboardNavigationTest, EnterPressesTheFocusedButtonOrSubmitsTheFormOfTheFocusedField)
{
    // Each form is a parent object holding a field and a submit button; this grouping is what ties
    // a field to its button.
    SceneObject* signIn = Create("SignIn");
    Engine::InputField* email = MakeField("Email", {60, 100}, signIn);
    MakeButton("Sign in", {60, 300}, signIn)->SetSubmitsOnEnter(true);
    SceneObject* signUp = Create("SignUp");
    Engine::InputField* code = MakeField("Code", {60, 800}, signUp);
    MakeButton("Sign up", {60, 1000}, signUp)->SetSubmitsOnEnter(true);
    // This button has no submit flag, so Enter must leave it alone unless it has the focus, even
    // though it was made last.
    MakeButton("Help", {700, 1600});

    host->Tap(email->Object());
    host->Type("a@b.c");
    host->PressKey(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"Email ended: a@b.c", "Sign in pressed"}))
        << "the field's edit ends before its own form's button is pressed";
    // Enter also drops the selection, so a second Enter would not find the field focused.
    EXPECT_EQ(eventSystem->CurrentSelected(), nullptr);

    events.clear();
    host->Tap(code->Object());
    host->PressKey(Key::Enter);
    // An edit ended without typing still reports its empty text and still submits the form.
    EXPECT_EQ(events, (std::vector<std::string>{"Code ended: ", "Sign up pressed"}));

    events.clear();
    // The Enter before has cleared the selection. Both submit buttons are now candidates, and Sign
    // up, made after Sign in, wins.
    host->PressKey(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"Sign up pressed"})) << "with nothing focused: the last drawn";

    events.clear();
    // Both submit buttons are still on show here, so this proves that the focused button comes
    // before them.
    eventSystem->Focus(host->Find("Help"));
    host->PressKey(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"Help pressed"})) << "a focused button is pressed, nothing else";
}

TEST_F(KeyboardNavigationTest, EscapePressesTheCancelButtonOnShowAfterEndingTheEdit)
{
    Engine::Button* back = MakeButton("Back", {60, 60});
    back->SetCancelsOnEscape(true);
    Engine::InputField* name = MakeField("Name", {60, 400});
    host->Tap(name->Object());
    host->Type("Li");
    host->PressKey(Key::Escape);
    // One key press does two things in a fixed order: the text is handed over first, so the cancel
    // handler runs with the edit already ended.
    EXPECT_EQ(events, (std::vector<std::string>{"Name ended: Li", "Back pressed"}));

    // Each case is a way of making a cancel button unavailable. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*hide)(Engine::Button&);
    };
    for (const Case& c : {Case{"hidden", [](Engine::Button& b) { b.Object().SetActive(false); }},
                          Case{"not interactable", [](Engine::Button& b) { b.SetInteractable(false); }},
                          Case{"in an inert group", [](Engine::Button& b) {
                                   // The group sits on the button's own object, so a group must
                                   // count for the object it is on and not just for children.
                                   b.Object().AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
                               }}}) {
        Engine::Button* other = MakeButton(std::string("Other back ") + c.name, {60, 1400});
        other->SetCancelsOnEscape(true);
        c.hide(*other);
        // With Back switched off, the unavailable button is the one left that Escape might press,
        // so an empty log shows that it was refused.
        back->Object().SetActive(false);
        events.clear();
        host->PressKey(Key::Escape);
        EXPECT_TRUE(events.empty()) << c.name;
        // Back returns while the newer button is still there, which shows that an unavailable
        // button does not swallow the key either.
        back->Object().SetActive(true);
        host->PressKey(Key::Escape);
        EXPECT_EQ(events, (std::vector<std::string>{"Back pressed"})) << c.name;
    }
}

TEST_F(KeyboardNavigationTest, AScopeOnShowHoldsTheKeyboardUntilItGoes)
{
    // Both buttons below answer Escape or Enter when nothing covers them, so each key pressed
    // under the popup has a wrong control it could reach.
    MakeButton("Below", {60, 100})->SetCancelsOnEscape(true);
    MakeButton("Below submit", {60, 400})->SetSubmitsOnEnter(true);
    eventSystem->Focus(host->Find("Below"));

    SceneObject* popup = MakeScope("Popup");
    MakeButton("Yes", {60, 900}, popup)->SetSubmitsOnEnter(true);
    MakeButton("No", {500, 900}, popup)->SetCancelsOnEscape(true);
    host->Step();
    // Focus was on Below when the popup came up, yet the walk starts at the popup's first button
    // and wraps inside it.
    EXPECT_EQ(Walk(3), (std::vector<std::string>{"Yes", "No", "Yes"}));
    // The selection is forced back under the popup. Enter must then act as if nothing were focused
    // and press the popup's submit button, not Below.
    eventSystem->SetSelected(host->Find("Below"));
    host->PressKey(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"Yes pressed"})) << "a selection below the scope counts as none";
    events.clear();
    host->PressKey(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"No pressed"}));

    // A scope without a cancel button hears Escape itself.
    int told = 0;
    // A second scope goes over the first. Its Escape must reach its own handler and not fall
    // through to the No button of the popup underneath.
    SceneObject* list = MakeScope("List");
    subscriptions.push_back(list->GetComponent<Engine::FocusScope>()->OnCancel.Subscribe([&] { ++told; }));
    MakeButton("Option", {60, 1200}, list);
    events.clear();
    host->PressKey(Key::Escape);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(events.empty());

    list->SetActive(false);
    // Both scopes have to go before the controls below can be reached again.
    popup->SetActive(false);
    eventSystem->SetSelected(nullptr);
    events.clear();
    EXPECT_EQ(Walk(2), (std::vector<std::string>{"Below", "Below submit"}));
    host->PressKey(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"Below pressed"}));
}

TEST_F(KeyboardNavigationTest, TheIndicatorRingsOnlyWhatTheKeyboardFocused)
{
    Engine::Button* save = MakeButton("Save", {100, 200});
    Engine::InputField* name = MakeField("Name", {100, 600});
    SceneObject* ringObject = Create("FocusRing");
    auto* ring = ringObject->AddComponent<Engine::Image>();
    ring->SetFillCenter(false);
    ring->SetOutline(6, {0.25f, 0.49f, 0.92f, 1});
    // The ring is drawn above the control it surrounds, so as a raycast target it could take the
    // pointer in that control's place.
    ring->SetRaycastTarget(false);
    ringObject->AddComponent<Engine::FocusIndicator>()->SetMargin(10);
    // Made after the ring, this button starts out above it, so the sibling check further down
    // holds only if the ring moves itself to the end.
    MakeButton("Made later", {100, 1000});
    host->Step();
    EXPECT_FALSE(ring->Enabled()) << "nothing focused";

    host->PressKey(Key::Tab);
    ASSERT_TRUE(ring->Enabled());
    const Engine::Rect around = ringObject->Rect().WorldRect();
    const Engine::Rect shape = save->Object().Rect().WorldRect();
    // A margin of 10 on each side moves the origin by 10 and adds 20 to both lengths.
    EXPECT_FLOAT_EQ(around.x, shape.x - 10);
    EXPECT_FLOAT_EQ(around.y, shape.y - 10);
    EXPECT_FLOAT_EQ(around.width, shape.width + 20);
    EXPECT_FLOAT_EQ(around.height, shape.height + 20);
    // The radius grows by the margin too, so the ring's rounding runs parallel to the button's
    // corner.
    EXPECT_FLOAT_EQ(ring->CornerRadius(), 36 + 10);
    EXPECT_EQ(ringObject->SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1) << "drawn above the rest";

    host->Tap(name->Object());
    EXPECT_FALSE(ring->Enabled()) << "a field pressed shows its caret, not a ring";
    // Tab goes on from the tapped field to the button below it, and the ring comes back because
    // the keyboard made this move.
    host->PressKey(Key::Tab);
    EXPECT_TRUE(ring->Enabled());
    MakeScope("Popup");
    host->Step();
    // Nothing has changed the ring or asked for another selection here: the popup coming up over
    // the control is enough to hide it.
    EXPECT_FALSE(ring->Enabled()) << "the focused control lies below a popup";
}

TEST_F(KeyboardNavigationTest, TabScrollsAControlOutOfViewIntoViewWithoutPassingTheEnd)
{
    SceneObject* view = Place(Create("List"), {60, 200}, {600, 500});
    view->AddComponent<Engine::Image>();
    view->AddComponent<Engine::Mask>();
    SceneObject* content = Create("Content", view);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    // Anchored and pivoted at its top edge, the content has an anchored y equal to the distance it
    // has been scrolled up, which the checks below read directly.
    content->Rect().SetPivot({0.5f, 1});
    // Rows are 120 high and start 150 apart, so the content is 1500 long behind a window of 500.
    content->Rect().SetSizeDelta({0, 10 * 150});
    for (int i = 0; i < 10; ++i)
        MakeButton("Row " + std::to_string(i), {0, static_cast<float>(i) * 150}, content, {600, 120});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Clamped movement keeps the content between its two ends, an offset of 0 and one of 1000.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    host->Step();

    auto shown = [&](const std::string& name) {
        const Engine::Rect row = host->Find(name)->Rect().WorldRect();
        const Engine::Rect window = view->Rect().WorldRect();
        // The whole row has to lie inside the window; the small tolerance absorbs float rounding.
        return row.y >= window.y - 0.01f && row.y + row.height <= window.y + window.height + 0.01f;
    };
    Walk(5);
    EXPECT_TRUE(shown("Row 4"));
    // Row 4 starts at 600 and ends at 720, so the content moves up just far enough to show that
    // end plus the extra room: 220 + ShowRoom.
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 4 * 150 + 120 + Engine::ScrollRect::ShowRoom - 500);
    // Five presses reach Row 9 and the sixth wraps to Row 0.
    Walk(6);
    EXPECT_EQ(eventSystem->CurrentSelected()->Name(), "Row 0") << "round again";
    EXPECT_TRUE(shown("Row 0"));
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 0) << "the top end, not past it";
    Walk(1, true);
    EXPECT_TRUE(shown("Row 9"));
    // Row 9 ends at 1470, 30 short of the content's end, and the offset stops at 1500 - 500 =
    // 1000.
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().y, 10 * 150 - 500) << "the bottom end, not past it";
}

TEST_F(KeyboardNavigationTest, ADropDownOpensOnEnterAndItsListTakesTheKeyboard)
{
    SceneObject* object = Place(Create("Level"), {60, 200}, {600, 140});
    auto* dropdown = object->AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(object->AddComponent<Engine::Image>());
    dropdown->AddOptions({"CP", "CE1", "CE2"});
    // Starting at index 1 keeps the chosen option apart from the first one, so the focus check
    // after opening can tell them apart.
    dropdown->SetValueWithoutNotify(1);
    std::vector<int> changes;
    subscriptions.push_back(dropdown->OnValueChanged.Subscribe([&](int index) { changes.push_back(index); }));
    MakeButton("Below", {60, 1500});

    // The drop-down is higher up than the button, so the first Tab from nothing lands on it.
    host->PressKey(Key::Tab);
    host->PressKey(Key::Enter);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(eventSystem->CurrentSelected(), nullptr);
    EXPECT_EQ(eventSystem->CurrentSelected()->Name(), "Option 1") << "the chosen option has the keyboard";
    EXPECT_EQ(Walk(3), (std::vector<std::string>{"Option 2", "Option 0", "Option 1"})) << "only the list's options";
    // Escape closes the list without choosing, so no change is reported although the walk went
    // over other options.
    host->PressKey(Key::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());

    eventSystem->Focus(&dropdown->Object());
    host->PressKey(Key::Enter);
    // Reopened, the list starts again at Option 1, so a single Tab reaches Option 2 and Enter
    // chooses index 2.
    Walk(1);
    host->PressKey(Key::Enter);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

} // namespace

namespace {

TEST_F(KeyboardNavigationTest, KeysThatNoSelectedHandlerTakesAreToldAsUnclaimed)
{
    std::vector<std::string> unclaimed;
    // The event is static, not tied to one event system object, so it is subscribed to through the
    // class.
    subscriptions.push_back(Engine::EventSystem::OnUnclaimedKey.Subscribe([&](const Engine::KeyInput& input) { unclaimed.push_back(input.text); }));
    Engine::InputField* field = MakeField("Name", {60, 100});
    Engine::Button* button = MakeButton("Go", {60, 300});
    host->Type("a");
    host->Tap(button->Object());
    host->Type("b");
    host->Tap(field->Object());
    host->Type("c");
    // Tab leaves the list untouched as well: had it been told as unclaimed, the comparison below
    // would find a third entry.
    host->PressKey(Key::Tab);
    EXPECT_EQ(unclaimed, (std::vector<std::string>{"a", "b"})) << "nothing selected, then a button: the field takes its own";
    EXPECT_EQ(field->Text(), "c");
}

} // namespace
