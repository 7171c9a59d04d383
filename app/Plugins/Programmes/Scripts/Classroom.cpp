/*
 * Lists the class levels the running edition offers and turns a classroom's level into a cycle
 * mask.
 */
#include "app/Plugins/Programmes/Scripts/Classroom.h"

#include <algorithm>

#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout {

namespace {

bool Contains(const std::vector<std::string>& levels, const std::string& level)
{
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The running edition; School when no application data is there (tools, tests).
AppType Edition()
{
    auto appData = GameGenericData::AppData();
    return appData ? appData->ApplType() : AppType::School;
}

} // namespace

std::vector<std::string> Classroom::GetAllClassLevel()
{
    if (Edition() == AppType::Teen)
        return Cycle4Levels;
    // A copy, because the cycle 3 levels are appended to it and the shared list must not grow.
    std::vector<std::string> levels = Cycle2Levels;
    levels.insert(levels.end(), Cycle3Levels.begin(), Cycle3Levels.end());
    return levels;
}

int Classroom::GetCycleMask() const
{
    // A level outside cycle 2 starts as 8, even an unknown one; the Teen edition or a cycle 4
    // level then replaces it with 16.
    int mask = Contains(Cycle2Levels, Engine::Text::ToUpper(Level)) ? 4 : 8;
    if (Edition() == AppType::Teen || Contains(Cycle4Levels, Level))
        mask = 16;
    Engine::Log::Info("Cycle Mask : " + std::to_string(mask));
    return mask;
}

} // namespace Sprout
