#pragma once

// A mother ship: a player's ship placed on the formation grid (or at a reinforcement
// slot), knowing the serials of its sub-ships, choosing its combat tactics and running
// the ship AI. When it is cleared one draw of the battle's stream picks the mother ship
// of its side that inherits its planes.

#include <cstdint>
#include <vector>

#include "battle/core/IMotherShip.h"
#include "battle/units/AirShipBase.h"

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

    void SetSubShipSrls(const std::vector<uint32_t>& subShipSrlList) override;
    const std::vector<uint32_t>& SubShipList() const { return m_SubShipList; }
    void Clear() override;

private:
    // Places the ship on a side's grid, its show starting where it stands (or where the
    // grid put it, before the clamp); a slot the grid lacks is logged and leaves the ship
    // where it is.
    void PlaceOn(EFactionType side, int32_t posIndex, bool showFromClamped);

    std::vector<uint32_t> m_SubShipList;
};

}  // namespace game
