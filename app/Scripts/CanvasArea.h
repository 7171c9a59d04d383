#pragma once

namespace Sprout {

// Where a screen is placed on the canvas.
enum class CanvasArea { SafeArea = 0, Background = 1, Foreground = 2 };

} // namespace Sprout
