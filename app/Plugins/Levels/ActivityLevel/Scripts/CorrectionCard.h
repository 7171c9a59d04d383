#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::ActivityLevelSpace {

// One row of the correction list: the activity's picture, the activity and its answer, the
// answer's picture, and the explanation under them. A picture that is not there leaves no room.
class CorrectionCard : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Image* _image1 = nullptr;
    Engine::AspectRatioFitter* _aspectRatioFitter1 = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Image* _image2 = nullptr;
    Engine::AspectRatioFitter* _aspectRatioFitter2 = nullptr;
    Engine::Label* _explanation = nullptr;

    void SetSprite1(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(const std::string& text);
    void SetSprite2(std::shared_ptr<Engine::Sprite> sprite);
    void SetExplanation(const std::string& text);
};

} // namespace Sprout::Levels::ActivityLevelSpace
