/*
 * Logs a block's problem after its name, keeping the log include out of the header.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

#include "engine/Core/Log.h"

namespace Sprout {

void PopupBaseBlock::LogMissing(const char* blockName, const char* problem)
{
    Engine::Log::Error(std::string(blockName) + " " + problem);
}

} // namespace Sprout
