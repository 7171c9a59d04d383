#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::ReconstitutionLevelSpace {

// What the reconstitution screen draws.
class ReconstitutionLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
