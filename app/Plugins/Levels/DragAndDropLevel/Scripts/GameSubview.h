#pragma once

#include <string>

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

class DropContainer;
class Option;

// The game: the drop box with the question on show at the top, the answer cards below it under
// their title, two to a row, and the floating copy that follows the finger while a card is dragged.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    DropContainer* _dropContainer = nullptr;
    Engine::Label* _optionsTitle = nullptr;
    Engine::SceneObject* _optionsContainer = nullptr;
    Engine::Template _optionTemplate;
    Option* _dragCopy = nullptr;

    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    // Destroys every card on show.
    void Clear();
    // A new card in the options container, whose drag is carried by the floating copy.
    Option* InstantiateOption();
    void SetDropText(const std::string& text);
    void SetOptionsTitle(const std::string& text);
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
