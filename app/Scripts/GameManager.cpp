/*
 * Looks up the enabled programmes in whichever cloud bundle is held at the time of the call,
 * caching nothing.
 */
#include "app/Scripts/GameManager.h"

#include "app/Plugins/Database/Scripts/CloudData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"

namespace Sprout {

std::string GameManager::GetProgramList() const
{
    if (!_cloudData || !_cloudData->CloudAppData)
        return {};
    return DatabaseConverter(*_cloudData->CloudAppData).GetString("programs", "");
}

} // namespace Sprout
