#pragma once

#include "engine/Core/Template.h"

namespace Sprout {

class EventChannels;

// The role choice's template: the navigation bar, a welcome and the two role buttons, each with a
// line saying who it is for.
class AuthenticationStateTemplate {
public:
    static Engine::Template Make(EventChannels* channels);
};

} // namespace Sprout
