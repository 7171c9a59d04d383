#pragma once

namespace Sprout {

// A student's grammatical gender; it chooses the gendered texts.
enum class Gender { Masculine = 0, Feminine = 1 };

} // namespace Sprout
