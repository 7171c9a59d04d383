#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"

namespace Engine {
class Image;
class Sprite;
}

namespace Sprout {

// Plays pictures on an image: a sequence once, then another in a loop (or once and stop).
class ImageAnimator : public Engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    // Set by the template:
    Engine::Image* _image = nullptr;
    float _framesPerSecond = 24;
    bool _loop = true;
    bool _destroyOnEnd = false;
    Sprites _onceSprites;
    Sprites _loopSprites;

    // The first once picture, else the first loop picture, else none.
    std::shared_ptr<Engine::Sprite> FirstSprite() const;
    void SetFramesPerSecond(float value) { _framesPerSecond = value; }
    void SetOnceSprites(Sprites sprites) { _onceSprites = std::move(sprites); }
    void SetLoopSprites(Sprites sprites) { _loopSprites = std::move(sprites); }
    // Starts again from the first picture.
    void ResetOnceSprites();

protected:
    void Awake() override;
    void Update() override;

private:
    bool _onceDone = false;
    bool _onceEmpty = false;
    std::size_t _index = 0;
    float _timer = 0;
};

} // namespace Sprout
