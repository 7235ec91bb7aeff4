#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "protocol/messages/common.pb.h"

namespace game {

struct AirShipInfo;

// One super weapon and the ship that carries it.
class SuperWeaponInfo {
public:
    // Takes the carrying ship's faction and player; KeyNotFoundException when the
    // record names a skill attribute row that is missing.
    SuperWeaponInfo(const pb::ProtoSingGirlInfo& singGirlInfo, const AirShipInfo& shipInfo);

    // The carrying ship; it lives in the same battle data.
    const AirShipInfo* ShipInfo = nullptr;
    int32_t SuperWeaponId = 0;
    // A skill attribute row; 0 when the weapon has no skill of its own.
    int32_t SkillAttrId = 0;
    int32_t SkillId = 0;
    int32_t SkillLevel = 1;
    EFactionType FactionType = EFactionType::None;
    std::vector<pb::PBAttrValue> BattleAttrs;
    std::vector<int32_t> SubSkillIds;
    int64_t PlayerId = 0;

    bool IsOwnSkill() const { return SkillAttrId != 0; }
    // The carrying ship's serial; valid once the registry has spawned that ship.
    uint32_t FollowShipClientSrl() const;
};

}  // namespace game
