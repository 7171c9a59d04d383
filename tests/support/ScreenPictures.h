#pragma once

#include <string>
#include <vector>

namespace Engine {
class Canvas;
class TestHost;
}

namespace Testing {

// The screen on show in the three shapes every screen must hold: a phone (1080 x 1920), a tablet
// held upright (1536 x 2048) and a desktop window (1600 x 1000). In each, it tells what stands
// wrong, one line each: a control that the keyboard can reach but that the canvas's edge cuts (one
// in a scrolling list or column is scrolled into view instead) or that something else covers. It writes a picture of
// each, sprout-<name>-phone.png, -tablet.png and -desktop.png in the temporary folder, to be
// looked at. Both are made at half those sizes, which give the same canvas at a quarter of the
// pixels. The canvas then goes back to the size it had.
std::vector<std::string> ScreenPictures(Engine::TestHost& host, Engine::Canvas& canvas, const std::string& name);

} // namespace Testing
