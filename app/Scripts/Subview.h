#pragma once

#include "engine/Core/Component.h"

namespace Sprout {

// One part of a view, shown or hidden as a whole.
class Subview : public Engine::Component {
public:
    // Sets the part's texts (at initialisation and after every language change).
    virtual void SetDefaultTexts() {}
    // Wires the part's controls (once, at initialisation).
    virtual void AddListeners() {}
    void Toggle(bool value);
};

} // namespace Sprout
