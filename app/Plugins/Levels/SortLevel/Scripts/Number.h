#pragma once

#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SortLevelSpace {

// One row label: the row's number on a round badge, or in ladder mode the picture of the card
// that belongs on that row.
class Number : public Engine::Component {
public:
    // The ladder's rails and rungs.
    static constexpr float LadderWidth = 16;
    static Engine::Color LadderColor() { return Engine::Color::FromHex("#FF8A65"); }

    // Set by the template:
    Engine::Label* _text = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _icon = nullptr;
    // The rung the picture stands on, shown with it.
    Engine::Image* _rung = nullptr;

    // A label of that height.
    static Engine::Template Template(float height);

    void SetText(const std::string& text);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
};

} // namespace Sprout::Levels::SortLevelSpace
