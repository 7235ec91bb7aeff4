#pragma once

// A sub-ship: a smaller ship of one mother ship, placed relative to it, taking its hp and
// shield as a share of the mother ship's, and ending when its mother ship is gone (or its
// pooled object now carries another ship).

#include <cstdint>

#include "battle/units/AirShipBase.h"

namespace game {

class AirShipLogic;
struct AirShipInfo;

class SubAirShipLogic final : public AirShipBase {
public:
    // Whether the design rows the sub-ship is built from exist: its own ship row, its slot
    // in the mother ship's row and its sub-ship row; a missing one is logged.
    static bool HasDesignRows(const AirShipInfo& subShipInfo, const AirShipLogic& motherShip);

    // The serial is set before.
    void Init(const AirShipInfo& subShipInfo, AirShipLogic* motherShip, EFactionType factionType);
    void InitPosAndDir();
    AirShipLogic* MotherShip() const { return m_MotherShip; }
    uint32_t MotherShipSrl() const { return m_MotherShipSrl; }
    // The mother ship lives and still is the ship this one was built under.
    bool CheckMotherShipExist() const;
    void Clear() override;

protected:
    void OnUpdate(int32_t deltaTime) override;

private:
    AirShipLogic* m_MotherShip = nullptr;
    uint32_t m_MotherShipSrl = 0;
};

}  // namespace game
