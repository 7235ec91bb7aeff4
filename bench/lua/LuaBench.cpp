// Crossing costs of the binding, beside a bare lua_pcall of an empty Lua
// function measured in the same run. Each figure is nanoseconds per call.
#include "bench/support/FigureReport.h"
#include "platform/lua/Lua.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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

}  // namespace

// Per call, and as a multiple of a bare lua_pcall of an empty function.
int main(int argc, char** argv) {
    return bench::RunWithSummary(argc, argv, bench::Counter("per_call", 1e9), [](const bench::Figures& perCall) {
        const auto baseline = bench::Find(perCall, "BM_BarePcallOfEmptyFunction");
        if (!baseline || *baseline <= 0) return;
        std::printf("\nper call (ns), and as a multiple of a bare lua_pcall of an empty function:\n");
        for (const auto& [name, ns] : perCall) std::printf("  %-36s %8.1f ns  %6.2fx\n", name.c_str(), ns, ns / *baseline);
    });
}
