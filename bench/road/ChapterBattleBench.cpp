// The sample chapter battle on the logic alone, as the client plays it from the dev
// server's reply: logic steps per second of wall time, against the real-time rate of
// one 120 ms step (8.33 steps a second) as the yardstick. The same battle with its view
// and battle screens, against the battle on the logic alone.

#include <benchmark/benchmark.h>

#include "bench/road/SampleTablesBench.h"
#include "bench/support/FigureReport.h"
#include "platform/engine/Engine.h"
#include "tests/app/SampleChapterRun.h"

namespace {

// Ten minutes of battle time at most.
constexpr int kMaxFrames = 5000;
constexpr double kRealTimeStepsPerSecond = 1000.0 / 120.0;

// Plays the sample battle once per iteration, with the view and screens or on the logic
// alone; counts its logic steps as a rate.
void PlayChapterBattles(benchmark::State& state, bool view) {
    bench::road::SampleTablesBench sample("bench_road");
    if (!sample.Load(state)) return;
    if (view && !game::road::StartSampleContent()) {
        state.SkipWithError("the sample content did not open");
        return;
    }
    // The client starts its sound on the open content; without it every shot's sound
    // ends in the sound manager's error, which the view run would measure instead.
    if (view && !game::road::StartSampleSound()) {
        state.SkipWithError("the sample sound did not start");
        return;
    }
    const game::pb::S2CChallengeChapter reply = game::road::SampleReply();
    game::road::SampleChapterRun run;
    int64_t steps = 0;
    for (auto _ : state) {
        const game::road::ChapterOutcome outcome = run.Play(reply, kMaxFrames, false, view);
        if (outcome.results.size() != 1) {
            state.SkipWithError("the battle sent no result");
            break;
        }
        steps += outcome.steps;
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    engine::Engine::Reset();
}

void BM_ChapterBattleOnLogic(benchmark::State& state) { PlayChapterBattles(state, false); }

void BM_ChapterBattleWithView(benchmark::State& state) { PlayChapterBattles(state, true); }

// The figure a battle at the normal speed on the wall clock would give.
void BM_RealTimeRate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kRealTimeStepsPerSecond);
    state.counters["steps"] = kRealTimeStepsPerSecond;
}

BENCHMARK(BM_ChapterBattleOnLogic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChapterBattleWithView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RealTimeRate);

}  // namespace

// Steps a second of wall time; the ratios say how many times faster than real time the
// logic runs, and what share of the logic's rate is left with the view and screens.
int main(int argc, char** argv) {
    return bench::RunPaired(
        argc, argv, bench::Counter("steps"), "steps/s",
        {{"chapter battle on the logic alone", "BM_ChapterBattleOnLogic/real_time", "BM_RealTimeRate"},
         {"chapter battle with view and screens against the logic alone", "BM_ChapterBattleWithView/real_time",
          "BM_ChapterBattleOnLogic/real_time"}});
}
