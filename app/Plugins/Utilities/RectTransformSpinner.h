#pragma once

#include "engine/Core/Component.h"

namespace Sprout::Utilities {

// Turns its rectangle about the axis perpendicular to the screen (the loading spinner).
class RectTransformSpinner : public Engine::Component {
public:
    // Set by the template:
    // Degrees per second; positive turns counter-clockwise.
    float _speed = 250;

protected:
    void Update() override;
};

} // namespace Sprout::Utilities
