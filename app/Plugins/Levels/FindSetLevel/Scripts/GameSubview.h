#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Color.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::FindSetLevelSpace {

class ChoicesView;

// The two columns of a game and the colours of its items.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    ChoicesView* _choices1 = nullptr;
    ChoicesView* _choices2 = nullptr;
    Engine::Color _unselectedColor;
    Engine::Color _selectedColor;
    Engine::Color _correctColor;
    Engine::Color _incorrectColor;
    Engine::Color _set1Color;
    Engine::Color _set2Color;
    Engine::Color _set3Color;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    ChoicesView* Choices1() const { return _choices1; }
    ChoicesView* Choices2() const { return _choices2; }
    const Engine::Color& UnselectedColor() const { return _unselectedColor; }
    const Engine::Color& SelectedColor() const { return _selectedColor; }
    const Engine::Color& CorrectColor() const { return _correctColor; }
    const Engine::Color& IncorrectColor() const { return _incorrectColor; }
    // The colour of set 1, 2 or 3; opaque black for any other number.
    Engine::Color GetSetColor(int number) const;
};

} // namespace Sprout::Levels::FindSetLevelSpace
