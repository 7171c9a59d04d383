#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Layout.h"

namespace Engine {

// Keeps its own rectangle at an aspect ratio (width over height): one side follows the other,
// or the rectangle fits inside its parent, or covers it, centred.
class AspectRatioFitter : public Component, public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return _aspectRatio; }
    // Kept between 0.001 and 1000.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override;

private:
    void UpdateRect();

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1;
};

} // namespace Engine
