#pragma once

// The view commands that the fighter registry sends when fighters are created or die, or
// when a kept battle parks and resumes, one operation per presenter function of the
// battle's bridge, with the bridge's arguments. The running battle supplies it; without a view there is none.

#include <cstdint>

#include "battle/core/EFactionType.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IFighterPresenter {
public:
    virtual ~IFighterPresenter() = default;

    virtual void CreatAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId, int32_t skinModeId,
                              engine::Vector2 pos, engine::Vector2 dir) = 0;
    virtual void AirShipDead(uint32_t airShipSrl) = 0;
    virtual void CreateCannon(EFactionType factionType, uint32_t turretSrl, int32_t turretId, int32_t modelID,
                              uint32_t airshipSrl, engine::Vector2 pos, engine::Vector2 dir) = 0;
    virtual void BulletDestroy(uint32_t bulletSrl) = 0;
    virtual void CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId, engine::Vector2 pos,
                               engine::Vector2 dir) = 0;
    virtual void MonsterDead(uint32_t monsterSrl) = 0;
    virtual void SummonsDestroy(uint32_t summonSrl) = 0;
    virtual void ModifyTowardType(uint32_t entitySrl, int32_t towardType) = 0;
    virtual void CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId,
                           int32_t hangarId, int32_t cdTimerSrl) = 0;
    virtual void CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) = 0;
    virtual void CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) = 0;
    virtual void CbaSyncScale(uint32_t cbaSrl, float scale) = 0;
    virtual void CbaDestroy(uint32_t cbaSrl) = 0;
};

}  // namespace game
