#include "tests/support/AppSceneTest.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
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
    Sprout::ActionMaker::ActionsForEndOfFrame.clear();
    Sprout::ActionMaker::ActionsForEndOf2Frames.clear();
    UseTexts("", "");
    app = makeTemplates ? std::make_unique<Sprout::PersistentScene>(makeTemplates) : std::make_unique<Sprout::PersistentScene>();
    app->Canvas().SetScreenSize(1080, 1920);
    host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
}

AppSceneTest::~AppSceneTest()
{
    host.reset();
    app.reset();
    Engine::Loop::Reset();
    Sprout::Localization::ResetForTests();
    Engine::Device::SetLanguageOverride(std::nullopt);
}

void AppSceneTest::UseTexts(const std::string& english, const std::string& french)
{
    Sprout::Localization::ResetForTests();
    Sprout::LocalizationData en{Engine::SystemLanguage::English, Engine::TextAsset{"app", english}, {}, {}};
    Sprout::LocalizationData fr{Engine::SystemLanguage::French, Engine::TextAsset{"app", french}, {}, {}};
    Sprout::Localization::Initialize({en, fr});
}

} // namespace Testing
