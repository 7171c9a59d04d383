/*
 * Feeds mouse, touch and key input through the test host and checks what the input actions report.
 * The fixture loads a JSON description with two maps, finds two of its actions and turns their
 * Performed and Canceled events into lines of text, so a test compares one ordered list. An action
 * has to be enabled before it hears its controls, and input that came earlier counts only through
 * the initial state check. The last test covers descriptions that cannot be read in full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input/InputActionAsset.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::InputAction;
using Engine::InputActionAsset;
using Engine::Vector2;

// Two maps in the shape the application describes its controls: a click, and a pointer
// position with a screen touch, each from a touch screen or a mouse.
constexpr const char* Controls = R"json({
  "name": "AppControls",
  "maps": [
    {
      "name": "VideoControllers", "id": "0c5d8f7e-0d3e-4d53-9a1e-3f2b9f0f6a01",
      "actions": [
        {"name": "Click", "type": "Button", "id": "5f6a2b1c-3d4e-4f50-8a9b-0c1d2e3f4a02",
         "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "id": "9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c03", "path": "<Touchscreen>/Press",
         "interactions": "", "processors": "", "groups": "", "action": "Click", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d04", "path": "<Mouse>/leftButton",
         "interactions": "", "processors": "", "groups": "", "action": "Click", "isComposite": false, "isPartOfComposite": false}
      ]
    },
    {
      "name": "MazeControllers", "id": "2c3d4e5f-6a7b-4c8d-9e0f-1a2b3c4d5e05",
      "actions": [
        {"name": "Movement", "type": "Value", "id": "3d4e5f6a-7b8c-4d9e-8f0a-1b2c3d4e5f06",
         "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
        {"name": "ScreenTouch", "type": "Button", "id": "4e5f6a7b-8c9d-4e0f-9a1b-2c3d4e5f6a07",
         "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "id": "5f6a7b8c-9d0e-4f1a-8b2c-3d4e5f6a7b08", "path": "<Touchscreen>/position",
         "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "6a7b8c9d-0e1f-4a2b-9c3d-4e5f6a7b8c09", "path": "<Mouse>/position",
         "interactions": "", "processors": "", "groups": "", "action": "Movement", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "7b8c9d0e-1f2a-4b3c-8d4e-5f6a7b8c9d10", "path": "<Touchscreen>/Press",
         "interactions": "", "processors": "", "groups": "", "action": "ScreenTouch", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "8c9d0e1f-2a3b-4c4d-9e5f-6a7b8c9d0e11", "path": "<Mouse>/leftButton",
         "interactions": "", "processors": "", "groups": "", "action": "ScreenTouch", "isComposite": false, "isPartOfComposite": false}
      ]
    }
  ],
  "controlSchemes": []
})json";

class InputActionTest : public Testing::SceneTest {
protected:
    // Subscribing does not enable the actions. Each test does that itself, at the moment it wants
    // to examine.
    InputActionTest() : controls(InputActionAsset::FromJson(Controls))
    {
        movement = controls->FindAction("MazeControllers/Movement");
        touch = controls->FindAction("MazeControllers/ScreenTouch");
        Record(*movement);
        Record(*touch);
    }
    // Also used for actions of other assets, whose events then go into the same list.
    void Record(InputAction& action)
    {
        subscriptions.push_back(action.Performed.Subscribe([this](const InputAction& a) {
            // The type decides how the value may be read: a Value action here gives a position,
            // written with two decimals, and a button gives a number, which std::to_string writes
            // as 1.000000.
            events.push_back(a.Name() + " performed " +
                             (a.GetType() == InputAction::Type::Value ? a.ReadValue<Vector2>().ToString()
                                                                      : std::to_string(a.ReadValue<float>())));
        }));
        subscriptions.push_back(
            action.Canceled.Subscribe([this](const InputAction& a) { events.push_back(a.Name() + " canceled"); }));
    }

    std::unique_ptr<InputActionAsset> controls;
    InputAction* movement = nullptr;
    InputAction* touch = nullptr;
    std::vector<std::string> events;
    // Keeps the subscriptions for the life of the fixture. Declared last, it is destroyed first,
    // while the list the handlers write to and the actions in controls still exist.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(InputActionTest, TheDescriptionGivesItsMapsActionsAndBindings)
{
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->Name(), "AppControls");
    ASSERT_EQ(controls->ActionMaps().size(), 2u);
    // A bare action name is looked for in all maps; a name with a slash is limited to the map
    // before it, which is why VideoControllers/Movement finds nothing below.
    const InputAction* click = controls->FindAction("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetType(), InputAction::Type::Button);
    EXPECT_EQ(click->Id(), "5f6a2b1c-3d4e-4f50-8a9b-0c1d2e3f4a02");
    ASSERT_EQ(click->Bindings().size(), 2u);
    EXPECT_EQ(click->Bindings()[0].control, Engine::InputControl::TouchPress);
    EXPECT_EQ(click->Bindings()[1].control, Engine::InputControl::MouseLeftButton);
    EXPECT_EQ(movement->GetType(), InputAction::Type::Value);
    EXPECT_EQ(movement->ExpectedControlType(), "Vector2");
    // Follows the description, where Movement asks for the check and ScreenTouch does not. The
    // enabling test further down depends on this difference.
    EXPECT_TRUE(movement->InitialStateCheck());
    EXPECT_EQ(controls->FindAction("mazecontrollers/screentouch"), touch) << "names ignore letter case";
    EXPECT_EQ(controls->FindAction("VideoControllers/Movement"), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(InputActionTest, ATouchAndTheMouseDriveTheSameActionsAlike)
{
    // Pointer 0 is the mouse and 1 a finger. Both passes expect the same list, so the bindings of
    // the two devices must behave alike.
    for (int pointer : {0, 1}) {
        events.clear();
        movement->Enable();
        touch->Enable();
        host->Step(); // the initial check, with nothing to report yet
        // The second pass starts with whatever position the first one left, so anything the check
        // reports is dropped before the gesture begins.
        events.clear();
        // The canvas is 1920 high, so y 500 is reported as 1420 and y 540 as 1380. A press reports
        // its position before the button, and the release at an unchanged position reports no
        // further movement.
        host->PressAt({300, 500}, pointer);
        host->MoveTo({320, 540}, pointer);
        host->ReleaseAt({320, 540}, pointer);
        // Screen pixels from the top-left corner: the canvas's y counts from the bottom.
        EXPECT_EQ(events, (std::vector<std::string>{"Movement performed (300.00, 1420.00)", "ScreenTouch performed 1.000000",
                                                    "Movement performed (320.00, 1380.00)", "ScreenTouch canceled"}))
            << (pointer == 0 ? "mouse" : "touch");
        movement->Disable();
        touch->Disable();
    }
}

TEST_F(InputActionTest, OnlyEnabledActionsHearTheirControlsAndDisablingCancelsAPress)
{
    // Enables both actions of the map at once; the next line takes one of them out again.
    controls->FindActionMap("MazeControllers")->Enable();
    touch->Disable();
    host->PressAt({100, 100}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Movement performed (100.00, 1820.00)"}));
    // The finger is still down at this point. Since the action never heard the press, the release
    // that follows must not be reported as a cancel.
    touch->Enable();
    host->ReleaseAt({100, 100}, 1);
    host->PressAt({100, 100}, 1);
    // Ends a press the action did hear, so it cancels it here. The release afterwards finds the
    // action disabled and adds nothing. The position has not changed since the first press, so
    // Movement stays silent too.
    touch->Disable();
    host->ReleaseAt({100, 100}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Movement performed (100.00, 1820.00)", "ScreenTouch performed 1.000000",
                                                "ScreenTouch canceled"}))
        << "the press before enabling is not heard; its release is no cancel";
}

TEST_F(InputActionTest, EnablingChecksThePositionAtOnceButNotAPressAlreadyHeld)
{
    // Both the position and the press exist before the actions are enabled, so neither can arrive
    // as a fresh event.
    host->MoveTo({540, 960});
    host->PressAt({540, 960});
    movement->Enable();
    touch->Enable();
    EXPECT_TRUE(events.empty()) << "the check comes with the next input step";
    // The check belongs to Movement alone, so one line appears, with y 960 as 1920 minus 960. The
    // held button goes unreported.
    host->Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Movement performed (540.00, 960.00)"}));
    host->ReleaseAt({540, 960});
    EXPECT_EQ(events.size(), 1u) << "a release of a press never heard cancels nothing";
}

TEST_F(InputActionTest, ASecondFingerDoesNotEndTheFirstOnesTouch)
{
    touch->Enable();
    host->PressAt({100, 100}, 1);
    // The action is already pressed, so the second finger performs nothing, and its release must
    // not cancel what the first one holds.
    host->PressAt({900, 900}, 2);
    host->ReleaseAt({900, 900}, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"ScreenTouch performed 1.000000"}));
    host->ReleaseAt({100, 100}, 1);
    EXPECT_EQ(events.back(), "ScreenTouch canceled");
}

// An arrow key is a button held down from its press to its release, whatever else is pressed
// meanwhile; the other keys drive no action.
TEST_F(InputActionTest, AnArrowKeyIsHeldFromItsPressToItsRelease)
{
    // A short description is enough: ids and the other optional fields may be absent. UpArrow with
    // a capital shows that control paths ignore letter case as well.
    const auto keys = InputActionAsset::FromJson(R"({"name": "Keys", "maps": [{"name": "M",
        "actions": [{"name": "Left", "type": "Button"}, {"name": "Up", "type": "Button"}],
        "bindings": [{"path": "<Keyboard>/leftArrow", "action": "Left"}, {"path": "<Keyboard>/UpArrow", "action": "Up"}]}]})");
    ASSERT_NE(keys, nullptr);
    InputAction* left = keys->FindAction("Left");
    InputAction* up = keys->FindAction("Up");
    Record(*left);
    Record(*up);
    // Enabling the asset enables the actions of its maps in one call.
    keys->Enable();
    host->HoldKey(Engine::Key::Left);
    host->HoldKey(Engine::Key::Up);
    host->HoldKey(Engine::Key::Left); // a repeat of a key already down
    host->HoldKey(Engine::Key::A);
    // The value can be polled between events. It stays at 1 while the key is held and drops to 0
    // on release.
    EXPECT_EQ(left->ReadValue<float>(), 1.0f);
    host->ReleaseKey(Engine::Key::Left);
    EXPECT_EQ(left->ReadValue<float>(), 0.0f);
    // Releasing one arrow leaves the other held, since each action follows its own key.
    EXPECT_EQ(up->ReadValue<float>(), 1.0f);
    host->ReleaseKey(Engine::Key::Up);
    EXPECT_EQ(events, (std::vector<std::string>{"Left performed 1.000000", "Up performed 1.000000", "Left canceled", "Up canceled"}));
    EXPECT_EQ(Engine::InputSystem::ControlFromPath("<Keyboard>/downArrow"), Engine::InputControl::KeyboardDownArrow);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(InputActionTest, WhatCannotBeReadIsLoggedAndLeftOut)
{
    // Broken JSON gives no asset at all, unlike the description below, which loads without its
    // faulty parts.
    EXPECT_EQ(InputActionAsset::FromJson("{\"maps\": ["), nullptr);
    EXPECT_EQ(LogLines().size(), 1u);
    // Finding the text at position 0 makes this a comparison of the beginning, so the rest of the
    // message is left open.
    EXPECT_EQ(LogLines().front().rfind("Error: The input action description cannot be read", 0), 0u);

    // Holds two different faults. A binding to an unknown control stays in the list with an empty
    // control, while one for a missing action is dropped, so Tap ends up with one binding.
    const auto odd = InputActionAsset::FromJson(R"({"name": "Odd", "maps": [{"name": "M",
        "actions": [{"name": "Tap", "type": "Button"}],
        "bindings": [{"path": "<Gamepad>/buttonSouth", "action": "Tap"}, {"path": "<Mouse>/leftButton", "action": "Missing"}]}]})");
    ASSERT_NE(odd, nullptr);
    InputAction* tap = odd->FindAction("Tap");
    EXPECT_EQ(tap->Bindings().size(), 1u);
    EXPECT_FALSE(tap->Bindings()[0].control.has_value());
    EXPECT_EQ(CountLog("Warning: Input action Tap: the binding <Gamepad>/buttonSouth names no known control; it drives nothing"), 1);
    EXPECT_EQ(CountLog("Warning: The binding <Mouse>/leftButton is for the input action \"Missing\", which map M does not have; "
                       "it is left out"),
              1);
    // A button read as a position gives the zero vector and logs one error, so the caller still
    // gets a usable value.
    EXPECT_EQ(tap->ReadValue<Vector2>(), Vector2{});
    EXPECT_EQ(CountLog("Error: Input action Tap gives a number, not a position"), 1);
}

} // namespace
