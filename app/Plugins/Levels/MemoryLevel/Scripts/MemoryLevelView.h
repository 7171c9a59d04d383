#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::MemoryLevelSpace {

// What the memory screen draws.
class MemoryLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::MemoryLevelSpace
