/*
 * Assembles the long-lived scene in the constructor: a canvas with a full-size background, then
 * two separate objects for input events and actions. The channels are created before the scene and
 * outlive it, which both the member order and the destructor respect.
 */
#include "app/Scripts/PersistentScene.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/View.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"

namespace Sprout {

PersistentScene::PersistentScene()
    : _channels(std::make_unique<EventChannels>()), _scene(std::make_unique<Engine::Scene>("PersistentScene"))
{
    Engine::Scene& scene = *_scene;
    Engine::Scene::BuildScope build(scene);

    Engine::SceneObject* canvasObject = scene.CreateObject("Canvas");
    _canvas = canvasObject->AddComponent<Engine::Canvas>();
    // The clear colour matches the background image below, so both paint the same colour.
    _canvas->SetClearColor(View::DefaultBackgroundColor());

    Engine::SceneObject* background = scene.CreateObject("Background", canvasObject);
    background->Rect().Stretch();
    background->AddComponent<Engine::Image>()->SetColor(View::DefaultBackgroundColor());

    // This object and the next get no parent, so they stand outside the canvas.
    scene.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    scene.CreateObject("ActionMaker")->AddComponent<ActionMaker>();
}

PersistentScene::~PersistentScene()
{
    // The scene goes first: its components hold pointers to the channels.
    _scene.reset();
}

} // namespace Sprout
