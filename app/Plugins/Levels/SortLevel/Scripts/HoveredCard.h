#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SortLevelSpace {

// The floating copy of the card being dragged, which follows the finger up and down over the
// column while the card itself waits in the row it would land on.
class HoveredCard : public Engine::Component {
public:
    // Set by the template:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Image* _image = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;

    void SetSize(float width, float height);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(const std::string& text);
    void Show();
    void Hide();
};

} // namespace Sprout::Levels::SortLevelSpace
