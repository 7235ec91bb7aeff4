#pragma once

// A mother ship: a player's ship placed on the formation grid (or at a reinforcement
// slot), carrying its planes in the hangars of its plane manager, knowing the serials of
// its sub-ships, choosing its combat tactics and running the ship AI. When it is cleared
// one draw of the battle's stream picks the mother ship of its side that inherits its
// planes.

#include <cstdint>
#include <vector>

#include "battle/core/IMotherShip.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/PlaneManager.h"
#include "battle/weapons/PooledList.h"
#include "core/util/HashSet.h"

namespace game {

struct AirShipInfo;

class AirShipLogic final : public AirShipBase, public IMotherShip {
public:
    // Whether the design rows the ship is built from exist; a missing one is logged.
    static bool HasDesignRows(const AirShipInfo& info);

    // The serial is set before. isFriendAid places the ship at a reinforcement slot.
    void Init(const AirShipInfo& info, EFactionType factionType, bool isFriendAid);
    void InitPosAndDir(const AirShipInfo& info);
    void InitAidPosByIndex(const AirShipInfo& info);
    // The position and facing of a formation slot on one side's grid; std::invalid_argument
    // for a side other than Attacker and Defense.
    void CalPosAndDir(EFactionType factionType, int32_t posIndex, engine::Vector2& pos, engine::Vector2& dir) const;
    void InitTacticsInfo(const AirShipInfo& info);
    // The AI manager, built with its states and stopped until StartAI.
    void InitAI();
    // Runs the AI from its separation after the entrance.
    void StartAI() override;
    // The sub-ships the registry still knows get the target (and, with the flag, as their
    // preferred one); 0 takes their target away.
    void SetSubShipsTargetSrl(uint32_t targetSrl, bool useTacticsAttackTargetSrl);
    // Every living sub-ship is within its gathering distance (squared, plus 1).
    bool CheckBuildupReady() const;
    // A super weapon it launched; a serial registered twice is logged.
    void RegisterSuperWeapon(uint32_t superWeaponSrl) override;

    // Null before Init and after Clear.
    PlaneManager* PlaneMgr() const { return m_PlaneMgr.get(); }

    void SetSubShipSrls(const std::vector<uint32_t>& subShipSrlList) override;
    const std::vector<uint32_t>& SubShipList() const { return m_SubShipList; }
    void Clear() override;

protected:
    // The plane manager's launch.
    void OnUpdate(int32_t deltaTime) override;
    // The plane manager follows the ship.
    void OnPosAndDirChanged(engine::Vector2 pos, engine::Vector2 dir) override;

private:
    // Places the ship on a side's grid, its show starting where it stands (or where the
    // grid put it, before the clamp); a slot the grid lacks is logged and leaves the ship
    // where it is.
    void PlaceOn(EFactionType side, int32_t posIndex, bool showFromClamped);

    std::vector<uint32_t> m_SubShipList;
    HashSet<uint32_t> m_SuperWeaponSet;
    Pooled<PlaneManager> m_PlaneMgr;
};

}  // namespace game
