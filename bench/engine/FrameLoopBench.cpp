// The frame loop with 10,000 live behaviours whose Update does nothing: the cost
// the engine adds per behaviour and frame (target: under 1 ms a frame). The
// baseline walks as many plain objects through one virtual call each, the floor
// any update list can reach; "x_baseline" is the frame's cost in those walks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

struct EmptyUpdate : engine::Behaviour {
    void Update() override {}
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() {}
};

class PlainObjects {
public:
    PlainObjects() {
        for (int i = 0; i < kBehaviours; ++i) {
            m_Objects.push_back(std::make_unique<Plain>());
        }
    }
    void Walk() {
        for (auto& object : m_Objects) {
            object->Update();
            benchmark::ClobberMemory();
        }
    }
    double SecondsPerWalk(int walks) {
        const auto start = Clock::now();
        for (int i = 0; i < walks; ++i) {
            Walk();
        }
        return std::chrono::duration<double>(Clock::now() - start).count() / walks;
    }

private:
    std::vector<std::unique_ptr<Plain>> m_Objects;
};

void BM_BaselineVirtualCalls(benchmark::State& state) {
    PlainObjects objects;
    for (auto _ : state) {
        objects.Walk();
    }
}

void BM_FrameWith10kEmptyUpdates(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Debug::SetConsoleOutput(false);
    for (int i = 0; i < kBehaviours; ++i) {
        engine::GameObject::Create("Bench")->AddComponent<EmptyUpdate>();
    }
    engine::Engine::Frame(kFrame);  // runs the Starts
    const double baseline = PlainObjects().SecondsPerWalk(200);

    const auto start = Clock::now();
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
    }
    const double perFrame =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame * 1000.0;
    state.counters["x_baseline"] = perFrame / baseline;
    engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_BaselineVirtualCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
