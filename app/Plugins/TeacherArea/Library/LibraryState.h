#pragma once

#include "app/Plugins/TeacherArea/Library/LibraryView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::TeacherArea::Library {

// The library, third tab of the teacher tab bar: ideas for the class, all in its template.
class LibraryState : public Sprout::State {
public:
    // Set by the template:
    LibraryView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    Sprout::View* View() const override { return _view; }
    // The title, once.
    void Initiliaze() override;
    // Shows the teacher's tab bar.
    void ViewWillAppear() override;
};

} // namespace Sprout::TeacherArea::Library
