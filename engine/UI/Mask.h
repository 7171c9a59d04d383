#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Clips everything below its object to the object's rectangle, for drawing and for the pointer.
class Mask : public Component {
public:
    // Whether the object's own graphic is drawn too (it always clips).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _showMaskGraphic = true;
};

} // namespace Engine
