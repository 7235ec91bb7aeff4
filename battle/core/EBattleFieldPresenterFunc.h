#pragma once

#include <cstdint>

namespace game {

// The commands from the battle logic to its view; each id has one fixed argument list.
enum class EBattleFieldPresenterFunc : int32_t {
    None = 0,
    CreatAirShip = 1,
    AirShipSyncDir = 2,
    AirShipSyncPos = 3,
    AirShipDead = 4,
    CreateCannon = 5,
    CannonSyncDir = 6,
    CannonUseSkill = 7,
    CreateBullet = 8,
    BulletSyncTargetSrl = 9,
    BulletSyncDir = 10,
    BulletSyncPos = 11,
    BulletJiGuangSyncPos = 12,
    BulletJiGuangSyncPos_FanShe = 13,
    BulletHitTarget = 14,
    BulletDestroy = 15,
    BuffAddEffect = 16,
    BuffRemoveEffect = 17,
    CreateMonster = 18,
    MonsterUseSkill = 19,
    MonsterSyncPos = 20,
    MonsterSyncDir = 21,
    MonsterDead = 22,
    EntityUsedSkill = 23,
    ModifyTowardType = 24,
    EntityAmmoRoload = 25,
    CreateSummons = 26,
    CreateSummonsEffect = 27,
    SummonsDestroy = 28,
    EntityPauseAnim = 29,
    FighterAttrChange = 30,
    CreateCba = 31,
    CbaSyncPos = 32,
    CbaSyncDir = 33,
    CbaSyncScale = 34,
    CbaDestroy = 35,
    SpinePlayAnimation = 36,
    SpineAddAnimation = 37,
};

// The number of named ids, None included.
inline constexpr int EBattleFieldPresenterFuncCount = 38;

}  // namespace game
