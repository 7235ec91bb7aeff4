/*
 * Hands out entity serials from ten counters that share one number line, each with its own stretch
 * of it. The Gen methods differ only in the counter, cap, message and log level they pass to
 * NextSrl, which does the counting. ResetSrl puts the counters at their starts and also serves as
 * the constructor's initialisation.
 */
#include "battle/core/SrlGenerator.h"

#include <string_view>

#include "core/log/Log.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// Each start is also the last serial of the stretch before it, so moving one changes two ranges:
// with kCannonStart at 2000, serial 2000 is the last sub air ship and 2001 the first turret.
constexpr uint32_t kAirShipStart = 0;
constexpr uint32_t kSubAirShipStart = 1000;
constexpr uint32_t kCannonStart = 2000;
constexpr uint32_t kHangarStart = 3000;
constexpr uint32_t kCbaStart = 4000;
constexpr uint32_t kMonsterStart = 5000;
constexpr uint32_t kEffectStart = 10000000;
constexpr uint32_t kBulletStart = 20000000;
constexpr uint32_t kBuffEffectStart = 30000000;
constexpr uint32_t kSummonsStart = 40000000;
// The largest signed 32-bit value, so the unsigned counter stops long before it could wrap.
constexpr uint32_t kSummonsCap = 2147483647;

enum class CapLevel { Error, Plain };

// The next serial of one range, or 0 (and the range's message) once the counter
// stands at the cap.
uint32_t NextSrl(uint32_t& counter, uint32_t cap, std::string_view message, CapLevel level) {
    // The test comes before the increment, so the cap itself is still handed out: from 999 with
    // cap 1000 the answer is 1000, and the next call gives 0. The counter then stays put, and
    // further calls log and return 0 until a reset.
    if (counter >= cap) {
        if (level == CapLevel::Error) {
            Log::err(message);
        } else {
            Log::d(message);
        }
        return 0;
    }
    return ++counter;
}

}  // namespace

// The counters have no initialisers of their own, so this call gives them their first values. An
// override in a derived class is not reached from here.
SrlGenerator::SrlGenerator() { SrlGenerator::ResetSrl(); }

uint32_t SrlGenerator::GenAirShipSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenAirShipSrl, uint32_t, this);
    return NextSrl(m_AirShipSrl, kSubAirShipStart, "GenAirShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenSubAirShipSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenSubAirShipSrl, uint32_t, this);
    return NextSrl(m_SubAirShipSrl, kCannonStart, "GenSubAirShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenConnonSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenConnonSrl, uint32_t, this);
    // The cap is the hangar start, so 3001 to 4000 are handed out by no method here.
    return NextSrl(m_CannonSrl, kHangarStart, "GenConnonSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenCbaSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenCbaSrl, uint32_t, this);
    return NextSrl(m_CbaSrl, kMonsterStart, "GenFollowShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenMonsterSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenMonsterSrl, uint32_t, this);
    return NextSrl(m_MonsterSrl, kEffectStart, "GenMonsterSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenEffectSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenEffectSrl, uint32_t, this);
    return NextSrl(m_EffectSrl, kBulletStart, "GenEffectSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenBulletSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenBulletSrl, uint32_t, this);
    return NextSrl(m_BulletSrl, kBuffEffectStart, "GenBulletSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenBuffEffectSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenBuffEffectSrl, uint32_t, this);
    return NextSrl(m_BuffEffectSrl, kSummonsStart, "GenBuffEffectSrl Err 超上限了", CapLevel::Plain);
}

uint32_t SrlGenerator::GenSummonsSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::GenSummonsSrl, uint32_t, this);
    return NextSrl(m_SummonsSrl, kSummonsCap, "GenSummonsSrl Err 超上限了", CapLevel::Plain);
}

void SrlGenerator::ResetSrl() {
    HOTFIX_HOOK(methods::SrlGenerator::ResetSrl, void, this);
    // After a reset the same numbers come round again, so a serial kept from before it can equal a
    // new entity's.
    m_AirShipSrl = kAirShipStart;
    m_SubAirShipSrl = kSubAirShipStart;
    m_CannonSrl = kCannonStart;
    m_HangarSrl = kHangarStart;
    m_CbaSrl = kCbaStart;
    m_MonsterSrl = kMonsterStart;
    m_EffectSrl = kEffectStart;
    m_BulletSrl = kBulletStart;
    m_BuffEffectSrl = kBuffEffectStart;
    m_SummonsSrl = kSummonsStart;
}

}  // namespace game
