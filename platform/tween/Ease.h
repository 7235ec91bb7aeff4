#pragma once

#include <cstdint>

namespace tween {

enum class Ease : int32_t {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InOutExpo,
    OutCirc,
    InExpo,
    InOutQuint,
};

// The ease of a tween that is given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of t in [0, 1]: 0 at 0 and 1 at 1 for every ease; the Back
// eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace tween
