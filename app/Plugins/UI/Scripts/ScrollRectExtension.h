#pragma once

#include "engine/UI/ScrollRect.h"

namespace Sprout {

// A scroll view that hands a drag across its axis to the scroll view around it, so a horizontal
// list can sit inside a vertical page (and the reverse) with each gesture reaching the right one.
class ScrollRectExtension : public Engine::ScrollRect {
public:
    ScrollRectExtension() { SetRoutesCrossAxisDrags(true); }
};

} // namespace Sprout
