#pragma once

#include <cstdint>

namespace game {

// The checker kind of a bullet: direct hit, piercing, area, blast.
enum class EBulletType : int32_t { None = 0, ZhiJi = 1, ChuanTou = 2, FanWei = 3, BaoPo = 4 };

}  // namespace game
