#pragma once

#include <memory>

#include "engine/Core/Scene.h"

namespace Engine {
class Canvas;
}

namespace Sprout {

class EventChannels;

// The scene that lives for the whole run: the canvas with its background and the components that
// serve the channels.
class PersistentScene {
public:
    PersistentScene();
    ~PersistentScene();

    Engine::Scene& Scene() { return *_scene; }
    Engine::Canvas& Canvas() { return *_canvas; }
    EventChannels& Channels() { return *_channels; }

private:
    std::unique_ptr<EventChannels> _channels;
    std::unique_ptr<Engine::Scene> _scene;
    Engine::Canvas* _canvas = nullptr;
};

} // namespace Sprout
