// Crossing costs of the binding, beside a bare lua_pcall of an empty Lua
// function measured in the same run. Each figure is nanoseconds per call.
#include "platform/lua/Lua.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCallsPerLoop = 1000;

struct Adder {
    static int Add(int x) { return x + 1; }
};

int RawAdd(lua_State* L) {
    lua_pushinteger(L, lua_tointeger(L, 1) + 1);
    return 1;
}

lua::State& SharedState() {
    static lua::State* state = [] {
        auto* s = new lua::State();
        lua::Class<Adder>(*s, "Adder").StaticFunction("Add", &Adder::Add);
        lua_register(s->L(), "rawAdd", RawAdd);
        s->DoString(R"(
            function empty() end
            function identity(x) return x end
            function bound(n) local add = Adder.Add for i = 1, n do add(i) end end
            function raw(n) local add = rawAdd for i = 1, n do add(i) end end
        )");
        return s;
    }();
    return *state;
}

void PerCall(benchmark::State& state, int callsPerIteration) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * callsPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BarePcallOfEmptyFunction(benchmark::State& state) {
    lua_State* L = SharedState().L();
    lua_getglobal(L, "empty");
    const int f = lua_gettop(L);
    for (auto _ : state) {
        lua_pushvalue(L, f);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK) state.SkipWithError("pcall failed");
    }
    lua_settop(L, f - 1);
    PerCall(state, 1);
}

void BM_CppCallsLuaFunction(benchmark::State& state) {
    const auto identity = SharedState().GetGlobal<lua::Function>("identity");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(identity.Call<int>(++i));
    PerCall(state, 1);
}

void LuaLoop(benchmark::State& state, const char* name) {
    const auto loop = SharedState().GetGlobal<lua::Function>(name);
    for (auto _ : state) loop.Call(kCallsPerLoop);
    PerCall(state, kCallsPerLoop);
}

void BM_LuaCallsBoundFunctionWithInt(benchmark::State& state) { LuaLoop(state, "bound"); }
void BM_LuaCallsRawCFunctionWithInt(benchmark::State& state) { LuaLoop(state, "raw"); }

BENCHMARK(BM_BarePcallOfEmptyFunction);
BENCHMARK(BM_CppCallsLuaFunction);
BENCHMARK(BM_LuaCallsBoundFunctionWithInt);
BENCHMARK(BM_LuaCallsRawCFunctionWithInt);

// Keeps the per-call figures so that the summary can set them side by side.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto it = run.counters.find("per_call");
            if (it != run.counters.end() && !run.error_occurred) perCall[run.benchmark_name()] = it->second.value * 1e9;
        }
    }
    std::map<std::string, double> perCall;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto baseline = reporter.perCall.find("BM_BarePcallOfEmptyFunction");
    if (baseline != reporter.perCall.end() && baseline->second > 0) {
        std::printf("\nper call (ns), and as a multiple of a bare lua_pcall of an empty function:\n");
        for (const auto& [name, ns] : reporter.perCall)
            std::printf("  %-36s %8.1f ns  %6.2fx\n", name.c_str(), ns, ns / baseline->second);
    }
    benchmark::Shutdown();
    return 0;
}
