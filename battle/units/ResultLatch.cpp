/*
 * One flag lets a single end of battle through: Take returns true once and false from then on,
 * until Reset clears the flag for the next battle.
 */
#include "battle/units/ResultLatch.h"

#include "battle/units/ModeMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ResultLatch;

bool ResultLatch::Take() {
    HOTFIX_HOOK(Method::Take, bool, this);
    if (m_reported) {
        engine::Debug::LogWarningFormat("{0}: the battle has reported its result; this end is ignored", m_owner);
        return false;
    }
    m_reported = true;
    return true;
}

void ResultLatch::Reset() {
    HOTFIX_HOOK(Method::Reset, void, this);
    m_reported = false;
}

}  // namespace game
