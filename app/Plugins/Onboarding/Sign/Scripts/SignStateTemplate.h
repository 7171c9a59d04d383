#pragma once

#include "engine/Core/Template.h"

namespace Sprout {

class EventChannels;

// The sign screen's template: the navigation bar, and the sign-in and sign-up halves in place one
// over the other.
class SignStateTemplate {
public:
    static Engine::Template Make(EventChannels* channels);
};

} // namespace Sprout
