#pragma once

#include <cstdint>

namespace game {

// What a turret is built from: its slot, its equipment's view and turning values, its
// model and the ship's attack. Made fresh for each turret by the battle cards.
class CannonInitData {
public:
    int32_t TurrentID = 0;
    int32_t EquipID = 0;
    float ViewRange = 0.0f;
    float BarrelLength = 0.0f;
    int32_t LeftAngle = 0;
    int32_t RightAngle = 0;
    // 0 and 0 when the equipment names no prior sector.
    int32_t PriorLeftAngle = 0;
    int32_t PriorRightAngle = 0;
    int32_t RotateSpeed = 0;
    int32_t ModelID = 0;
    int32_t AttackValue = 0;
};

}  // namespace game
