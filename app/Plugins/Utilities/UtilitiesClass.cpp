/*
 * Stateless helpers for interface code: number lists in order or shuffled, a switch for a canvas
 * group and the removal of an object's children. The shuffle builds on the ordered list and
 * compares its result with it, so both cover the same range.
 */
#include "app/Plugins/Utilities/UtilitiesClass.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"

namespace Sprout::Utilities {

std::vector<int> UtilitiesClass::GenerateListOfInts(int count)
{
    std::vector<int> numbers;
    for (int i = 1; i <= count; ++i)
        numbers.push_back(i);
    return numbers;
}

std::vector<int> UtilitiesClass::GenerateRandomListOfInts(int count)
{
    const std::vector<int> ordered = GenerateListOfInts(count);
    // With fewer than two numbers the loop below would never find a different order and never end.
    if (ordered.size() < 2)
        return ordered;
    for (;;) {
        // Sorting by a fresh random 128-bit key per number gives every order the same chance.
        std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, int>> keyed;
        for (int number : ordered)
            keyed.push_back({{Engine::Random::Bits(), Engine::Random::Bits()}, number});
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> shuffled;
        for (const auto& entry : keyed)
            shuffled.push_back(entry.second);
        // Two numbers need another round about half the time; longer lists rarely do.
        if (shuffled != ordered)
            return shuffled;
    }
}

void UtilitiesClass::ToggleCanvasGroup(Engine::CanvasGroup& canvasGroup, bool value)
{
    canvasGroup.SetAlpha(value ? 1.0f : 0.0f);
    canvasGroup.SetInteractable(value);
    canvasGroup.SetBlocksRaycasts(value);
}

void UtilitiesClass::DestroyChildren(Engine::SceneObject& parent)
{
    // A copy of the list, so removing children cannot disturb the loop.
    const std::vector<Engine::SceneObject*> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetActive(false);
        parent.GetScene().Destroy(*child);
    }
}

} // namespace Sprout::Utilities
