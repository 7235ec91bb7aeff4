/*
 * Drives the engine's static clocks with frames of chosen length and compares the scaled and
 * unscaled readings, then checks that refused settings leave the earlier values in place and log
 * one error each.
 */
#include "EngineFixture.h"
#include "platform/engine/Time.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, ClocksAdvanceOnlyThroughFrames) {
    EXPECT_EQ(Time::frameCount(), 0);
    Frame(0.1f);
    Time::SetTimeScale(0.5f);
    Frame(0.1f);
    Frame(1.0f);  // a long frame counts as maximumDeltaTime on the scaled clock
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    // The 1.0 frame is first cut to 1/3, then halved by the time scale, giving 1/6.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.2f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f + 0.05f + 0.5f / 3.0f);
}

TEST_F(TimeTest, OutOfRangeSettingsAreRefused) {
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    Time::SetMaximumDeltaTime(-2.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(CountLogs(LogType::Error), 3);
}

}  // namespace
