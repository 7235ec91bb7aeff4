#pragma once

// A preview sub-ship: it stands beside the main ship at the place its sub-ship row gives
// (x to the mother's right, y ahead of her, turned by the row's angle) and spawns its
// cannons through the mother's registry.
//
// Pooled; registered in the preview's registry. The mother and the record are borrowed:
// both live as long as the preview's ships.

#include <cstdint>
#include <vector>

#include "preview/XAirShipBase.h"

namespace game::NerroBattle {

class SubShipData;
class XAirShipLogic;

class XSubAirShipLogic final : public XAirShipBase {
public:
    void Init(const SubShipData& data, XAirShipLogic* mother);
    void InitPosAndDir();
    void CannonHandler(const SubShipData& data, const std::vector<TowerData*>& towers);
    void Update(int32_t deltaTime) override;
    void Clear() override;

protected:
    XFighterLogicCenter* Registry() const override;

private:
    XAirShipLogic* m_MotherShip = nullptr;
    const SubShipData* m_SubShipInfo = nullptr;
};

}  // namespace game::NerroBattle
