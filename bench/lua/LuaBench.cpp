// Crossing costs of the binding, each beside the raw Lua C API doing the same
// work in the same run: a bound static function against a lua_register'ed C
// function (also both found at each call in their class table), a bound
// method against a C function found through the object's metatable that
// checks its userdata (also for a class with a field, whose objects' __index
// is a function on both sides), and C++ calling a Lua function against a bare
// lua_pcall under the same traceback handler; reading a field and a static
// field of a class (a getter called by the index functions) against a C
// __index function (the static field also against that function behind a
// class table), and calling a std::function value against a C closure over a
// userdata. The yardsticks' class table is built as a bound class keeps its
// table: its functions raw in it, one metatable whose __index is the C
// function and whose __newindex refuses new keys. (It was an empty read-only
// proxy in front of the table of functions while the binding kept that
// structure; the rows against a class table measure the binding's own work
// over the structure it uses, and the plain rows the whole read.) Figures are
// ns per call.
#include "bench/support/FigureReport.h"
#include "platform/lua/Lua.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace {

constexpr int kCallsPerLoop = 1000;
constexpr const char* kRawCounter = "RawCounter";
constexpr const char* kRawGauge = "RawGauge";

struct Adder {
    static int Add(int x) { return x + 1; }
    static int limit;
};

int Adder::limit = 1;

struct Step {
    int step = 1;
};

struct Counter {
    int Add(int x) { return x + step; }
    int step = 1;
};

struct Gauge {
    int Add(int x) { return x + step; }
    int step = 1;
};

// An int argument read by the binding's rule: a number (no string), a float
// truncated toward zero.
int RawInt(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TNUMBER);
    int isInteger = 0;
    const lua_Integer value = lua_tointegerx(L, index, &isInteger);
    return static_cast<int>(isInteger ? value : static_cast<lua_Integer>(lua_tonumber(L, index)));
}

int RawAdd(lua_State* L) {
    lua_pushinteger(L, Adder::Add(RawInt(L, 1)));
    return 1;
}

int RawCounterAdd(lua_State* L) {
    auto* counter = static_cast<Counter*>(luaL_checkudata(L, 1, kRawCounter));
    lua_pushinteger(L, counter->Add(RawInt(L, 2)));
    return 1;
}

int NewRawCounter(lua_State* L) {
    new (lua_newuserdatauv(L, sizeof(Counter), 0)) Counter();
    luaL_setmetatable(L, kRawCounter);
    return 1;
}

int RawGaugeAdd(lua_State* L) {
    auto* gauge = static_cast<Gauge*>(luaL_checkudata(L, 1, kRawGauge));
    lua_pushinteger(L, gauge->Add(RawInt(L, 2)));
    return 1;
}

// The object's __index for a class with a field: a method from the methods
// table (upvalue), else the field.
int RawGaugeIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    const char* key = lua_tostring(L, 2);
    if (key && std::strcmp(key, "step") == 0) {
        lua_pushinteger(L, static_cast<Gauge*>(luaL_checkudata(L, 1, kRawGauge))->step);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

int NewRawGauge(lua_State* L) {
    new (lua_newuserdatauv(L, sizeof(Gauge), 0)) Gauge();
    luaL_setmetatable(L, kRawGauge);
    return 1;
}

int RawLimitsIndex(lua_State* L) {
    const char* key = lua_tostring(L, 2);
    if (key && std::strcmp(key, "limit") == 0)
        lua_pushinteger(L, Adder::limit);
    else
        lua_pushnil(L);
    return 1;
}

void RegisterRawLimits(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, RawLimitsIndex);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "RawLimits");
}

// A class table as the binding keeps it: its function raw in it, the
// field's function its __index, new keys refused.
void RegisterRawClassLimits(lua_State* L) {
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, RawAdd);
    lua_setfield(L, -2, "Add");
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, RawLimitsIndex);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, [](lua_State* S) { return luaL_error(S, "read-only"); });
    lua_setfield(L, -2, "__newindex");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "RawClassLimits");
}

// A C closure over the userdata of its state, as a std::function value is.
int RawStepAdd(lua_State* L) {
    const auto* step = static_cast<const Step*>(lua_touserdata(L, lua_upvalueindex(1)));
    lua_pushinteger(L, RawInt(L, 1) + step->step);
    return 1;
}

void RegisterRawStepAdd(lua_State* L) {
    new (lua_newuserdatauv(L, sizeof(Step), 0)) Step();
    lua_pushcclosure(L, RawStepAdd, 1);
    lua_setglobal(L, "rawStepAdd");
}

void RegisterRawGauge(lua_State* L) {
    luaL_newmetatable(L, kRawGauge);
    lua_newtable(L);
    lua_pushcfunction(L, RawGaugeAdd);
    lua_setfield(L, -2, "Add");
    lua_pushcclosure(L, RawGaugeIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    lua_register(L, "NewRawGauge", NewRawGauge);
}

void RegisterRawCounter(lua_State* L) {
    luaL_newmetatable(L, kRawCounter);
    lua_newtable(L);
    lua_pushcfunction(L, RawCounterAdd);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    lua_register(L, "NewRawCounter", NewRawCounter);
}

lua::State& SharedState() {
    static lua::State* state = [] {
        auto* s = new lua::State();
        lua::Class<Adder>(*s, "Adder").StaticFunction<&Adder::Add>("Add").StaticField("limit", &Adder::limit);
        lua::Class<Counter>(*s, "Counter").Constructor<>().Method<&Counter::Add>("Add");
        lua::Class<Gauge>(*s, "Gauge").Constructor<>().Method<&Gauge::Add>("Add").Field("step", &Gauge::step);
        lua_register(s->L(), "rawAdd", RawAdd);
        RegisterRawCounter(s->L());
        RegisterRawGauge(s->L());
        RegisterRawLimits(s->L());
        RegisterRawClassLimits(s->L());
        RegisterRawStepAdd(s->L());
        s->SetGlobal("stepAdd", std::function<int(int)>([step = Step()](int x) { return x + step.step; }));
        s->DoString(R"(
            function identity(x) return x end
            function bound(n) local add = Adder.Add for i = 1, n do add(i) end end
            function raw(n) local add = rawAdd for i = 1, n do add(i) end end
            function boundInClass(n) for i = 1, n do Adder.Add(i) end end
            function rawInClass(n) for i = 1, n do RawClassLimits.Add(i) end end
            local counter, rawCounter = Counter.New(), NewRawCounter()
            function method(n) local c = counter for i = 1, n do c:Add(i) end end
            function rawMethod(n) local c = rawCounter for i = 1, n do c:Add(i) end end
            local gauge, rawGauge = Gauge.New(), NewRawGauge()
            function methodWithField(n) local g = gauge for i = 1, n do g:Add(i) end end
            function rawMethodWithField(n) local g = rawGauge for i = 1, n do g:Add(i) end end
            function field(n) local g, s = gauge, 0 for i = 1, n do s = s + g.step end return s end
            function rawField(n) local g, s = rawGauge, 0 for i = 1, n do s = s + g.step end return s end
            function staticField(n) local s = 0 for i = 1, n do s = s + Adder.limit end return s end
            function rawStaticField(n) local s = 0 for i = 1, n do s = s + RawLimits.limit end return s end
            function rawClassStaticField(n) local s = 0 for i = 1, n do s = s + RawClassLimits.limit end return s end
            function stdFunction(n) local add = stepAdd for i = 1, n do add(i) end end
            function rawClosure(n) local add = rawStepAdd for i = 1, n do add(i) end end
        )");
        return s;
    }();
    return *state;
}

void PerCall(benchmark::State& state, int callsPerIteration) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * callsPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CppCallsLuaFunction(benchmark::State& state) {
    const auto identity = SharedState().GetGlobal<lua::Function>("identity");
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(identity.Call<int>(++i));
    PerCall(state, 1);
}

// The same call as Function::Call makes it: handler, function, argument, pcall, result.
void BM_RawPcallOfLuaFunction(benchmark::State& state) {
    lua_State* L = SharedState().L();
    lua_getglobal(L, "identity");
    const int function = luaL_ref(L, LUA_REGISTRYINDEX);
    int i = 0;
    for (auto _ : state) {
        lua::detail::PushTraceback(L);
        const int handler = lua_gettop(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        lua_pushinteger(L, ++i);
        if (lua_pcall(L, 1, 1, handler) != LUA_OK) state.SkipWithError("pcall failed");
        benchmark::DoNotOptimize(lua_tointeger(L, -1));
        lua_settop(L, handler - 1);
    }
    luaL_unref(L, LUA_REGISTRYINDEX, function);
    PerCall(state, 1);
}

void LuaLoop(benchmark::State& state, const char* name) {
    const auto loop = SharedState().GetGlobal<lua::Function>(name);
    for (auto _ : state) loop.Call(kCallsPerLoop);
    PerCall(state, kCallsPerLoop);
}

void BM_LuaCallsBoundStaticFunction(benchmark::State& state) { LuaLoop(state, "bound"); }
void BM_LuaCallsRegisteredCFunction(benchmark::State& state) { LuaLoop(state, "raw"); }
void BM_LuaCallsBoundStaticFunctionInClass(benchmark::State& state) { LuaLoop(state, "boundInClass"); }
void BM_LuaCallsCFunctionInTable(benchmark::State& state) { LuaLoop(state, "rawInClass"); }
void BM_LuaCallsBoundMethod(benchmark::State& state) { LuaLoop(state, "method"); }
void BM_LuaCallsCFunctionThroughMetatable(benchmark::State& state) { LuaLoop(state, "rawMethod"); }
void BM_LuaCallsBoundMethodOfClassWithField(benchmark::State& state) { LuaLoop(state, "methodWithField"); }
void BM_LuaCallsCFunctionThroughIndexFunction(benchmark::State& state) { LuaLoop(state, "rawMethodWithField"); }
void BM_LuaReadsBoundField(benchmark::State& state) { LuaLoop(state, "field"); }
void BM_LuaReadsFieldThroughIndexFunction(benchmark::State& state) { LuaLoop(state, "rawField"); }
void BM_LuaReadsBoundStaticField(benchmark::State& state) { LuaLoop(state, "staticField"); }
void BM_LuaReadsStaticFieldThroughIndexFunction(benchmark::State& state) { LuaLoop(state, "rawStaticField"); }
void BM_LuaReadsStaticFieldOfClassTable(benchmark::State& state) { LuaLoop(state, "rawClassStaticField"); }
void BM_LuaCallsStdFunction(benchmark::State& state) { LuaLoop(state, "stdFunction"); }
void BM_LuaCallsCClosureOverUserdata(benchmark::State& state) { LuaLoop(state, "rawClosure"); }

BENCHMARK(BM_LuaCallsBoundStaticFunction);
BENCHMARK(BM_LuaCallsRegisteredCFunction);
BENCHMARK(BM_LuaCallsBoundStaticFunctionInClass);
BENCHMARK(BM_LuaCallsCFunctionInTable);
BENCHMARK(BM_LuaCallsBoundMethod);
BENCHMARK(BM_LuaCallsCFunctionThroughMetatable);
BENCHMARK(BM_LuaCallsBoundMethodOfClassWithField);
BENCHMARK(BM_LuaCallsCFunctionThroughIndexFunction);
BENCHMARK(BM_LuaReadsBoundField);
BENCHMARK(BM_LuaReadsFieldThroughIndexFunction);
BENCHMARK(BM_LuaReadsBoundStaticField);
BENCHMARK(BM_LuaReadsStaticFieldThroughIndexFunction);
BENCHMARK(BM_LuaReadsStaticFieldOfClassTable);
BENCHMARK(BM_LuaCallsStdFunction);
BENCHMARK(BM_LuaCallsCClosureOverUserdata);
BENCHMARK(BM_CppCallsLuaFunction);
BENCHMARK(BM_RawPcallOfLuaFunction);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPaired(
        argc, argv, bench::Counter("per_call", 1e9), "ns",
        {{"Lua calls a static function (int)", "BM_LuaCallsBoundStaticFunction", "BM_LuaCallsRegisteredCFunction"},
         {"Lua calls a static function found in its class (int)", "BM_LuaCallsBoundStaticFunctionInClass",
          "BM_LuaCallsCFunctionInTable"},
         {"Lua calls a method on an object (int)", "BM_LuaCallsBoundMethod", "BM_LuaCallsCFunctionThroughMetatable"},
         {"Lua calls a method on an object with a field (int)", "BM_LuaCallsBoundMethodOfClassWithField",
          "BM_LuaCallsCFunctionThroughIndexFunction"},
         {"Lua reads a field of an object (int)", "BM_LuaReadsBoundField", "BM_LuaReadsFieldThroughIndexFunction"},
         {"Lua reads a static field of a class (int)", "BM_LuaReadsBoundStaticField",
          "BM_LuaReadsStaticFieldThroughIndexFunction"},
         {"Lua reads a static field through a class table (int)", "BM_LuaReadsBoundStaticField",
          "BM_LuaReadsStaticFieldOfClassTable"},
         {"Lua calls a std::function value (int)", "BM_LuaCallsStdFunction", "BM_LuaCallsCClosureOverUserdata"},
         {"C++ calls a Lua function (int)", "BM_CppCallsLuaFunction", "BM_RawPcallOfLuaFunction"}});
}
