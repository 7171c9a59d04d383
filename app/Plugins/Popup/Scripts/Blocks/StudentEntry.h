#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Color.h"

namespace Engine {
class Sprite;
}

namespace Sprout {

// The row a student entry copies, as the popups see it. The teacher area's name cell is one: the
// wiring hands the popups its template, so that the popups know no screen.
class StudentEntry {
public:
    virtual void SetWidth(float width) = 0;
    virtual void SetName(const std::string& text) = 0;
    virtual void ToggleIcon(bool shown) = 0;
    // The badge's picture, tinted with the colour.
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color32& color) = 0;
    // Runs the action on every click of the entry, for as long as the entry lives.
    virtual void ListenSelected(std::function<void()> action) = 0;

protected:
    ~StudentEntry() = default;
};

} // namespace Sprout
