#pragma once

#include <cstdint>

namespace game {

// How a bullet faces while it flies; 5, 6 and 7 have no member.
enum class EBulletDir : int32_t {
    None = 0,
    FaceCannonDir = 1,
    FaceTargetAlways = 2,
    FaceRoute = 3,
    HuoJianBezier = 4,
    ChildHuoJianBezierDir = 8,
    LineDiffusionDir = 9,
    CurveDiffusionDir = 10,
    LineDiffusionTraceDir = 11,
    LineDiffusionBezierDir = 12,
};

}  // namespace game
