#pragma once

// The fighter classes of the battle units as the registry spawns them: real air ships,
// sub-ships, turrets, planes and super weapons from the class pools. A ship whose design
// rows are missing is logged and answered null, so the registry spawns nothing for it. The kinds not built yet answer
// null with an error. The battle's field factory hands this out as its fighter classes.

#include "battle/core/IFighterClasses.h"

namespace game {

class UnitFighterClasses : public IFighterClasses {
public:
    IAirShipFighter* SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType,
                                       bool isFriendAid) override;
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& subShipInfo, IAirShipFighter* motherShip,
                                          EFactionType factionType) override;
    IMonsterFighter* SpawnMonsterLogic(uint32_t srl, int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID,
                                       engine::Vector2 bornPos, engine::Vector2 monDir) override;
    IFighter* SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) override;
    IFighter* SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                               float separateAngle, uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
                               const std::vector<EFighterType>& damageTargetTypes, uint32_t bulletBlackSrl,
                               int32_t delayTime, engine::Vector2 initPos, engine::Vector2 initDir) override;
    ICannonFighter* SpawnCannonLogic(CannonInitData* initData, AirShipData* airShipData, EFactionType factionType,
                                     engine::Vector2 pos, engine::Vector2 dir) override;
    IFighter* SpawnGravitySummonsLogic(int32_t gravitySummonsID, engine::Vector2 pos,
                                       EFactionType factionType) override;
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo* data) override;
    bool HasStealthFlag(BuffComponent& buffCmp) const override;
};

}  // namespace game
