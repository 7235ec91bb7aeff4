#pragma once

// The preview's main ship: it stands at (1000, 1000) facing (0, 1), 20 units below the
// preview's target point, spawns its cannons into the preview's registry, drops the
// cannons of equipment taken off, and knows its sub-ships by serial.
//
// Pooled; registered in the preview's registry, which it borrows.

#include <cstdint>
#include <vector>

#include "preview/XAirShipBase.h"

namespace game::NerroBattle {

class MainShipData;

class XAirShipLogic final : public XAirShipBase {
public:
    void Init(const MainShipData& data, XFighterLogicCenter* registry);
    // The cannons of the listed towers that this ship carries.
    void CannonHandler(const MainShipData& data, const std::vector<TowerData*>& towers);
    // Its cannons of that equipment on the tower's turrets stop existing (they vanish at
    // the registry's next step).
    void UnSpawnCannon(const TowerData& tower);
    void SetSubShipSrls(std::vector<uint32_t> srls);
    void Update(int32_t deltaTime) override;
    void Clear() override;

    const std::vector<uint32_t>& SubShipList() const { return m_SubShipList; }
    XFighterLogicCenter* FighterLogicCenter() const { return m_FighterLogicCenter; }

protected:
    XFighterLogicCenter* Registry() const override { return m_FighterLogicCenter; }

private:
    std::vector<uint32_t> m_SubShipList;
    XFighterLogicCenter* m_FighterLogicCenter = nullptr;
};

}  // namespace game::NerroBattle
