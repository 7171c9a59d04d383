/*
 * Holds the application's input actions as one JSON text and turns it into an action asset on
 * request. Two maps split the input: one has a single click, the other a pointer position, a press
 * and four arrow-key directions. Each binding ties a device control to an action of its own map,
 * so several controls can drive one action. Create passes the text to FromJson at each call and
 * hands the result over to the caller.
 */
#include "app/Plugins/Input/AppControls.h"

#include "engine/Input/InputActionAsset.h"

namespace Sprout {

namespace {
// A binding's "action" must spell the "name" of an action in the same map: the keyboard's left
// arrow reaches Left only through that word, so renaming an action means changing its bindings
// too. The press controls appear in both maps, once for Click and once for ScreenTouch. Movement
// is the one Value action, a Vector2 fed by a position; the others are buttons. The raw string
// ends at the first closing parenthesis followed by a double quote, and JSON takes no comments
// inside.
constexpr const char* Description = R"({
  "name": "AppControls",
  "maps": [
    {
      "name": "VideoControllers",
      "id": "6f0e2a1c-3b5d-4c7e-9a8f-1d2c3b4a5e60",
      "actions": [
        {"name": "Click", "type": "Button", "id": "a1b2c3d4-0001-4e5f-8a9b-0c1d2e3f4a51",
         "expectedControlType": "Button", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "path": "<Touchscreen>/Press", "action": "Click", "id": "b2c3d4e5-0002-4f6a-9b0c-1d2e3f4a5b62"},
        {"name": "", "path": "<Mouse>/leftButton", "action": "Click", "id": "c3d4e5f6-0003-4a7b-8c1d-2e3f4a5b6c73"}
      ]
    },
    {
      "name": "MazeControllers",
      "id": "7a1f3b2d-4c6e-4d8f-8b9a-2e3d4c5b6f71",
      "actions": [
        {"name": "Movement", "type": "Value", "id": "d4e5f6a7-0004-4b8c-9d2e-3f4a5b6c7d84",
         "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "ScreenTouch", "type": "Button", "id": "e5f6a7b8-0005-4c9d-8e3f-4a5b6c7d8e95",
         "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Left", "type": "Button", "id": "1a2b3c4d-0010-4e5f-8a6b-7c8d9e0f1a2b",
         "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Right", "type": "Button", "id": "2b3c4d5e-0011-4f6a-9b7c-8d9e0f1a2b3c",
         "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Up", "type": "Button", "id": "3c4d5e6f-0012-4a7b-8c8d-9e0f1a2b3c4d",
         "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Down", "type": "Button", "id": "4d5e6f7a-0013-4b8c-9d9e-0f1a2b3c4d5e",
         "expectedControlType": "Button", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "path": "<Touchscreen>/position", "action": "Movement", "id": "f6a7b8c9-0006-4d0e-9f4a-5b6c7d8e9fa6"},
        {"name": "", "path": "<Mouse>/position", "action": "Movement", "id": "a7b8c9d0-0007-4e1f-8a5b-6c7d8e9fa0b7"},
        {"name": "", "path": "<Touchscreen>/Press", "action": "ScreenTouch", "id": "b8c9d0e1-0008-4f2a-9b6c-7d8e9fa0b1c8"},
        {"name": "", "path": "<Mouse>/leftButton", "action": "ScreenTouch", "id": "c9d0e1f2-0009-4a3b-8c7d-8e9fa0b1c2d9"},
        {"name": "", "path": "<Keyboard>/leftArrow", "action": "Left", "id": "5e6f7a8b-0014-4c9d-8e0f-1a2b3c4d5e6f"},
        {"name": "", "path": "<Keyboard>/rightArrow", "action": "Right", "id": "6f7a8b9c-0015-4d0e-9f1a-2b3c4d5e6f7a"},
        {"name": "", "path": "<Keyboard>/upArrow", "action": "Up", "id": "7a8b9c0d-0016-4e1f-8a2b-3c4d5e6f7a8b"},
        {"name": "", "path": "<Keyboard>/downArrow", "action": "Down", "id": "8b9c0d1e-0017-4f2a-9b3c-4d5e6f7a8b9c"}
      ]
    }
  ],
  "controlSchemes": []
})";
} // namespace

// The caller owns the asset and must keep the pointer for as long as it uses the actions.
std::unique_ptr<Engine::InputActionAsset> AppControls::Create() { return Engine::InputActionAsset::FromJson(Description); }

} // namespace Sprout
