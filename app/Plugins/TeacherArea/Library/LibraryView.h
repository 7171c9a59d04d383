#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::TeacherArea {

// What the library screen draws: ideas for the class, each a card with a picture, a title and a
// few lines, all of it in the template and in the current language.
class LibraryView : public Sprout::View {
public:
    static Engine::Template Template(EventChannels* channels);
};

} // namespace Sprout::TeacherArea
