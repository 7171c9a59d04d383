#pragma once

namespace Sprout {

// Which pictures a crossword's hint squares show: the crossword's built-in ones, or the level's own.
enum class BaseHintType { Standard = 0, Custom = 1 };

} // namespace Sprout
