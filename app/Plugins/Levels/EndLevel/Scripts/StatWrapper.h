#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}

namespace Sprout::Levels::EndLevelSpace {

// One statistic of the End screen: a caption, a picture and a value.
class StatWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _description = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _title = nullptr;

    void SetDescription(const std::string& text);
    // No picture leaves the image empty.
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);
    void SetTitle(const std::string& text);
    std::string Title() const;
};

} // namespace Sprout::Levels::EndLevelSpace
