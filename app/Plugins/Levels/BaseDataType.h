#pragma once

namespace Sprout {

// Where a level's navigation title comes from.
enum class BaseDataType { Programme = 0, Theme = 1, Module = 2, CustomWithPrefix = 3, Custom = 4, Default = 5 };

} // namespace Sprout
