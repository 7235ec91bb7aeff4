// Serial ranges: the first serial of each kind, the caps with their messages and log
// levels, independence of the ranges, and the reset.

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/core/SrlGenerator.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using SrlGeneratorTest = EngineTest;

// A generator whose counters a test can move next to their caps.
class MovableSrlGenerator final : public SrlGenerator {
public:
    using SrlGenerator::m_AirShipSrl;
    using SrlGenerator::m_BuffEffectSrl;
    using SrlGenerator::m_BulletSrl;
    using SrlGenerator::m_CannonSrl;
    using SrlGenerator::m_CbaSrl;
    using SrlGenerator::m_EffectSrl;
    using SrlGenerator::m_MonsterSrl;
    using SrlGenerator::m_SubAirShipSrl;
    using SrlGenerator::m_SummonsSrl;
};

// One row describes one serial range. The counter and the method are pointers to members, which
// lets a single loop drive them all on a generator of its own.
struct Range {
    const char* name;
    uint32_t MovableSrlGenerator::*counter;
    uint32_t (SrlGenerator::*gen)();
    // Both limits are included: first is what a fresh generator hands out, last is the final
    // serial before it refuses.
    uint32_t first;
    uint32_t last;
    const char* message;
    // The level matters because the buff effect and summons ranges report their cap as Log, so a
    // search among the errors would miss them.
    engine::LogType level;
};

// The ranges must not overlap, since a serial alone has to identify its kind; 3001 to 4000 belongs
// to no row here. The message is matched as logged and need not contain the method's name, as the
// plane row shows.
const Range kRanges[] = {
    {"air ship", &MovableSrlGenerator::m_AirShipSrl, &SrlGenerator::GenAirShipSrl, 1, 1000,
     "GenAirShipSrl Err 超上限了", engine::LogType::Error},
    {"sub-ship", &MovableSrlGenerator::m_SubAirShipSrl, &SrlGenerator::GenSubAirShipSrl, 1001, 2000,
     "GenSubAirShipSrl Err 超上限了", engine::LogType::Error},
    {"turret", &MovableSrlGenerator::m_CannonSrl, &SrlGenerator::GenConnonSrl, 2001, 3000, "GenConnonSrl Err 超上限了",
     engine::LogType::Error},
    {"plane", &MovableSrlGenerator::m_CbaSrl, &SrlGenerator::GenCbaSrl, 4001, 5000, "GenFollowShipSrl Err 超上限了",
     engine::LogType::Error},
    {"monster", &MovableSrlGenerator::m_MonsterSrl, &SrlGenerator::GenMonsterSrl, 5001, 10000000,
     "GenMonsterSrl Err 超上限了", engine::LogType::Error},
    {"effect", &MovableSrlGenerator::m_EffectSrl, &SrlGenerator::GenEffectSrl, 10000001, 20000000,
     "GenEffectSrl Err 超上限了", engine::LogType::Error},
    {"bullet", &MovableSrlGenerator::m_BulletSrl, &SrlGenerator::GenBulletSrl, 20000001, 30000000,
     "GenBulletSrl Err 超上限了", engine::LogType::Error},
    {"buff effect", &MovableSrlGenerator::m_BuffEffectSrl, &SrlGenerator::GenBuffEffectSrl, 30000001, 40000000,
     "GenBuffEffectSrl Err 超上限了", engine::LogType::Log},
    {"summons", &MovableSrlGenerator::m_SummonsSrl, &SrlGenerator::GenSummonsSrl, 40000001, 2147483647u,
     "GenSummonsSrl Err 超上限了", engine::LogType::Log},
};

TEST_F(SrlGeneratorTest, EachRangeStartsAboveItsBaseAndStopsAtItsCap) {
    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.name);
        // A new generator per row keeps one row's moved counter from affecting the next.
        MovableSrlGenerator generator;
        EXPECT_EQ((generator.*range.gen)(), range.first);
        EXPECT_EQ((generator.*range.gen)(), range.first + 1);

        // The counter holds the serial handed out last, so last - 1 leaves exactly one to give.
        // This avoids millions of calls for the large ranges.
        generator.*range.counter = range.last - 1;
        // Clearing the log here makes the count below cover the two refusals only.
        log->Reset();
        EXPECT_EQ((generator.*range.gen)(), range.last);
        // Past the cap the answer is 0, which no range contains. Asking twice shows that the
        // counter stays at its cap instead of running into the next range: air ships stop at 1000
        // and do not reach 1001.
        EXPECT_EQ((generator.*range.gen)(), 0u);
        EXPECT_EQ((generator.*range.gen)(), 0u);
        EXPECT_EQ(generator.*range.counter, range.last);
        EXPECT_EQ(log->Messages(range.level).size(), 2u);
        EXPECT_TRUE(AnyContains(log->Messages(range.level), range.message));

        // The reset must also work from an exhausted counter and bring back the first serial.
        generator.ResetSrl();
        EXPECT_EQ((generator.*range.gen)(), range.first);
    }
}

TEST_F(SrlGeneratorTest, ExhaustedAirShipsLeaveTheOtherRangesAlone) {
    SrlGenerator generator;
    // This range is small enough to use up through the public calls, so no counter needs to be
    // moved.
    for (int32_t i = 1; i <= 1000; ++i) {
        ASSERT_EQ(generator.GenAirShipSrl(), static_cast<uint32_t>(i));
    }
    EXPECT_EQ(generator.GenAirShipSrl(), 0u);
    EXPECT_TRUE(AnyContains(log->Errors(), "GenAirShipSrl Err 超上限了"));
    // 1001 directly follows the last air ship serial, so a counter that ran over would show up
    // here as a clash.
    EXPECT_EQ(generator.GenSubAirShipSrl(), 1001u);
    EXPECT_EQ(generator.GenConnonSrl(), 2001u);

    generator.ResetSrl();
    EXPECT_EQ(generator.GenAirShipSrl(), 1u);
    // 1001 was already given out above; seeing it again shows that the reset covers this range as
    // well as the exhausted one.
    EXPECT_EQ(generator.GenSubAirShipSrl(), 1001u);
}

}  // namespace
}  // namespace game::testing
