#pragma once

#include <cstdint>

namespace game {

// The trajectory kinds of bullets, as the track table's route type holds them.
enum class EBulletMovementType : int32_t {
    None = 0,
    ZhiXian = 1,
    WuGuiJi = 2,
    HuoJian = 3,
    ChuanTouJiGuang = 4,
    LianJieJiGuang = 5,
    HuoJianBezier = 6,
    FanSheJiguang = 7,
    ChildHuoJianBezier = 8,
    LineDiffusion = 9,
    CurveDiffusion = 10,
    LineDiffusionTrace = 11,
    LineDiffusionBezier = 12,
    Round = 13,
    FollowCater = 14,
};

}  // namespace game
