/*
 * Builds the one scene that holds the application's canvas, services and screen state machine, and
 * wires them by hand through the shared event channels. The constructors all lead to one private
 * constructor, which makes the channels, then the templates that use them, then the scene and its
 * objects. Given start-up settings, it also reads the application data and adds the game manager;
 * otherwise screens appear only when asked for. ShowScreen turns a name into a state type through
 * the templates and passes it to the state controller. The scene borrows the channels and
 * templates, so it must be destroyed before them.
 */
#include "app/Scripts/Wiring/PersistentScene.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/Analytics.h"
#include "app/Plugins/Database/Scripts/DatabaseListenerController.h"
#include "app/Plugins/Popup/Scripts/PopupTemplates.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoPlayerController.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/AudioController.h"
#include "app/Scripts/Development/PopupGallery.h"
#include "app/Scripts/Development/WidgetGallery.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/SceneLoader.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/StatesPool.h"
#include "app/Scripts/View.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "app/Scripts/Wiring/DebugController.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/StateTemplates.h"
#include "engine/Core/Log.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"

namespace Sprout {

namespace {
// Makes a layer that covers its whole parent.
Engine::SceneObject* Area(Engine::Scene& scene, const char* name, Engine::SceneObject* parent)
{
    Engine::SceneObject* area = scene.CreateObject(name, parent);
    area->Rect().Stretch();
    return area;
}
} // namespace

namespace {
std::unique_ptr<StateTemplates> ApplicationTemplates(EventChannels* channels)
{
    return std::make_unique<StateTemplates>(channels);
}
} // namespace

PersistentScene::PersistentScene() : PersistentScene(ApplicationTemplates, nullptr) {}

PersistentScene::PersistentScene(const TemplatesMaker& makeTemplates) : PersistentScene(makeTemplates, nullptr) {}

// The address is used only while the constructor runs and is not kept, so a temporary StartUp will
// do.
PersistentScene::PersistentScene(const StartUp& startUp) : PersistentScene(ApplicationTemplates, &startUp) {}

PersistentScene::PersistentScene(const TemplatesMaker& makeTemplates, const StartUp* startUp)
    : _channels(std::make_unique<EventChannels>()), _templates(makeTemplates(_channels.get())),
      _scene(std::make_unique<Engine::Scene>("PersistentScene"))
{
    Engine::Scene& scene = *_scene;
    // The scope stays open until the constructor ends, and the components get their pointers
    // inside it, after AddComponent.
    Engine::Scene::BuildScope build(scene);

    scene.CreateObject("Analytics")->AddComponent<AnalyticsPlugin::Analytics>();

    Engine::SceneObject* canvasObject = scene.CreateObject("Canvas");
    _canvas = canvasObject->AddComponent<Engine::Canvas>();
    _canvas->SetClearColor(View::DefaultBackgroundColor());
    Engine::SceneObject* background = Area(scene, "Background", canvasObject);
    background->AddComponent<Engine::Image>()->SetColor(View::DefaultBackgroundColor());
    Engine::SceneObject* backgroundArea = Area(scene, "BackgroundArea", canvasObject);
    Engine::SceneObject* safeArea = Area(scene, "SafeArea", canvasObject);
    // ShowScreen finds this area by its name, so renaming it here means renaming it there.
    Engine::SceneObject* foregroundArea = Area(scene, "ForegroundArea", canvasObject);

    // The tab bars' place: a strip along the bottom, above every screen; both bars hide until a
    // screen asks for one.
    Engine::SceneObject* tabBarObject = scene.CreateObject("TabBar", safeArea);
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as the safe
    // area; the pivot at its lower edge makes it grow upwards by HEIGHT.
    tabBarObject->Rect().SetAnchors({0, 0}, {1, 0});
    tabBarObject->Rect().SetPivot({0.5f, 0});
    tabBarObject->Rect().SetSizeDelta({0, TabBar::HEIGHT});
    TabBar* tabBar = TabBar::Build(scene, *tabBarObject, *_channels);

    Engine::SceneObject* poolObject = Area(scene, "StatesPool", canvasObject);
    auto* pool = poolObject->AddComponent<StatesPool>();

    // The full-screen video player, over every screen.
    Video::VideoPlayerController::Build(scene, canvasObject, &_channels->VideoEventChannel);

    auto* eventSystem = scene.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();

    auto* canvasController = canvasObject->AddComponent<CanvasController>();
    canvasController->_canvas = _canvas;
    canvasController->_canvasRectTransform = &canvasObject->Rect();
    canvasController->_backgroundArea = &backgroundArea->Rect();
    canvasController->_safeArea = &safeArea->Rect();
    canvasController->_foregroundArea = &foregroundArea->Rect();
    canvasController->_stateEventChannel = &_channels->StateEventChannel;
    canvasController->_tabBar = tabBar;

    _controller = scene.CreateObject("StateController")->AddComponent<StateController>();
    _controller->_stateEventChannel = &_channels->StateEventChannel;
    _channels->StateEventChannel.HomeType = typeid(HomeState);
    // A borrowed pointer: the templates belong to this class and have to outlive the controller.
    _controller->_stateTemplates = _templates.get();
    _controller->_statesPool = pool;
    _controller->_eventSystem = eventSystem;

    scene.CreateObject("ActionMaker")->AddComponent<ActionMaker>();
    // Popups show over every screen and area, and the loading screen over them all.
    PopupTemplates::Build(scene, canvasObject, _channels->PopupEventChannel, StudentWrapper::Template());

    AudioController::Build(scene, nullptr, &_channels->AudioCueEventChannel);
    // Without start-up settings the debug flag is false.
    DatabaseListenerController::Build(scene, nullptr, &_channels->DatabaseListenerEventChannel, startUp && startUp->IsDebugEnabled);
    auto* remoteAssets = scene.CreateObject("RemoteAssetsController")->AddComponent<RemoteAssetsController>();
    remoteAssets->_popupEventChannel = &_channels->PopupEventChannel;
    // Downloading every package and video is the user's choice, made on the loading screen (or
    // later in the settings); it must not start by itself at each launch.
    remoteAssets->SkipInitialDownload = true;
    LoadingController::Build(scene, canvasObject, _channels->LoadingManagementEventChannel, remoteAssets);
    WidgetTemplates::FocusRing(scene, canvasObject);
    scene.CreateObject("SceneLoader")->AddComponent<SceneLoader>()->_sceneManagementEventChannel =
        &_channels->SceneManagementEventChannel;

    // Without start-up settings there is no game manager, game data or debug controller, and the
    // scene waits for ShowScreen.
    if (startUp) {
        std::shared_ptr<AppData> appData = AppDataReader::Load(startUp->AppDataFile);
        // Unreadable data does not stop the start: the error is logged and a default AppData takes
        // its place, so the code below can use the pointer unchecked.
        if (!appData) {
            Engine::Log::Error("The application data " + startUp->AppDataFile + " could not be read; defaults are used");
            appData = std::make_shared<AppData>();
        }
        remoteAssets->_appType = appData->ApplType();
        Engine::SceneObject* managerObject = scene.CreateObject("GameManager");
        auto* gameManager = managerObject->AddComponent<GameManager>();
        gameManager->_eventChannel = _channels.get();
        gameManager->_appData = appData;
        managerObject->AddComponent<GameGenericData>()->_gameManager = gameManager;
        auto* debug = scene.CreateObject("DebugController")->AddComponent<DebugController>();
        debug->_isDebugEnabled = startUp->IsDebugEnabled;
        debug->_gameManager = gameManager;
    }

    // The result is not used: missing templates are logged at start-up, and the scene is built all
    // the same.
    _templates->Validate();
}

// Defined here and not in the header, where EventChannels and StateTemplates are only declared:
// unique_ptr needs the complete types to delete them. After the reset _canvas and _controller
// point to nothing valid.
PersistentScene::~PersistentScene()
{
    // The scene goes first: its components hold pointers to the channels and templates.
    _scene.reset();
}

bool PersistentScene::ShowScreen(const std::string& typeName)
{
    // Development screens stand outside the state machine, over everything.
    if (typeName == "WidgetGallery") {
        // Each call builds a gallery under the foreground area and leaves the current state of the
        // controller as it is.
        WidgetGallery::Build(*_scene, _canvas->Object().FindChild("ForegroundArea"));
        return true;
    }
    if (typeName == "PopupGallery") {
        PopupGallery::Build(*_scene, _canvas->Object().FindChild("ForegroundArea"));
        return true;
    }
    // The name must match exactly, capitals included: "HomeState" is found, "homestate" is logged
    // and gives false.
    const auto type = _templates->TypeByName(typeName);
    if (!type) {
        Engine::Log::Error("No screen is called " + typeName);
        return false;
    }
    // True tells the caller that the name was known; nothing is read back from the controller.
    _controller->SetState(*type, Animation::None);
    return true;
}

} // namespace Sprout
