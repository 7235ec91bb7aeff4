#pragma once

// The entity centre of a battle's view as the presenter drives it: one operation per
// view command. A serial the centre does not know makes an operation do nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/DamageInfo.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/ESkillType.h"
#include "battle/core/ESummonsType.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IEntityCtrlCenter {
public:
    virtual ~IEntityCtrlCenter() = default;

    virtual void CreateAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId, int32_t skinModeId,
                               engine::Vector2 pos, engine::Vector2 dir) = 0;
    virtual void AirShipSyncDir(uint32_t airShipSrl, engine::Vector2 dir) = 0;
    virtual void AirShipSyncPos(uint32_t airShipSrl, engine::Vector2 pos) = 0;
    virtual void AirShipDead(uint32_t airshipSrl) = 0;

    virtual void CreateTurret(EFactionType factionType, uint32_t turretSrl, int32_t turretId, int32_t modelID,
                              uint32_t airshipSrl, engine::Vector2 pos, engine::Vector2 dir) = 0;
    virtual void TurretSyncDir(uint32_t turretSrl, engine::Vector2 dir) = 0;
    virtual void TurretUseSkill(uint32_t turretSrl, int32_t skillId) = 0;

    virtual void CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                              int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) = 0;
    // A line-renderer laser, which takes no direction.
    virtual void CreatBullet_LineRender(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                                        int32_t skillLevel, engine::Vector2 pos, float scale) = 0;
    virtual void BulletSyncDir(uint32_t bulletSrl, engine::Vector2 dir) = 0;
    virtual void BulletSyncPos(uint32_t bulletSrl, engine::Vector2 nextPosition) = 0;
    // The two ends of a straight laser.
    virtual void BulletJiGuangSyncPos(uint32_t bulletSrl, engine::Vector2 startPos, engine::Vector2 endPos) = 0;
    // The corners of a reflecting laser.
    virtual void BulletJiGuangSyncPos(uint32_t bulletSrl, const std::vector<engine::Vector2>& points) = 0;
    virtual void BulletHitTarget(EFactionType factionType, uint32_t bulletSrl, uint32_t ownerSrl, uint32_t targetSrl,
                                 DamageInfo damageInfo) = 0;
    virtual void BulletDestroy(uint32_t bulletSrl) = 0;

    virtual void BuffAddEffect(uint32_t ownerSrl, uint32_t buffEffectSrl, int32_t assetID, bool isScale,
                               engine::Vector2 offsetPos) = 0;
    virtual void BuffRemoveEffect(uint32_t ownerSrl, uint32_t buffEffectSrl) = 0;

    virtual void CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                               engine::Vector2 pos) = 0;
    virtual void MonsterUseSkill(uint32_t monsterSrl, int32_t skillId) = 0;
    virtual void MonsterSyncPos(uint32_t monsterSrl, engine::Vector2 nextPosition) = 0;
    virtual void MonsterSyncDir(uint32_t monsterSrl, engine::Vector2 dir) = 0;
    virtual void MonsterDead(uint32_t monsterSrl) = 0;

    virtual void EntityUsedSkill(uint32_t ownerSrl, int32_t skillId, int32_t skillLevel) = 0;
    virtual void ModifyTowardType(uint32_t entitySrl, int32_t towardType) = 0;
    // Also refreshes the reload entry of the fight statistics.
    virtual void EntityAmmoRoload(uint32_t entitySrl, ESkillType skillType, int32_t reloadTime) = 0;
    virtual void EntityAttrChanged(EFactionType factionType, uint32_t srl, int32_t oldValue, int32_t newValue,
                                   EFighterAttrType attrType, EFighterAttrChangeCause changeCause) = 0;
    virtual void EntityPauseAnim(uint32_t srl, bool isPause) = 0;

    virtual void CreateSummons(uint32_t summonSrl, ESummonsType summonsType, int32_t configID, engine::Vector2 pos) = 0;
    // A timed effect.
    virtual void SummonsAddEffect(int32_t assetId, int32_t effectLifeTime, engine::Vector2 position) = 0;
    virtual void SummonsDestroy(uint32_t summonSrl) = 0;

    virtual void CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId,
                           int32_t hangarId, int32_t cdTimerSrl) = 0;
    virtual void CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) = 0;
    virtual void CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) = 0;
    virtual void CbaSyncScale(uint32_t cbaSrl, float scale) = 0;
    virtual void CbaDestroy(uint32_t cbaSrl) = 0;
    virtual void SpinePlayAnimation(uint32_t cbaSrl, const std::string& animationName, bool loop, int32_t trackIndex,
                                    float trackEndTime) = 0;
    virtual void SpineAddAnimation(uint32_t cbaSrl, const std::string& aniName, bool loop, int32_t trackIndex,
                                   float delay, float trackEndTime) = 0;

    // Where the last monster died, (0, 0) before any did: the chapter result places its
    // reward display there.
    virtual engine::Vector2 GetEndDieMonsterPos() const { return {0.0f, 0.0f}; }

    // Whether a turn command (`AirShipSyncDir`, `TurretSyncDir`, `BulletSyncDir`,
    // `MonsterSyncDir`, `CbaSyncDir`) may turn anything: false only while a centre that
    // counts its entities of a turning toward type has none, when each of those operations
    // finds its entity and leaves it as it is. The presenter asks it at every turn command,
    // so it is a field, read without a call.
    bool MayTurnEntities() const { return m_TurningEntities != 0; }

protected:
    // A centre that keeps the count sets it (from 0) and keeps it; -1: not counted.
    int32_t m_TurningEntities = -1;
};

}  // namespace game
