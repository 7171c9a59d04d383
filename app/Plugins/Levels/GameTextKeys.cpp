/*
 * Builds key templates from a prefix and fills in their numbers, adding 1 to each index:
 * "_game{0}_image{1}" with indexes 0 and 2 becomes "_game1_image3".
 */
#include "app/Plugins/Levels/GameTextKeys.h"

#include "engine/Core/Text.h"

namespace Sprout {

GameTextKeys::GameTextKeys(std::string prefix, std::size_t games) : _start(std::move(prefix))
{
    if (games > 1)
        _start += "_game{0}";
}

std::string GameTextKeys::Of(const std::string& end) const { return _start + end; }

std::string GameTextKeys::Key(const std::string& keyTemplate, int gameIndex, int itemIndex)
{
    return Engine::Text::Format(keyTemplate, {Engine::Text::Arg(gameIndex + 1), Engine::Text::Arg(itemIndex + 1)});
}

} // namespace Sprout
