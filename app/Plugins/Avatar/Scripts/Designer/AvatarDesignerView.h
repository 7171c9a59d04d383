#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Avatar {

class DesignerSubview;

// What the avatar designer draws: its one page.
class AvatarDesignerView : public Sprout::View {
public:
    // Set by the template:
    Avatar::DesignerSubview* _designerSubview = nullptr;

    // The screen's template: the drawing on a card under the navigation bar, then the part's
    // pictures, its colours, and back and continue at the bottom.
    static Engine::Template Template(Sprout::EventChannels* channels);
    // The templates of a choice button and of a colour swatch.
    static Engine::Template ChoiceTemplate();
    static Engine::Template ColorChoiceTemplate();

    Avatar::DesignerSubview* DesignerSubview() const { return _designerSubview; }
    void AddSubviews() override;
};

} // namespace Sprout::Avatar
