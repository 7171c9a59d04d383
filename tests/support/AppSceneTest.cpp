/*
 * Brings the engine's shared state to a known start before the scene is built, and takes host and
 * scene down again afterwards. The resets come first so that the scene starts from them.
 */
#include "tests/support/AppSceneTest.h"

#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"

namespace Testing {

AppSceneTest::AppSceneTest(const Sprout::PersistentScene::TemplatesMaker& makeTemplates)
{
    Engine::Loop::Reset();
    Engine::Random::Seed(12345);
    Engine::Screen::ClearSafeArea();
    Engine::Device::SetLanguageOverride(Engine::SystemLanguage::English);
    // These lists are static, so actions left by an earlier test would otherwise still be waiting
    // in this one.
    Sprout::ActionMaker::ActionsForEndOfFrame.clear();
    Sprout::ActionMaker::ActionsForEndOf2Frames.clear();
    UseTexts("", "");
    app = makeTemplates ? std::make_unique<Sprout::PersistentScene>(makeTemplates) : std::make_unique<Sprout::PersistentScene>();
    app->Canvas().SetScreenSize(1080, 1920);
    host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
}

AppSceneTest::~AppSceneTest()
{
    // The host was built on the scene's canvas, so it goes before the scene.
    host.reset();
    app.reset();
    Engine::Loop::Reset();
    Engine::Device::SetLanguageOverride(std::nullopt);
}

} // namespace Testing
