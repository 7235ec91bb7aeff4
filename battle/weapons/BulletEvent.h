#pragma once

// One event of a bullet: the skill it casts ([0]) and, for the timed conditions, when
// ([1], ms). Pooled; the entry is the bullet record's, shared and never written.

#include "battle/weapons/BulletAttrData.h"
#include "core/boot/IClear.h"

namespace game {

class BulletEvent : public IClear {
public:
    BulletAttrData::EventCfg EventCfg;
    bool isExecuted = false;

    // [index] of the entry's parameters; 0 when the entry is shorter.
    int32_t Param(std::size_t index) const;

    void Clear() override;
};

}  // namespace game
