#pragma once

namespace Engine {

// Easing curves. A tween with no ease set uses OutQuad (fast start, soft landing).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Maps linear progress t in [0, 1] to eased progress (0 at 0, 1 at 1; Back and Elastic overshoot).
float Evaluate(Ease ease, float t);

} // namespace Engine
