// The frame loop with 10,000 live behaviours whose Update does nothing: the cost
// the engine adds per behaviour and frame (target: under 1 ms a frame). The
// yardstick walks as many plain objects through one virtual call each, to a
// target the compiler cannot see through: the floor any update list can reach.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/engine/OpaqueUpdate.h"
#include "bench/support/FigureReport.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

struct EmptyUpdate : engine::Behaviour {
    void Update() override {}
};

void BM_VirtualCallsTo10kObjects(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::OpaqueUpdate>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(bench::MakeOpaqueUpdate());
    for (auto _ : state) {
        for (auto& object : objects) {
            bench::OpaqueUpdate* target = object.get();
            benchmark::DoNotOptimize(target);
            target->Update();
        }
        benchmark::ClobberMemory();
    }
}

void BM_FrameWith10kEmptyUpdates(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Debug::SetConsoleOutput(false);
    for (int i = 0; i < kBehaviours; ++i) {
        engine::GameObject::Create("Bench")->AddComponent<EmptyUpdate>();
    }
    engine::Engine::Frame(kFrame);  // runs the Starts
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}

BENCHMARK(BM_VirtualCallsTo10kObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPaired(
        argc, argv, bench::RealTime, "us",
        {{"frame of 10,000 empty updates", "BM_FrameWith10kEmptyUpdates", "BM_VirtualCallsTo10kObjects"}});
}
