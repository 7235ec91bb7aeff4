#pragma once

// What a preview cannon is made from: its turret, the equipment on it, the turret model
// and the equipment's view and rotation values (kept, not used by the preview). A plain
// record, copied into the cannon.

#include <cstdint>

namespace game::NerroBattle {

struct XCannonInitData {
    int32_t TurrentID = 0;
    int32_t EquipID = 0;
    int32_t ModelID = 0;
    float ViewRange = 0;
    float BarrelLength = 0;
    int32_t LeftAngle = 0;
    int32_t RightAngle = 0;
    int32_t PriorLeftAngle = 0;
    int32_t PriorRightAngle = 0;
    int32_t RotateSpeed = 0;
};

}  // namespace game::NerroBattle
