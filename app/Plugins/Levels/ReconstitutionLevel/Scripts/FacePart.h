#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class Draggable;
class Image;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::ReconstitutionLevelSpace {

// A part of a face the child drags from its panel onto the head. While dragged it rides over
// the screen, a little larger; released on the head it is placed there, released anywhere else it
// goes back to its panel (a placed part too, taken off the head).
class FacePart : public Engine::Component {
public:
    // Also the part's slot in the face being made.
    enum class FacePartType : std::int32_t { Mouth = 0, Eye = 1, Eyebrow = 2 };
    static constexpr float DraggedScale = 1.3f;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Draggable* _draggable = nullptr;
    // What the part rides in while dragged, over everything else.
    Engine::SceneObject* _dragLayer = nullptr;

    FacePartType Type = FacePartType::Mouth;
    // Its position in its list of pictures.
    int Index = 0;

    // Released on the head.
    Engine::Event<FacePart&> OnDropped;
    // A part that was on the head, released away from it.
    Engine::Event<FacePart&> OnTakenOff;

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // The head heard the drop.
    void MarkDropped() { _isDrop = true; }
    bool IsDropped() const { return _isDrop; }
    // Back in its panel, last, as it was made there: size, anchors, scale, and draggable again.
    void ResetPart();
    // No longer draggable: a right part of a face the child validated.
    void Lock();
    bool IsLocked() const;

protected:
    void Awake() override;

private:
    void OnDragStarted();
    void OnDragEnded(bool onTheHead);
    void KeepPanelLayout();

    // Where it belongs and how it stands there, kept when it is first taken.
    Engine::SceneObject* _originalParent = nullptr;
    bool _layoutKept = false;
    Engine::Vector2 _anchorMin, _anchorMax, _pivot, _sizeDelta, _anchoredPosition;
    bool _isDrop = false;
    bool _wasPlaced = false;
    int _panelPlace = 0;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
