#pragma once

namespace Sprout {

// Which picture a question shows: the icon of its programme, theme or module, or its own.
enum class BaseSpriteType { Programme = 0, Theme = 1, Module = 2, Custom = 3 };

} // namespace Sprout
