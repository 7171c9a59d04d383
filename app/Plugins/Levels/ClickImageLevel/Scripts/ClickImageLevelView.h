#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::ClickImageLevelSpace {

// What the click-on-the-picture screen draws.
class ClickImageLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::ClickImageLevelSpace
