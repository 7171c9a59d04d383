/*
 * Declares the screen's view and the static function that makes the template from which the whole
 * screen is instantiated.
 */
#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::DragAndDropLevelSpace {

// What the drag-and-drop screen draws.
class DragAndDropLevelView : public Sprout::View {
public:
    static Engine::Template Template(Sprout::EventChannels* channels);
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
