#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::FindSetLevelSpace {

class Choice;
struct GameData;

// One column: its title and three items, top to bottom.
class ChoicesView : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    Choice* _choice1 = nullptr;
    Choice* _choice2 = nullptr;
    Choice* _choice3 = nullptr;

    // A column filling its parent.
    static ChoicesView* Build(Engine::Scene& scene, Engine::SceneObject* parent, const char* name);

    // Raised with the item tapped.
    Engine::Event<Choice&> OnChoiceSelected;

    Choice* Choice1() const { return _choice1; }
    Choice* Choice2() const { return _choice2; }
    Choice* Choice3() const { return _choice3; }
    std::array<Choice*, 3> Choices() const { return {_choice1, _choice2, _choice3}; }

    // The items' IDs: parentID + "1", "2", "3".
    void SetChoicesNumbers(const std::string& parentID);
    // Item k shows set order[k] of the game: its first halves (isPair1) or its second.
    void Setup(const GameData& game, const std::vector<int>& order, bool isPair1);
    void ResetChoices(const Engine::Color& unselectedColor);
    void SetTitle(const std::string& text);

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::FindSetLevelSpace
