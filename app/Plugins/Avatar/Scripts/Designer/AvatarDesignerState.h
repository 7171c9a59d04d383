#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerView.h"

namespace Sprout::Avatar {

class AvatarDesignerState : public Sprout::State {
public:
    // Set by the template:
    AvatarDesignerView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Avatar
