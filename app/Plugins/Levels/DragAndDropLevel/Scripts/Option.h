#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class CanvasGroup;
class Draggable;
class DropTarget;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

// One answer card. The child drags it; what follows the finger is the floating copy, while the
// card itself waits, hidden, in its place among the others. Released over the drop box the card
// is dropped and the game judges it; released anywhere else it shows again where it was pressed.
class Option : public Engine::Component {
public:
    // Room left of the text for the card's picture, when it has one.
    static constexpr float PictureMargin = 25;

    // Set by the template:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::HorizontalLayoutGroup* _layoutGroup = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Draggable* _draggable = nullptr;
    // What follows the finger (a copy made by the same template, letting the pointer through).
    Option* _dragCopy = nullptr;

    // Which answer the card carries.
    int Index = 0;
    // Raised when the card was released over the drop box.
    Engine::Event<Option*> OnDropped;

    // A card of this look, under the parent.
    static Engine::Template Template();

    void SetText(const std::string& text);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // The drop box heard the card released over it.
    void MarkDropped() { _isDrop = true; }
    // Back in its place and shown, as it was when pressed.
    void ReturnToOriginalPosition();
    // Gone from the game: it stays, invisible, where it was.
    void Hide();

    // Where the card stood when it was last pressed.
    Engine::Vector2 OriginalPosition() const { return _originalPosition; }
    const std::string& Text() const;

protected:
    void Awake() override;

private:
    void OnPressed();
    void OnDragStarted();
    void OnDragEnded(Engine::DropTarget* target);
    void ShowCopy(bool shown);

    Engine::Vector2 _originalPosition;
    bool _isDrop = false;
    std::shared_ptr<Engine::Sprite> _sprite;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
