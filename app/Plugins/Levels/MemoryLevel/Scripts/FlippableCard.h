#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class AspectRatioFitter;
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::MemoryLevelSpace {

// One card of a memory game: a tap on it face down asks to turn it up; it turns by narrowing to
// its edge and widening again with the other side on show.
class FlippableCard : public Engine::Component {
public:
    // Seconds of each half of a turn up, and of a turn back.
    static constexpr float FlipUpHalfTime = 0.2f;
    static constexpr float FlipDownHalfTime = 0.1f;
    static constexpr float VanishTime = 0.5f;

    // Set by the template:
    Engine::Image* _cardImage = nullptr;
    Engine::AspectRatioFitter* _aspectRatioFitter = nullptr;
    Engine::Button* _button = nullptr;

    static Engine::Template Template();

    // Raised by a tap on the card while it is face down.
    Engine::Event<FlippableCard&> OnCardOpened;

    // Face down, upright, at full size; a front that could not be had shows a plain face.
    void InitializeFlipCard(std::shared_ptr<Engine::Sprite> back, std::shared_ptr<Engine::Sprite> front, int imageId);
    // Turns the card up (true) or back down.
    void FlipCard(bool isFront);
    // Shrinks the card away; it stays up and takes no more taps.
    void VanishCard();

    int ImageId() const { return _imageId; }
    bool IsFlipped() const { return _isFlipped; }
    bool IsFrontShown() const { return _frontShown; }

protected:
    void Awake() override;

private:
    void Show(bool front);

    std::shared_ptr<Engine::Sprite> _backSprite;
    std::shared_ptr<Engine::Sprite> _frontSprite;
    int _imageId = 0;
    bool _isFlipped = false;
    bool _frontShown = false;
};

} // namespace Sprout::Levels::MemoryLevelSpace
