#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::CrosswordLevelSpace {

// What the crossword screen draws.
class CrosswordLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::CrosswordLevelSpace
