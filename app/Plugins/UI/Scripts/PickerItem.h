#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Label;
}

namespace Sprout {

// One row of a vertical picker.
class PickerItem : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* Text = nullptr;
};

} // namespace Sprout
