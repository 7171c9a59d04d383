#pragma once

namespace Sprout {

// How a screen switch moves the screens (the slides themselves are the state controller's).
enum class Animation {
    Classic = 0,   // the new screen slides in from the right; the old one moves a quarter to the left
    Fade = 1,      // moves exactly like Classic
    FromLeft = 2,  // the new screen comes from the left; the old one leaves to the right
    FromRight = 3, // the new screen comes from the right; the old one leaves to the left
    Previous = 4,  // going back: the new screen comes from a quarter on the left, under the old one
    None = 5,      // no movement
};

} // namespace Sprout
