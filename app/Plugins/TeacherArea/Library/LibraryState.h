#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/TeacherArea/Library/LibraryView.h"

namespace Sprout::TeacherArea::Library {

class LibraryState : public Sprout::State {
public:
    // Set by the template:
    LibraryView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::TeacherArea::Library
