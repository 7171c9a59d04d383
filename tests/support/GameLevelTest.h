#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "tests/support/GameContentFolder.h"
#include "tests/support/LevelSceneTest.h"

namespace Testing {

namespace Detail {
// Made first, so that the content folder is in place before the persistent scene reads any.
struct GameContent {
    GameContentFolder content;
};
} // namespace Detail

// A level test for the game levels: a content folder of the test's own (content: pictures,
// sounds, grid texts and packages made on the fly) under the real database and persistent scene
// of LevelSceneTest.
class GameLevelTest : protected Detail::GameContent, public LevelSceneTest {
protected:
    // A module of that level and one points level after it, played from its start as the home
    // starts it, with those texts (a "key=value" line each, both languages).
    std::shared_ptr<Sprout::Module> Play(const std::shared_ptr<Sprout::LevelData>& level, const std::string& texts)
    {
        BuildModuleWith(level, 1, texts);
        std::shared_ptr<Sprout::Module> module = ModuleAt(0, 0);
        Start(*module);
        return module;
    }
    // Plays that level as Play does and waits until its screen, of type T, has slid in; null when
    // it never comes.
    template <class T>
    T* PlayUntilShown(const std::shared_ptr<Sprout::LevelData>& level, const std::string& texts)
    {
        Play(level, texts);
        DrainUntil([&] {
            host->Step();
            return OnShowAs<T>() != nullptr;
        });
        Slide();
        return OnShowAs<T>();
    }
};

} // namespace Testing
