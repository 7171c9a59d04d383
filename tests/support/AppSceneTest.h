#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Scripts/Wiring/PersistentScene.h"
#include "engine/Host/TestHost.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Testing {

// The application's persistent scene in a fresh data folder, with English and French test texts,
// driven by a test host in 50 ms frames (the canvas at 1080 x 1920).
class AppSceneTest : public ::testing::Test {
protected:
    explicit AppSceneTest(const Sprout::PersistentScene::TemplatesMaker& makeTemplates = {});
    ~AppSceneTest() override;

    // Texts every test may look up: key=value lines per language.
    void UseTexts(const std::string& english, const std::string& french) { texts.Use(english, french); }

    TemporaryDataFolder dataFolder;
    LocalizationScope texts;
    LogCapture log;
    std::unique_ptr<Sprout::PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
};

} // namespace Testing
