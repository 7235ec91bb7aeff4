#pragma once

// The two state machines of a monster, chosen by the iMonTowardBool of its spawn slot.
// Toward-type 1 (value 1) follows its path until an air ship comes into view, then heads
// straight for the nearest ship and stands to fire once a skill reaches a target.
// Toward-type 2 (any other value) keeps its path and fires on the move, and a
// self-destruct slot fires its boom skill once at the first enemy it overlaps. Both leave
// the battle, without a death, when they drift more than 0.5 map units outside the map.
// Pooled; the monster owns its machine, and the machine owns its states.

#include <string>

#include "battle/core/AIFSMMgrBase.h"

namespace game {

class MonsterTowardType1Fsm final : public AIFSMMgrBase {
public:
    static inline const std::string kInit = "Init";
    static inline const std::string kMove2Target = "Move2Target";
    static inline const std::string kAttack = "Attack";
    static inline const std::string kDestroy = "Destroy";

protected:
    void RegisterStates(IFighter* owner) override;
};

class MonsterTowardType2Fsm final : public AIFSMMgrBase {
public:
    static inline const std::string kInit = "Init";
    static inline const std::string kDestroy = "Destroy";

protected:
    void RegisterStates(IFighter* owner) override;
};

}  // namespace game
