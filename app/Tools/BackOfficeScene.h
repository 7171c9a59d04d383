#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Tools/BackOfficeOptions.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Canvas;
class Label;
} // namespace Engine

namespace Sprout {

class CloudDataExtractor;
class CloudUpdater;
class jsonParser;

// The back-office program's one scene: a canvas with the screen of the chosen tool. Without a
// window the report starts by itself with the options' codes.
class BackOfficeScene {
public:
    explicit BackOfficeScene(const BackOfficeOptions& options);
    ~BackOfficeScene();

    Engine::Scene& Scene() { return *_scene; }
    Engine::Canvas& Canvas() { return *_canvas; }
    // Null for the tools not chosen.
    CloudDataExtractor* Extractor() const { return _extractor; }

    // The tool's run has ended (for the report: the first run).
    bool Finished() const { return _finished; }
    bool Succeeded() const { return _succeeded; }

private:
    void BuildReport(Engine::SceneObject* content, const BackOfficeOptions& options);
    void BuildRepair(Engine::SceneObject* content, const BackOfficeOptions& options);
    void BuildExportReport(Engine::SceneObject* content, const BackOfficeOptions& options);
    void BuildPublish(Engine::SceneObject* content, const BackOfficeOptions& options);
    void Finish(bool succeeded);

    std::unique_ptr<Engine::Scene> _scene;
    Engine::Canvas* _canvas = nullptr;
    CloudDataExtractor* _extractor = nullptr;
    std::vector<Engine::Subscription> _finishedSubscriptions;
    bool _finished = false;
    bool _succeeded = false;
};

} // namespace Sprout
