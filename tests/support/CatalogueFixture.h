/*
 * Builds small catalogues in memory and places them in a scene on top of the real database. A test
 * nests the results of Module, Theme, Programme and Catalogue, then passes the whole to Install,
 * which creates the game manager that serves it. Nothing is in the scene until Install has been
 * called.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "engine/Core/Scene.h"
#include "tests/support/CloudDataFixture.h"
#include "tests/support/ProgramListGameManager.h"
#include "tests/support/TestLevel.h"

namespace Testing {

// The real database (as in CloudDataFixture) and a scene holding a game manager with the test's
// application data and the GameGenericData that names it.
class CatalogueFixture : public CloudDataFixture {
protected:
    // Installs the application data; its programmes are named as at start-up.
    void Install(std::shared_ptr<Sprout::AppData> data, const std::string& programList)
    {
        appData = std::move(data);
        Engine::SceneObject* object = scene.CreateObject("GameManager");
        // The object stays inactive until both components have their fields, so that whatever runs
        // on activation finds the application data, the programme list and the manager already
        // set.
        object->SetActive(false);
        gameManager = object->AddComponent<ProgramListGameManager>();
        gameManager->_appData = appData;
        gameManager->ProgramList = programList;
        object->AddComponent<Sprout::GameGenericData>()->_gameManager = gameManager;
        object->SetActive(true);
    }

    static std::shared_ptr<Sprout::AppData> Catalogue(std::vector<std::shared_ptr<Sprout::ProgrammeData>> programmes,
                                                      Sprout::AppType edition = Sprout::AppType::School)
    {
        auto data = std::make_shared<Sprout::AppData>();
        data->_programmes = std::move(programmes);
        data->_appType = edition;
        return data;
    }
    static std::shared_ptr<Sprout::ProgrammeData> Programme(int number, std::vector<std::shared_ptr<Sprout::ThemeData>> themes,
                                                            const std::string& prefix = "")
    {
        auto programme = std::make_shared<Sprout::ProgrammeData>();
        programme->Number = number;
        programme->_prefix = prefix;
        programme->ThemesData = std::move(themes);
        return programme;
    }
    static std::shared_ptr<Sprout::ThemeData> Theme(int number, std::vector<std::shared_ptr<Sprout::ModuleData>> modules)
    {
        auto theme = std::make_shared<Sprout::ThemeData>();
        theme->Number = number;
        theme->ModulesData = std::move(modules);
        return theme;
    }
    // A module with one level per cycle mask, numbered from 1.
    static std::shared_ptr<Sprout::ModuleData> Module(int number, std::vector<int> levelMasks)
    {
        auto module = std::make_shared<Sprout::ModuleData>();
        module->Number = number;
        // Masks {1, 3} give level 1 with mask 1 and level 2 with mask 3; an empty list gives a
        // module without levels.
        for (std::size_t i = 0; i < levelMasks.size(); ++i)
            module->LevelsData.push_back(std::make_shared<TestLevelData>(static_cast<int>(i) + 1, levelMasks[i]));
        return module;
    }

    // Members of this class are destroyed before the base class's destructor runs, so the scene
    // goes while the database and accounts are still open. Moving it into a longer-lived place
    // would break that order.
    Engine::Scene scene{"Catalogue"};
    std::shared_ptr<Sprout::AppData> appData;
    // A plain pointer to the component Install adds, null before that; it must not be used once
    // the scene is gone.
    ProgramListGameManager* gameManager = nullptr;
};

} // namespace Testing
