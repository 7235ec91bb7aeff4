#include "battle/core/SrlGenerator.h"

#include <string_view>

#include "core/log/Log.h"

namespace game {

namespace {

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
constexpr uint32_t kSummonsCap = 2147483647;

enum class CapLevel { Error, Plain };

// The next serial of one range, or 0 (and the range's message) once the counter
// stands at the cap.
uint32_t NextSrl(uint32_t& counter, uint32_t cap, std::string_view message, CapLevel level) {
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

SrlGenerator::SrlGenerator() { SrlGenerator::ResetSrl(); }

uint32_t SrlGenerator::GenAirShipSrl() {
    return NextSrl(m_AirShipSrl, kSubAirShipStart, "GenAirShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenSubAirShipSrl() {
    return NextSrl(m_SubAirShipSrl, kCannonStart, "GenSubAirShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenConnonSrl() {
    return NextSrl(m_CannonSrl, kHangarStart, "GenConnonSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenCbaSrl() {
    return NextSrl(m_CbaSrl, kMonsterStart, "GenFollowShipSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenMonsterSrl() {
    return NextSrl(m_MonsterSrl, kEffectStart, "GenMonsterSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenEffectSrl() {
    return NextSrl(m_EffectSrl, kBulletStart, "GenEffectSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenBulletSrl() {
    return NextSrl(m_BulletSrl, kBuffEffectStart, "GenBulletSrl Err 超上限了", CapLevel::Error);
}

uint32_t SrlGenerator::GenBuffEffectSrl() {
    return NextSrl(m_BuffEffectSrl, kSummonsStart, "GenBuffEffectSrl Err 超上限了", CapLevel::Plain);
}

uint32_t SrlGenerator::GenSummonsSrl() {
    return NextSrl(m_SummonsSrl, kSummonsCap, "GenSummonsSrl Err 超上限了", CapLevel::Plain);
}

void SrlGenerator::ResetSrl() {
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
