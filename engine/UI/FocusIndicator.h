#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Rings the control that the keyboard moved to (Tab) while it lies in the part of the screen that
// holds the keyboard, and shows nothing otherwise (a press moves no ring). Its object carries the
// Image that draws the ring (its outline, its inside left clear) and keeps itself above its siblings;
// put it on the canvas, after everything else. It does no work while nothing shows it.
class FocusIndicator : public Component {
public:
    // Room between the control's shape and the ring, in canvas units.
    float Margin() const { return _margin; }
    void SetMargin(float units) { _margin = units; }

protected:
    void LateUpdate() override;

private:
    float _margin = 9;
};

} // namespace Engine
