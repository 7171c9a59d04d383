#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::ChallengeLevelSpace {

// What the challenge screen draws.
class ChallengeLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::ChallengeLevelSpace
