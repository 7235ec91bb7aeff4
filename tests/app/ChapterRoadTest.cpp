// The sample chapter battle in this process, on the client's own wiring: the player wins
// it by the level's rules, it is reported once, and plays the same way from the same reply;
// a reply for a level without its design row starts nothing and reports nothing.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>

#include "app/FrameDriver.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/units/ResultServers.h"
#include "network/LogicServerStub.h"
#include "tests/app/SampleChapterRun.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

// Ten minutes of battle time at most: the sample level takes about one.
constexpr int kMaxFrames = 5000;

class ChapterRoad : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        const std::vector<std::string> failed = road::LoadSampleTables(state);
        ASSERT_TRUE(failed.empty()) << failed.front();
    }
    void TearDown() override {
        LogicServerStub::InstallBattleHandlers(nullptr);
        AirShipBattleMgr::InstallBattleFieldFactory(nullptr);
        AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
        EngineTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    bool Logged(const std::string& part) const {
        return std::ranges::any_of(log->Lines(), [&](const auto& line) { return line.message.find(part) != std::string::npos; });
    }

    lua::State state;
    road::SampleChapterRun run;

private:
    const std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("chapter_road_test_" + std::to_string(::getpid()));
};

TEST_F(ChapterRoad, TheSampleChapterIsWonByItsRulesAndReportedOnce) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(), kMaxFrames, false);
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.results.size(), 1u) << "after " << outcome.steps << " steps";
    const pb::C2SNotifyBattleResult& result = outcome.results.front();
    EXPECT_EQ(result.chapterId(), road::kSampleChapter);
    EXPECT_TRUE(result.result());
    EXPECT_EQ(result.stickTime(), outcome.battleMs);
    EXPECT_EQ(outcome.battleMs, outcome.steps * 120);
    // The frame driver runs every frame of the battle on virtual time but the one that
    // sent the result, which paused it.
    EXPECT_EQ(outcome.framesOnVirtualTime, outcome.battleFrames - 1);
    EXPECT_FALSE(app::BattleStepsOnVirtualTime());
    EXPECT_TRUE(Logged(std::string("battle result: chapter 101 ") + (result.result() ? "victory" : "defeat") +
                       " after " + std::to_string(outcome.steps) + " steps, " + std::to_string(outcome.battleMs) +
                       " ms of battle time"));
}

TEST_F(ChapterRoad, TheSameReplyPlaysTheSameBattleStepForStep) {
    const road::ChapterOutcome first = run.Play(road::SampleReply(), kMaxFrames, true);
    const road::ChapterOutcome second = run.Play(road::SampleReply(), kMaxFrames, true);
    ASSERT_TRUE(first.started);
    ASSERT_FALSE(first.digests.empty());
    EXPECT_EQ(battletest::FirstDifference(first.digests, second.digests), std::nullopt);
    EXPECT_EQ(first.steps, second.steps);
    ASSERT_EQ(first.results.size(), 1u);
    ASSERT_EQ(second.results.size(), 1u);
    EXPECT_EQ(protocol::Encode(first.results.front()), protocol::Encode(second.results.front()));
}

TEST_F(ChapterRoad, AReplyForALevelWithoutItsRowIsRefusedAndReportsNothing) {
    const road::ChapterOutcome outcome = run.Play(road::SampleReply(999), 200, false);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.steps, 0);
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_TRUE(Logged("chapter 999: no level row, the battle does not start"));
}

}  // namespace
}  // namespace game
