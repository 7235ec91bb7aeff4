#pragma once

#include <cstdint>

namespace game {

// Hit-shape kinds, as the design tables' shape columns hold them. The reflecting-laser
// shape is made from RectList_FanSheJiGuang but reports RectList.
enum class EShapeType : int32_t {
    None = 0,
    Circle = 1,
    Rect = 2,
    RectList = 3,
    RectList_FanSheJiGuang = 4,
};

}  // namespace game
