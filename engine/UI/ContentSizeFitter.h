/*
 * Declares a layout controller that resizes its own object from the measured size of its content.
 * Each axis has its own mode, and each layout call passes its axis to Fit, which reads the
 * matching mode.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Layout.h"

namespace Engine {

// Sizes its own rectangle to its content's minimum or preferred size, per axis.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
    void SetLayoutVertical() override { Fit(Axis::Vertical); }
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override;

private:
    void Fit(Axis axis);

    // Both axes start unconstrained, so a new fitter changes no size until a mode is set.
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
