#include "app/Plugins/Utilities/RectTransformSpinner.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Utilities {

void RectTransformSpinner::Update()
{
    // Kept within a turn so the angle never loses precision over a long wait.
    Rect().SetLocalRotation(std::fmod(Rect().LocalRotation() + _speed * Engine::Time::DeltaTime(), 360.0f));
}

} // namespace Sprout::Utilities
