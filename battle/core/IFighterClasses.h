#pragma once

// The fighter classes of the battle units, weapons and buffs, as the fighter registry
// uses them. Each Spawn operation takes a fighter of its class from the class pools and
// initialises it through that class (a given serial is set before the initialisation).
// An air ship or sub-ship whose design rows are missing is logged, goes back to its pool
// and is answered null; the registry then spawns nothing for it. Fighters whose own initialisation takes their serial
// (bullets, turrets, summons, super weapons) draw it from the generator of the current battle's registry. The registry
// gives fighters back to their pools itself.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class AirShipData;
class BuffComponent;
class BulletAttrData;
class CannonInitData;
class IAirShipFighter;
class ICannonFighter;
class IFighter;
class IMonsterFighter;
class ISuperWeaponFighter;
class PlaneData;
class SkillAttrData;
class SuperWeaponInfo;
struct AirShipInfo;

class IFighterClasses {
public:
    virtual ~IFighterClasses() = default;

    // A mother ship; the result also implements IMotherShip.
    virtual IAirShipFighter* SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType,
                                               bool isFriendAid) = 0;
    virtual IAirShipFighter* SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& subShipInfo, IAirShipFighter* motherShip,
                                                  EFactionType factionType) = 0;
    virtual IMonsterFighter* SpawnMonsterLogic(uint32_t srl, int32_t monsterAttrScaleID, int32_t monFormID,
                                               int32_t roundID, engine::Vector2 bornPos, engine::Vector2 monDir) = 0;
    virtual IFighter* SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) = 0;
    virtual IFighter* SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                                       float separateAngle, uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
                                       const std::vector<EFighterType>& damageTargetTypes, uint32_t bulletBlackSrl,
                                       int32_t delayTime, engine::Vector2 initPos, engine::Vector2 initDir) = 0;
    virtual ICannonFighter* SpawnCannonLogic(CannonInitData* initData, AirShipData* airShipData,
                                             EFactionType factionType, engine::Vector2 pos, engine::Vector2 dir) = 0;
    virtual IFighter* SpawnGravitySummonsLogic(int32_t gravitySummonsID, engine::Vector2 pos,
                                               EFactionType factionType) = 0;
    virtual ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo* data) = 0;

    // Whether any buff of the component carries the Stealth control flag.
    virtual bool HasStealthFlag(BuffComponent& buffCmp) const = 0;
};

}  // namespace game
