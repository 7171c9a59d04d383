#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class Image;
class Label;
}

namespace Sprout {

// One section of the home: a programme's title above the tiles of its themes.
class SessionWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _outline = nullptr;
    Engine::Label* _title = nullptr;
    Engine::SceneObject* _themesContent = nullptr;

    Engine::SceneObject* ThemesContent() const { return _themesContent; }
    void SetTitle(const std::string& text);
    // Destroys every tile, the last first.
    void Clear();
};

} // namespace Sprout
