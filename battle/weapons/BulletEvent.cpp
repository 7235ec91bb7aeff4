/*
 * Reads event parameters with a default for absent ones, and lets go of the shared entry on
 * recycling.
 */
#include "battle/weapons/BulletEvent.h"

#include "battle/weapons/BulletMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BulletEvent;

int32_t BulletEvent::Param(std::size_t index) const {
    HOTFIX_HOOK(Method::Param, int32_t, const_cast<BulletEvent*>(this), static_cast<int32_t>(index));
    // The conditional yields a temporary optional, which this reference keeps alive until the
    // method returns.
    const auto& params = EventCfg ? EventCfg->EventParams() : std::nullopt;
    return params && index < params->size() ? (*params)[index] : 0;
}

void BulletEvent::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EventCfg.reset();
    isExecuted = false;
}

}  // namespace game
