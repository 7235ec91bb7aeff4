#pragma once

#include <cstdint>

#include "battle/core/EquipData.h"
#include "protocol/messages/common.pb.h"

namespace game {

// One turret of a ship with its equipment, its battery group and the ship's attack.
class FortInfo {
public:
    // The record must carry its equipment; KeyNotFoundException when the turret
    // or the equipment has no row.
    FortInfo(const pb::ProtoFortInfo& fortInfo, int32_t attack);

    int32_t FortId = 0;
    int32_t Attack = 0;
    int32_t CannonGroupID = 0;
    ::game::EquipData EquipData;
};

}  // namespace game
