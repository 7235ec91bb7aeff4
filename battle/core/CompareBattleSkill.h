#pragma once

// One skill at one level as the battle will use it: its base damage ratio and the
// cool-down, reload, ammunition and bullet count of its attribute row.

#include <cstdint>

#include "battle/core/BattleDataCheckManager.h"
#include "core/pool/ListRecycle.h"
#include "protocol/messages/compare_records.pb.h"

namespace game {

class BattleDataCheckManager::CompareBattleSkill : public IClear {
public:
    // A pooled record after Init; return it with DespawnClass.
    static CompareBattleSkill* Spawn(int32_t skillId, int32_t skillLevel);

    // A missing skill row or attribute row is logged and leaves its values at 0.
    void Init(int32_t skillId, int32_t skillLevel);
    pb::ProtoCompareBattleSkill ToProto() const;
    void Clear() override;

    int32_t SkillId = 0;
    int32_t SkillLv = 0;
    int32_t SkillAttrId = 0;
    int32_t DamagePercent = 0;
    int32_t Cd = 0;
    int32_t ReloadTime = 0;
    int32_t AmmoCnt = 0;
    int32_t BulletCnt = 0;
};

using CompareSkillList = ListRecycle<BattleDataCheckManager::CompareBattleSkill*>;

// Returns every skill of the list to its pool and empties the list.
void DespawnSkills(CompareSkillList& skills);
std::vector<pb::ProtoCompareBattleSkill> SkillsToProto(const CompareSkillList& skills);

}  // namespace game
