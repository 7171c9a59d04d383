#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Handle.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Sprout::Levels::CrosswordLevelSpace {

// The picture square in front of a word; a tap shows its picture and text larger. One hint at a
// time blinks: the word being filled.
class Hint : public Engine::Component {
public:
    static constexpr float BlinkScale = 0.5f;
    static constexpr float BlinkTime = 0.35f;
    static constexpr int BlinkLoops = 4;

    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Button* _button = nullptr;

    // The localised hint text.
    std::string Text;

    // Ends the blink under way (its hint back at full size), then this hint blinks.
    void MakeHintBlink();
    // The blink under way, shared by all hints; null when none.
    static const Engine::TweenPtr& Blink() { return _blink; }

protected:
    void OnDestroy() override;

private:
    static inline Engine::TweenPtr _blink;
    static inline Engine::Handle<Hint> _blinking;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
