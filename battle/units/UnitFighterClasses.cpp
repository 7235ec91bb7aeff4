/*
 * Turns the registry's spawn requests into pooled fighters. Most methods follow one path: check
 * that the design rows or records exist, take an object from its class pool, initialise it and
 * hand it back as an interface pointer. The checks come before the pool is touched, so a refused
 * request answers null and leaves no half-built object taken from the pool. Whoever receives the
 * pointer gets an object that has already been through Init.
 */
#include "battle/units/UnitFighterClasses.h"

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/CannonInitData.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/CannonLogic.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/units/SubAirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/GravitySummonsLogic.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::UnitFighterClasses;

// ECtrlFlag Stealth.
constexpr int32_t kStealth = 1;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

IAirShipFighter* UnitFighterClasses::SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType,
                                                       bool isFriendAid) {
    HOTFIX_HOOK(Method::SpawnAirShipLogic, IAirShipFighter*, this, srl, &data, factionType, isFriendAid);
    // Tested before SpawnClass, since a ship taken from the pool and then refused would have to be
    // given back.
    if (!AirShipLogic::HasDesignRows(data)) {
        return nullptr;
    }
    auto* ship = Pools().SpawnClass<AirShipLogic>();
    // The serial goes in ahead of Init, so it is already the new one while Init runs; a pooled
    // object could otherwise still show an earlier one.
    ship->SetSrl(srl);
    ship->Init(data, factionType, isFriendAid);
    return ship;
}

IAirShipFighter* UnitFighterClasses::SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& subShipInfo,
                                                          IAirShipFighter* motherShip, EFactionType factionType) {
    HOTFIX_HOOK(Method::SpawnSubAirShipLogic, IAirShipFighter*, this, srl, &subShipInfo, motherShip, factionType);
    // Only a real AirShipLogic can be a mother ship. The cast gives null for a null pointer and
    // for another kind of fighter, and both cases end in the null answer below.
    auto* mother = dynamic_cast<AirShipLogic*>(motherShip);
    if (mother == nullptr || !SubAirShipLogic::HasDesignRows(subShipInfo, *mother)) {
        return nullptr;
    }
    auto* ship = Pools().SpawnClass<SubAirShipLogic>();
    ship->SetSrl(srl);
    // The sub-ship is given the cast pointer and not a serial, so the mother ship has to be
    // spawned and initialised first.
    ship->Init(subShipInfo, mother, factionType);
    return ship;
}

IMonsterFighter* UnitFighterClasses::SpawnMonsterLogic(uint32_t srl, int32_t monsterAttrScaleID, int32_t monFormID,
                                                       int32_t roundID, engine::Vector2 bornPos,
                                                       engine::Vector2 monDir) {
    HOTFIX_HOOK(methods::MonsterFighterClasses::SpawnMonsterLogic, IMonsterFighter*, this, srl, monsterAttrScaleID,
                monFormID, roundID, bornPos, monDir);
    if (!MonsterLogic::HasDesignRows(monsterAttrScaleID, monFormID, roundID)) {
        return nullptr;
    }
    auto* monster = Pools().SpawnClass<MonsterLogic>();
    // Unlike the ships, a monster takes its serial as an argument of Init, so there is no separate
    // SetSrl step to keep in order.
    monster->Init(srl, monsterAttrScaleID, monFormID, roundID, bornPos, monDir);
    return monster;
}

// A plane takes its data, also when the registry then refuses it (its Clear returns the data).
IFighter* UnitFighterClasses::SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) {
    HOTFIX_HOOK(methods::PlaneFighterClasses::SpawnPlaneLogic, IFighter*, this, srl, planeData, factionType);
    // The one thing checked here is that the data is there. From Init on the plane holds it, so
    // the caller must not release it or give it to a second plane.
    if (planeData == nullptr) {
        Log::err(fmt::format("plane {0} is spawned without its data: nothing is spawned", srl));
        return nullptr;
    }
    auto* plane = Pools().SpawnClass<PlaneLogic>();
    plane->Init(srl, planeData, factionType);
    return plane;
}

IFighter* UnitFighterClasses::SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata,
                                               SkillAttrData* skillAttrData, float separateAngle, uint32_t ownerSrl,
                                               IFighter* caster, uint32_t targetSrl,
                                               const std::vector<EFighterType>& damageTargetTypes,
                                               uint32_t bulletBlackSrl, int32_t delayTime, engine::Vector2 initPos,
                                               engine::Vector2 initDir) {
    HOTFIX_HOOK(Method::SpawnBulletLogic, IFighter*, this, index, bulletAttrdata, skillAttrData, separateAngle,
                ownerSrl, caster, targetSrl, damageTargetTypes, bulletBlackSrl, delayTime, initPos, initDir);
    // Both records are passed to Init by reference, so each must exist before it is dereferenced.
    if (bulletAttrdata == nullptr || skillAttrData == nullptr) {
        Log::err("a bullet was asked for without its skill or bullet record");
        return nullptr;
    }
    auto* bullet = Pools().SpawnClass<BulletLogic>();
    // The order differs from this method's own parameters: separateAngle moves behind the target
    // types, and bulletBlackSrl and delayTime come last. Several neighbours are plain numbers that
    // convert silently, so a swap would still compile.
    bullet->Init(index, *bulletAttrdata, *skillAttrData, ownerSrl, caster, targetSrl, damageTargetTypes, separateAngle,
                 initPos, initDir, bulletBlackSrl, delayTime);
    return bullet;
}

ICannonFighter* UnitFighterClasses::SpawnCannonLogic(CannonInitData* initData, AirShipData* airShipData,
                                                     EFactionType factionType, engine::Vector2 pos,
                                                     engine::Vector2 dir) {
    HOTFIX_HOOK(Method::SpawnCannonLogic, ICannonFighter*, this, initData, airShipData, factionType, pos, dir);
    auto* cannon = Pools().SpawnClass<CannonLogic>();
    // initData is dereferenced here and must not be null; airShipData is handed on as a pointer.
    // There is no row check and no null answer on this path.
    cannon->Init(*initData, airShipData, factionType, pos, dir);
    return cannon;
}

IFighter* UnitFighterClasses::SpawnGravitySummonsLogic(int32_t gravitySummonsID, engine::Vector2 pos,
                                                       EFactionType factionType) {
    HOTFIX_HOOK(Method::SpawnGravitySummonsLogic, IFighter*, this, gravitySummonsID, pos, factionType);
    // Get answers something that tests false when the row is missing; the id itself is passed on,
    // not the row.
    if (!CSV::CSVGravitySummons::Get(gravitySummonsID)) {
        Log::err(fmt::format("CSVGravitySummons has no row {0}: no gravity well", gravitySummonsID));
        return nullptr;
    }
    auto* well = Pools().SpawnClass<GravitySummonsLogic>();
    well->Init(gravitySummonsID, pos, factionType);
    return well;
}

ISuperWeaponFighter* UnitFighterClasses::SpawnSuperWeaponLogic(SuperWeaponInfo* data) {
    HOTFIX_HOOK(Method::SpawnSuperWeaponLogic, ISuperWeaponFighter*, this, data);
    auto* superWeapon = Pools().SpawnClass<SuperWeaponLogic>();
    // As with the turret, the caller must supply data: it is dereferenced without a null answer.
    superWeapon->Init(*data);
    return superWeapon;
}

bool UnitFighterClasses::HasStealthFlag(BuffComponent& buffCmp) const {
    // The hook takes a non-const object, so constness is cast away for it alone; the method itself
    // changes nothing in this object.
    HOTFIX_HOOK(Method::HasStealthFlag, bool, const_cast<UnitFighterClasses*>(this), &buffCmp);
    return buffCmp.HasCtrlFlag(kStealth);
}

}  // namespace game
