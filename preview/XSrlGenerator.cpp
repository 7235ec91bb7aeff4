/*
 * Hands out serial numbers from a single counter, whichever Gen method is asked. Since the kinds
 * share it, a serial identifies one object among all kinds: a cannon, a bullet and an effect
 * requested in turn after a reset get 1, 2 and 3.
 */
#include "preview/XSrlGenerator.h"

#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {

using Method = methods::XSrlGenerator;

uint32_t XSrlGenerator::GenSummonsSrl() {
    HOTFIX_HOOK(Method::GenSummonsSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenBuffEffectSrl() {
    HOTFIX_HOOK(Method::GenBuffEffectSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenBulletSrl() {
    HOTFIX_HOOK(Method::GenBulletSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenEffectSrl() {
    HOTFIX_HOOK(Method::GenEffectSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenMonsterSrl() {
    HOTFIX_HOOK(Method::GenMonsterSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenCbaSrl() {
    HOTFIX_HOOK(Method::GenCbaSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenConnonSrl() {
    HOTFIX_HOOK(Method::GenConnonSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenSubAirShipSrl() {
    HOTFIX_HOOK(Method::GenSubAirShipSrl, uint32_t, this);
    return GetSrl();
}

uint32_t XSrlGenerator::GenAirShipSrl() {
    HOTFIX_HOOK(Method::GenAirShipSrl, uint32_t, this);
    return GetSrl();
}

// Numbers given out earlier come round again after this, so objects holding old serials must not
// be mixed with new ones.
void XSrlGenerator::ResetSrl() {
    HOTFIX_HOOK(Method::ResetSrl, void, this);
    m_Srl = 1;
}

// Returns the value before the increment, so the first serial is 1 and 0 would appear only after
// the 32-bit counter wraps.
uint32_t XSrlGenerator::GetSrl() {
    HOTFIX_HOOK(Method::GetSrl, uint32_t, this);
    return m_Srl++;
}

}  // namespace game::NerroBattle
