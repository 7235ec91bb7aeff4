/*
 * Lets code that knows only IFighterPresenter drive the view through a PresenterBridge. The object
 * holds a reference to the bridge and nothing else, so each override only forwards its arguments.
 */
#pragma once

// The fighter registry's view commands sent as presenter commands through a battle's
// bridge, each with its id and the id's argument types.

#include "battle/core/IFighterPresenter.h"

namespace game {

// A forward declaration is enough for a reference member; the source file includes the full type
// to call Run.
class PresenterBridge;

class BridgeFighterPresenter final : public IFighterPresenter {
public:
    // The bridge outlives this object.
    explicit BridgeFighterPresenter(PresenterBridge& bridge) : m_Bridge(bridge) {}

    void CreatAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId, int32_t skinModeId,
                      engine::Vector2 pos, engine::Vector2 dir) override;
    void AirShipDead(uint32_t airShipSrl) override;
    void CreateCannon(EFactionType factionType, uint32_t turretSrl, int32_t turretId, int32_t modelID,
                      uint32_t airshipSrl, engine::Vector2 pos, engine::Vector2 dir) override;
    void BulletDestroy(uint32_t bulletSrl) override;
    void CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId, engine::Vector2 pos,
                       engine::Vector2 dir) override;
    void MonsterDead(uint32_t monsterSrl) override;
    void SummonsDestroy(uint32_t summonSrl) override;
    // Takes the serial of an entity without saying which kind it is.
    void ModifyTowardType(uint32_t entitySrl, int32_t towardType) override;
    void CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId, int32_t hangarId,
                   int32_t cdTimerSrl) override;
    // Position, direction and scale are separate commands, so one can change without resending the
    // others.
    void CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) override;
    void CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) override;
    void CbaSyncScale(uint32_t cbaSrl, float scale) override;
    void CbaDestroy(uint32_t cbaSrl) override;

private:
    // Not owned. Being a reference, it cannot be null or pointed at another battle's bridge later.
    PresenterBridge& m_Bridge;
};

}  // namespace game
