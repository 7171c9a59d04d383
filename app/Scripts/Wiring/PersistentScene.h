#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Scene.h"

namespace Engine {
class Canvas;
}

namespace Sprout {

class EventChannels;
class StateController;
class StateTemplates;

// The scene that lives for the whole run: the canvas with its background and areas, the screen
// state machine with its pool, and the components that serve the channels.
class PersistentScene {
public:
    using TemplatesMaker = std::function<std::unique_ptr<StateTemplates>(EventChannels*)>;

    // The application as its users start it: the game manager with the application data, its
    // debug setting, the loading screen and the routing after every load of cloud data.
    struct StartUp {
        bool IsDebugEnabled = false;
        // The application data, under the content folder.
        std::string AppDataFile = "AppData.json";
    };

    // With the application's screen templates, or with the templates the maker gives (tests); no
    // start-up runs: screens are shown when asked for.
    PersistentScene();
    explicit PersistentScene(const TemplatesMaker& makeTemplates);
    explicit PersistentScene(const StartUp& startUp);
    ~PersistentScene();

    Engine::Scene& Scene() { return *_scene; }
    Engine::Canvas& Canvas() { return *_canvas; }
    EventChannels& Channels() { return *_channels; }
    StateTemplates& Templates() { return *_templates; }
    StateController& Controller() { return *_controller; }

    // Shows the screen of that type name at once ("HomeState"); false for an unknown name.
    bool ShowScreen(const std::string& typeName);

private:
    PersistentScene(const TemplatesMaker& makeTemplates, const StartUp* startUp);

    std::unique_ptr<EventChannels> _channels;
    std::unique_ptr<StateTemplates> _templates;
    std::unique_ptr<Engine::Scene> _scene;
    Engine::Canvas* _canvas = nullptr;
    StateController* _controller = nullptr;
};

} // namespace Sprout
