#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Sprout {

class SproutVerticalPicker;

// A row of picker columns side by side, made one by one.
class ModularPicker : public Engine::Component {
public:
    // Set by the template:
    // Where the columns go.
    Engine::SceneObject* _content = nullptr;
    Engine::Template _pickerTemplate;

    // A new column at the end of the row; null (logged) when it cannot be made.
    SproutVerticalPicker* InstantiatePicker();
};

} // namespace Sprout
