#pragma once

#include <cstdint>

#include "battle/core/IFighter.h"

namespace game {

class SuperWeaponInfo;

// What the fighter registry reads of a super weapon beyond the fighter contract.
class ISuperWeaponFighter : public IFighter {
public:
    virtual int64_t PlayerId() const = 0;
    // The battle-data record it was spawned from.
    virtual const SuperWeaponInfo* GetSuperWeaponInfo() const = 0;
    // Its carrying ship is gone: it stops existing.
    virtual void SetExistFalse() = 0;
};

}  // namespace game
