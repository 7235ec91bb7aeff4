#pragma once

// One Defense ship as the battle will start it: twelve attributes, its planes, its
// turrets' skills at level 0 and its own super weapons' skills at their level.

#include <cstdint>

#include "battle/core/CompareBattleSkill.h"
#include "battle/core/EAttrType.h"
#include "core/util/Dictionary.h"

namespace game {

class BattleAttrDataBase;
class IBattleCheckUnits;
class ICompareShipData;
class FortInfo;
class SuperWeaponInfo;
struct AirShipInfo;

class BattleDataCheckManager::CompareShipAttr : public IClear {
public:
    // A plane serial met twice keeps its first record; the second is logged and dropped.
    void Init(const AirShipInfo& airShipInfo, IBattleCheckUnits& units);
    pb::ProtoCompareShipAttr ToProto() const;
    // Returns the planes, the skills, the ship data and its attributes to their pools.
    void Clear() override;

    int64_t ShipSrl = 0;
    // In the order the server reads them.
    Dictionary<EAttrType, float> Attrs;
    Dictionary<int64_t, ComparePlane*> Planes;
    int32_t PlaneCnt = 0;
    CompareSkillList EquipSkills;
    CompareSkillList SuperWeaponSkills;

private:
    void AddAttrs(const AirShipInfo& airShipInfo);
    void AddPlanes(const AirShipInfo& airShipInfo, IBattleCheckUnits& units);
    void AddFortSkills(const FortInfo& fort);
    void AddSuperWeaponSkills(const SuperWeaponInfo& superWeapon);

    ICompareShipData* m_AirShipData = nullptr;
    BattleAttrDataBase* m_ShipBattleAttrData = nullptr;
};

}  // namespace game
