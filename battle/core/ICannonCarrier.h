#pragma once

// A ship as the set-up of its turrets and cards reaches it. The ship classes implement it
// beside their fighter contract.

#include <cstdint>
#include <vector>

#include "core/pool/ListRecycle.h"

namespace game {

class CannonInitData;
class ICarriedCannon;
class ISkillRuntime;

class ICannonCarrier {
public:
    virtual ~ICannonCarrier() = default;
    // The skin row's id; 0 for none.
    virtual int32_t SkinConfigID() const = 0;
    // The ship's turrets in the order they were spawned.
    virtual const std::vector<ICarriedCannon*>& CannonLogicList() const = 0;
    // Spawns a turret on the ship and registers it.
    virtual void SpawnCannon(const CannonInitData& cannonInitData) = 0;
    // The first turret whose config id is cannonID, or null.
    virtual ICarriedCannon* GetCannonByID(int32_t cannonID) const = 0;
    // Appends, turret by turret (only those of cannonID, every one when it is 0 or less) and
    // id by id, the turrets' skills whose ids are listed; ids a turret lacks are skipped.
    virtual void GetCannonSkillsByCannonID(int32_t cannonID, const std::vector<int32_t>& skillIDs,
                                           ListRecycle<ISkillRuntime*>& result) const = 0;
};

}  // namespace game
