// Costs of the task library's hot paths, in ns per operation, each printed beside its
// ratio to a plain indirect function call measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/FigureReport.h"
#include "platform/tasks/Task.h"

namespace {

// The pointer is volatile, so each call has to load it again and the compiler can't replace the
// call with the lambda's body.
int (*volatile g_plainCall)(int) = [](int x) { return x + 1; };

void BM_Baseline_IndirectCall(benchmark::State& state) {
    int x = 0;
    for (auto _ : state) {
        x = g_plainCall(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_Baseline_IndirectCall);

// The loop runs inside the coroutine, so one coroutine frame serves the whole measurement and each
// iteration adds just an await of the same task.
tasks::Task<> AwaitCompleted(benchmark::State& state, tasks::Task<int>& done) {
    for (auto _ : state) {
        int value = co_await done;
        benchmark::DoNotOptimize(value);
    }
}

// The coroutine takes `state` and `done` by reference, so both must outlive it.
void BM_AwaitCompletedTask(benchmark::State& state) {
    tasks::Task<int> done = tasks::FromResult(1);
    tasks::Forget(AwaitCompleted(state, done));
}
BENCHMARK(BM_AwaitCompletedTask);

tasks::Task<int> ReturnAtOnce(int x) { co_return x + 1; }

// Each result is the next call's argument, so the calls form a chain, and every iteration starts a
// new coroutine and awaits it.
tasks::Task<> CallCoroutines(benchmark::State& state) {
    int x = 0;
    for (auto _ : state) {
        x = co_await ReturnAtOnce(x);
        benchmark::DoNotOptimize(x);
    }
}

void BM_CallAndAwaitCoroutine(benchmark::State& state) { tasks::Forget(CallCoroutines(state)); }
BENCHMARK(BM_CallAndAwaitCoroutine);

void BM_CompletionSourceRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        auto source = tasks::CompletionSource<int>::Rent();
        // The lambda captures nothing: the task comes in as a parameter, which the coroutine frame
        // keeps after the temporary call ends.
        auto waiter = [](tasks::Task<int> task) -> tasks::Task<int> { co_return co_await std::move(task); };
        tasks::Task<int> awaiting = waiter(source.Task());
        // The waiter starts before the result is set, so this measures a wait on a pending task;
        // Result is read only after that.
        source.TrySetResult(1);
        benchmark::DoNotOptimize(awaiting.Result());
    }
}
BENCHMARK(BM_CompletionSourceRoundTrip);

// Has no exit of its own and writes through the reference at each resume, so `resumes` must live
// as long as the coroutine can still be resumed.
tasks::Task<> YieldForever(int64_t& resumes) {
    for (;;) {
        co_await tasks::Yield();
        ++resumes;
    }
}

void BM_YieldRoundTrip(benchmark::State& state) {
    tasks::ResetForTests();
    int64_t resumes = 0;
    tasks::Forget(YieldForever(resumes));
    float time = 0;
    for (auto _ : state) {
        // Advances the clock by one sixtieth of a second per iteration, so each iteration measures
        // one whole RunFrame call.
        time += 1.0f / 60;
        tasks::RunFrame(time, time);
    }
    benchmark::DoNotOptimize(resumes);
    // The endless coroutine still refers to the local `resumes`, so the reset comes before this
    // function returns.
    tasks::ResetForTests();
}
BENCHMARK(BM_YieldRoundTrip);

}  // namespace

// Each operation against one plain indirect call.
int main(int argc, char** argv) {
    std::vector<bench::Pairing> pairings;
    for (const char* name :
         {"BM_AwaitCompletedTask", "BM_CallAndAwaitCoroutine", "BM_CompletionSourceRoundTrip", "BM_YieldRoundTrip"}) {
        // Dropping the first three characters removes "BM_", which gives labels such as
        // "YieldRoundTrip vs an indirect call"; the full names must match the registered
        // benchmarks.
        pairings.push_back({std::string(name).substr(3) + " vs an indirect call", name, "BM_Baseline_IndirectCall"});
    }
    return bench::RunPaired(argc, argv, bench::RealTime, "ns", pairings);
}
