/*
 * Turns each fighter view call into one PresenterBridge::Run call, pairing the command id of the
 * same name with the unchanged arguments. Nothing is checked, stored or returned here, so the
 * objects a serial refers to are not tracked. The argument order and types form a contract with
 * whatever handles the command, so a change to a signature must be matched there.
 */
#include "battle/core/BridgeFighterPresenter.h"

#include "battle/core/PresenterBridge.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using F = EBattleFieldPresenterFunc;

// airShipId and skinModeId are both int32_t, as pos and dir are both vectors; swapping either pair
// would still compile.
void BridgeFighterPresenter::CreatAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId,
                                          int32_t skinModeId, engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CreatAirShip, void, this, factionType, airShipSrl, airShipId,
                skinModeId, pos, dir);
    m_Bridge.Run(F::CreatAirShip, factionType, airShipSrl, airShipId, skinModeId, pos, dir);
}

// The serial alone identifies the ship; its faction and id are not sent again.
void BridgeFighterPresenter::AirShipDead(uint32_t airShipSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::AirShipDead, void, this, airShipSrl);
    m_Bridge.Run(F::AirShipDead, airShipSrl);
}

// Carries two serials of the same type: the turret's own comes second, the ship's after modelID.
void BridgeFighterPresenter::CreateCannon(EFactionType factionType, uint32_t turretSrl, int32_t turretId,
                                          int32_t modelID, uint32_t airshipSrl, engine::Vector2 pos,
                                          engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CreateCannon, void, this, factionType, turretSrl, turretId, modelID,
                airshipSrl, pos, dir);
    m_Bridge.Run(F::CreateCannon, factionType, turretSrl, turretId, modelID, airshipSrl, pos, dir);
}

void BridgeFighterPresenter::BulletDestroy(uint32_t bulletSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::BulletDestroy, void, this, bulletSrl);
    m_Bridge.Run(F::BulletDestroy, bulletSrl);
}

// Unlike the ship and cannon commands, this one sends no skin or model id.
void BridgeFighterPresenter::CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                                           engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CreateMonster, void, this, factionType, monsterSrl, monsterId, pos,
                dir);
    m_Bridge.Run(F::CreateMonster, factionType, monsterSrl, monsterId, pos, dir);
}

void BridgeFighterPresenter::MonsterDead(uint32_t monsterSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::MonsterDead, void, this, monsterSrl);
    m_Bridge.Run(F::MonsterDead, monsterSrl);
}

void BridgeFighterPresenter::SummonsDestroy(uint32_t summonSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::SummonsDestroy, void, this, summonSrl);
    m_Bridge.Run(F::SummonsDestroy, summonSrl);
}

// The value travels as a plain int32_t, without a range check.
void BridgeFighterPresenter::ModifyTowardType(uint32_t entitySrl, int32_t towardType) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::ModifyTowardType, void, this, entitySrl, towardType);
    m_Bridge.Run(F::ModifyTowardType, entitySrl, towardType);
}

// Sends no position, direction or scale; those have their own commands, the CbaSync methods below.
// The last three arguments are all int32_t, and cdTimerSrl is signed although the other serials
// are unsigned.
void BridgeFighterPresenter::CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId,
                                       int32_t hangarId, int32_t cdTimerSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CreateCba, void, this, factionType, cbaSrl, ownerSrl, cbaId, hangarId,
                cdTimerSrl);
    m_Bridge.Run(F::CreateCba, factionType, cbaSrl, ownerSrl, cbaId, hangarId, cdTimerSrl);
}

void BridgeFighterPresenter::CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CbaSyncPos, void, this, cbaSrl, nextPosition);
    m_Bridge.Run(F::CbaSyncPos, cbaSrl, nextPosition);
}

// The vector is forwarded as given, without being normalised.
void BridgeFighterPresenter::CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CbaSyncDir, void, this, cbaSrl, dir);
    m_Bridge.Run(F::CbaSyncDir, cbaSrl, dir);
}

// Sent as given, so zero or negative scales are not filtered out.
void BridgeFighterPresenter::CbaSyncScale(uint32_t cbaSrl, float scale) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CbaSyncScale, void, this, cbaSrl, scale);
    m_Bridge.Run(F::CbaSyncScale, cbaSrl, scale);
}

// Sends a command only; no record of the serial exists here to be cleaned up.
void BridgeFighterPresenter::CbaDestroy(uint32_t cbaSrl) {
    HOTFIX_HOOK(methods::BridgeFighterPresenter::CbaDestroy, void, this, cbaSrl);
    m_Bridge.Run(F::CbaDestroy, cbaSrl);
}

}  // namespace game
