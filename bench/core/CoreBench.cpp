// Hot paths of the core kernel beside plain-library baselines measured in the same run:
// an event post against a loop over std::function handlers, the ordered dictionary's
// lookup against std::unordered_map, and a singleton access.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/FigureReport.h"
#include "core/events/GameEventCenter.h"
#include "core/util/Dictionary.h"

namespace {

// Receiver for both sides of the event pair: each handler does one addition, so the two times
// differ mainly in how the call is dispatched.
struct Counter {
    int total = 0;
    void OnInt(int value) { total += value; }
};

constexpr int kHandlers = 8;

void BM_PostToEightHandlers(benchmark::State& state) {
    std::vector<Counter> counters(kHandlers);
    auto& center = game::GameEventCenter::Instance();
    center.Clear();
    // The delegates take the address of each element, so the vector has its full size before this
    // loop and must not grow afterwards.
    for (Counter& counter : counters) {
        center.RegisterEvent(game::GameEventID::RoundStart, ENGINE_DELEGATE(&counter, &Counter::OnInt));
    }
    for (auto _ : state) {
        center.Post(game::GameEventID::RoundStart, 1);
    }
    benchmark::DoNotOptimize(counters[0].total);
    // The center outlives this function but the counters do not, so the handlers have to go before
    // the return.
    center.Clear();
}
BENCHMARK(BM_PostToEightHandlers);

void BM_PostToEightHandlers_Baseline(benchmark::State& state) {
    std::vector<Counter> counters(kHandlers);
    std::vector<std::function<void(int)>> handlers;
    for (Counter& counter : counters) {
        // Captures by reference, so the calls add to the vector's own counters, as the delegates
        // do.
        handlers.emplace_back([&counter](int value) { counter.OnInt(value); });
    }
    for (auto _ : state) {
        for (const auto& handler : handlers) {
            handler(1);
        }
    }
    benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(BM_PostToEightHandlers_Baseline);

constexpr int kKeys = 1000;

void BM_DictionaryFind(benchmark::State& state) {
    game::Dictionary<int, int> dictionary;
    for (int i = 0; i < kKeys; ++i) {
        dictionary.Add(i * 7, i);
    }
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Find(key));
        // Steps through the stored keys in insertion order and wraps at 7000: 0, 7, ... 6993, then
        // 0 again. Every lookup is therefore a hit.
        key = (key + 7) % (kKeys * 7);
    }
}
BENCHMARK(BM_DictionaryFind);

// Same keys, values and probing order as the dictionary's run; change both together or the ratio
// loses its meaning.
void BM_DictionaryFind_Baseline(benchmark::State& state) {
    std::unordered_map<int, int> map;
    for (int i = 0; i < kKeys; ++i) {
        map.emplace(i * 7, i);
    }
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(key));
        key = (key + 7) % (kKeys * 7);
    }
}
BENCHMARK(BM_DictionaryFind_Baseline);

void BM_SingletonAccess(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(&game::GameEventCenter::Instance());
    }
}
BENCHMARK(BM_SingletonAccess);

}  // namespace

// Pairs refer to benchmarks by their registered function names, so a rename must be repeated here.
// The singleton access has no baseline and stays out of the pairs.
int main(int argc, char** argv) {
    return bench::RunPaired(
        argc, argv, bench::RealTime, "ns",
        {{"event post to eight handlers", "BM_PostToEightHandlers", "BM_PostToEightHandlers_Baseline"},
         {"dictionary lookup", "BM_DictionaryFind", "BM_DictionaryFind_Baseline"}});
}
