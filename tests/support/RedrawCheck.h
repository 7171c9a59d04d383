#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Engine {
class Canvas;
class Renderer;
} // namespace Engine

namespace Testing {

// Whether the picture a renderer keeps, which its frames redraw only where something changed, is
// pixel for pixel the picture a drawing of the whole canvas from nothing makes now. On a
// difference both pictures are written to the temporary folder, named after the step.
::testing::AssertionResult DrawnAsAWhole(const Engine::Renderer& renderer, Engine::Canvas& canvas, const std::string& step);

} // namespace Testing
