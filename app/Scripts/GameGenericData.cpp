/*
 * Keeps one current instance through which static calls reach the game manager's data. On waking
 * it walks the catalogue from programmes down to levels, passing each parent's prefix to its
 * children, and indexes the programmes by the result. Lookups by prefix use that index, while the
 * filtered list reads the catalogue and the enabled programmes afresh. The game manager pointer
 * must therefore be set before Awake runs, or the index stays empty.
 */
#include "app/Scripts/GameGenericData.h"

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeFactory.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "engine/Core/Log.h"

namespace Sprout {

void GameGenericData::Awake()
{
    // Must come before RenameAssets, which reaches the application data through the static AppData
    // and so through _instance.
    _instance = this;
    RenameAssets();
}

void GameGenericData::OnDestroy()
{
    // A newer instance may have taken over the pointer; only the current one clears it.
    if (_instance == this)
        _instance = nullptr;
}

void GameGenericData::RenameAssets()
{
    Engine::Log::Info("Start to rename assets");
    // Cleared before the data check, so a run without application data leaves an empty index and
    // not an old one.
    mapProgram.clear();
    auto appData = AppData();
    if (!appData) {
        Engine::Log::Error("GameGenericData has no game manager with application data");
        return;
    }
    for (const std::shared_ptr<ProgrammeData>& programme : appData->Programmes()) {
        programme->UpdatePrefix("");
        // The key is read after UpdatePrefix, so it is the updated prefix. If two programmes share
        // one, the later replaces the earlier in the index.
        mapProgram[programme->Prefix()] = programme;
        Engine::Log::Info("program prefix : " + programme->Prefix());
        for (const std::shared_ptr<ThemeData>& theme : programme->ThemesData) {
            theme->UpdatePrefix(programme->Prefix());
            Engine::Log::Info("theme prefix : " + theme->Prefix());
            for (const std::shared_ptr<ModuleData>& module : theme->ModulesData) {
                module->UpdatePrefix(theme->Prefix());
                Engine::Log::Info("module prefix : " + module->Prefix());
                for (const std::shared_ptr<LevelData>& level : module->LevelsData) {
                    level->UpdatePrefix(module->Prefix());
                    Engine::Log::Info("level prefix : " + level->Prefix());
                }
            }
        }
    }
}

std::shared_ptr<Sprout::AppData> GameGenericData::AppData()
{
    return _instance && _instance->_gameManager ? _instance->_gameManager->AppData() : nullptr;
}

std::string GameGenericData::ProgramList()
{
    return _instance && _instance->_gameManager ? _instance->_gameManager->GetProgramList() : std::string();
}

std::shared_ptr<ProgrammeData> GameGenericData::GetProgramData(const std::string& prefix)
{
    if (!_instance)
        return nullptr;
    // Uses find because operator[] would insert an empty entry for an unknown prefix.
    auto it = _instance->mapProgram.find(prefix);
    return it == _instance->mapProgram.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Programme>> GameGenericData::FilteredProgramData(int cycleMask)
{
    Engine::Log::Info("FilteredProgramData - cycleMask : " + std::to_string(cycleMask));
    std::vector<std::shared_ptr<Programme>> programmes;
    if (auto appData = AppData()) {
        for (const std::shared_ptr<ProgrammeData>& data : appData->Programmes()) {
            // A plain substring test: the catalogue reader refuses prefixes that contain another.
            if (ProgramList().find(data->Prefix()) == std::string::npos)
                continue;
            auto programme = ProgrammeFactory::Create(data, cycleMask);
            // A programme left with no theme by the cycle mask is dropped here, so callers never
            // receive an empty one.
            if (!programme->Themes.empty())
                programmes.push_back(std::move(programme));
        }
    }
    Engine::Log::Info("programmes count : " + std::to_string(programmes.size()));
    return programmes;
}

} // namespace Sprout
