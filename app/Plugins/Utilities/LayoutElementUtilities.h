#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Sprout::Utilities {

// Sizes its object's layout element from the canvas or from another rectangle, at its start.
class LayoutElementUtilities : public Engine::Component {
public:
    // Set by the template:
    bool _setMinHeightAsCanvasHeight = false;
    // Named for a width, but sets the minimum height from the reference's height.
    bool _setPreferredWidthAsHeight = false;
    Engine::RectTransform* _referenceTransform = nullptr;
    bool _setPreferredHeightAsRatioOfWidth = false;
    float _value = 1;

protected:
    void Start() override;
};

} // namespace Sprout::Utilities
