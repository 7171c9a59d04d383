#pragma once

#include <vector>

namespace Engine {
class CanvasGroup;
class SceneObject;
}

namespace Sprout::Utilities {

// Small helpers of the user interface.
class UtilitiesClass {
public:
    // 1, 2, ..., count (empty for a count of 0 or less).
    static std::vector<int> GenerateListOfInts(int count);
    // The same numbers in a uniformly random order other than 1, 2, ..., count. A count of 0 or 1
    // has no other order and gives the plain list.
    static std::vector<int> GenerateRandomListOfInts(int count);
    // Shows (alpha 1, interactable, blocking the pointer) or hides the whole group.
    static void ToggleCanvasGroup(Engine::CanvasGroup& canvasGroup, bool value);
    // Takes every child out of the layout and the drawing at once and destroys it at the end of
    // the frame, the last child first, so that a list rebuilt in one frame never shows both.
    static void DestroyChildren(Engine::SceneObject& parent);
};

} // namespace Sprout::Utilities
