// One frame's worth of short-lived objects: 10,000 instances of one class taken from
// and returned to the class pools, beside new and delete of the same class in the
// same run. The ratio of the two is printed at the end.

#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/FigureReport.h"
#include "core/pool/IServerClock.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kPerFrame = 10000;

// The size of a small battle record.
struct Shot : game::IClear {
    void Clear() override { payload.fill(0); }
    std::array<int, 12> payload{};
};

void BM_PooledSpawnAndReturn(benchmark::State& state) {
    engine::Engine::Reset();
    auto& pools = game::BrennoAsset::ObjectPoolManager::Instance();
    std::vector<Shot*> frame(kPerFrame);
    for (auto _ : state) {
        game::ServerClock::NextFrame();  // each iteration is a frame: its first return reads the clock
        for (Shot*& shot : frame) {
            shot = pools.SpawnClass<Shot>();
            shot->payload[0] = 1;
        }
        for (Shot* shot : frame) {
            pools.DespawnClass(shot);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPerFrame);
    pools.Clear();
    engine::Engine::Reset();
}
BENCHMARK(BM_PooledSpawnAndReturn)->Unit(benchmark::kMicrosecond);

void BM_Baseline_NewAndDelete(benchmark::State& state) {
    std::vector<Shot*> frame(kPerFrame);
    for (auto _ : state) {
        for (Shot*& shot : frame) {
            shot = new Shot();
            shot->payload[0] = 1;
            benchmark::DoNotOptimize(shot);
        }
        for (Shot* shot : frame) {
            delete shot;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPerFrame);
}
BENCHMARK(BM_Baseline_NewAndDelete)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetConsoleOutput(false);
    return bench::RunPaired(argc, argv, bench::RealTime, "us",
                            {{std::to_string(kPerFrame) + " instances spawned and returned", "BM_PooledSpawnAndReturn",
                              "BM_Baseline_NewAndDelete"}});
}
