#include "battle/core/BridgeFighterPresenter.h"

#include "battle/core/PresenterBridge.h"

namespace game {

using F = EBattleFieldPresenterFunc;

void BridgeFighterPresenter::CreatAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId,
                                          int32_t skinModeId, engine::Vector2 pos, engine::Vector2 dir) {
    m_Bridge.Run(F::CreatAirShip, factionType, airShipSrl, airShipId, skinModeId, pos, dir);
}

void BridgeFighterPresenter::AirShipDead(uint32_t airShipSrl) { m_Bridge.Run(F::AirShipDead, airShipSrl); }

void BridgeFighterPresenter::CreateCannon(EFactionType factionType, uint32_t turretSrl, int32_t turretId,
                                          int32_t modelID, uint32_t airshipSrl, engine::Vector2 pos,
                                          engine::Vector2 dir) {
    m_Bridge.Run(F::CreateCannon, factionType, turretSrl, turretId, modelID, airshipSrl, pos, dir);
}

void BridgeFighterPresenter::BulletDestroy(uint32_t bulletSrl) { m_Bridge.Run(F::BulletDestroy, bulletSrl); }

void BridgeFighterPresenter::CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                                           engine::Vector2 pos, engine::Vector2 dir) {
    m_Bridge.Run(F::CreateMonster, factionType, monsterSrl, monsterId, pos, dir);
}

void BridgeFighterPresenter::MonsterDead(uint32_t monsterSrl) { m_Bridge.Run(F::MonsterDead, monsterSrl); }

void BridgeFighterPresenter::SummonsDestroy(uint32_t summonSrl) { m_Bridge.Run(F::SummonsDestroy, summonSrl); }

void BridgeFighterPresenter::CbaDestroy(uint32_t cbaSrl) { m_Bridge.Run(F::CbaDestroy, cbaSrl); }

}  // namespace game
