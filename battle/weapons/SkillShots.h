#pragma once

// The ammunition rule of one cast, the same for the battle's skill runtime and the skill
// preview's: a template of their hooked ResetCD, which passes its own fields and steps.

#include <cstdint>

namespace game {

// A shot spent and the out-of-combat clock restarted; on the last shot the reload
// (reload()), otherwise the cooldown (not reloading, countDown = cd()); then the cast's
// time limit (limitTime = limit()).
template <class Reload, class Cooldown, class Limit>
void SpendShot(int32_t& ammoCount, int32_t& outOfCombatTime, bool& reloading, int32_t& countDown, int32_t& limitTime,
               Reload reload, Cooldown cd, Limit limit) {
    --ammoCount;
    outOfCombatTime = 0;
    if (ammoCount <= 0) {
        reload();
    } else {
        reloading = false;
        countDown = cd();
    }
    limitTime = limit();
}

}  // namespace game
