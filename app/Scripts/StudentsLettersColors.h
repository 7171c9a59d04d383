#pragma once

#include <vector>

#include "engine/Core/Color.h"

namespace Sprout {

// The colours of the students' initial-letter badges, picked by a student's place in the list.
class StudentsLettersColors {
public:
    std::vector<Engine::Color32> Colors;
};

} // namespace Sprout
