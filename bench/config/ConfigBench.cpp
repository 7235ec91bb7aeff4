// Loading design tables, two ways, each beside plain Lua doing the same:
// - the sample content's 97 table files through the script loader and
//   config_loader.lua (require, then InitConfig) against luaL_dofile of the same
//   files, each file's table kept as require keeps it;
// - every table of the battle group (44 tables) from Lua tables of 1,000 rows
//   each, against the time Lua itself takes to build those tables.

#include "bench/support/FigureReport.h"
#include "config/tables/BattleTableList.h"
#include "core/lua/LooseLuaScriptLoader.h"
#include "platform/lua/Lua.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace game::CSV;

constexpr int kRows = 1000;

template <class Cell>
const char* KindOf() {
    if constexpr (std::is_same_v<Cell, int32_t>)
        return "i";
    else if constexpr (std::is_same_v<Cell, float>)
        return "f";
    else if constexpr (std::is_same_v<Cell, bool>)
        return "b";
    else if constexpr (std::is_same_v<Cell, std::optional<std::string>>)
        return "s";
    else if constexpr (std::is_same_v<Cell, std::optional<std::vector<int32_t>>>)
        return "iList";
    else if constexpr (std::is_same_v<Cell, std::optional<std::vector<float>>>)
        return "fList";
    else
        return "sList";
}

// Lua: Columns[name] = { { key, kind }, ... } of every table.
template <class T>
void DescribeColumns(lua::State& state, const lua::Table& all) {
    lua::Table columns = state.NewTable();
    int64_t index = 0;
    T::Columns().ForEach([&](const auto& column) {
        using Cell = std::remove_reference_t<decltype(std::declval<T&>().*(column.member))>;
        lua::Table entry = state.NewTable();
        entry.RawSetI(1, std::string(column.key));
        entry.RawSetI(2, std::string(KindOf<Cell>()));
        columns.RawSetI(++index, entry);
    });
    all.RawSet(T::TypeName(), columns);
}

// Every cell filled by its kind; the structured cells and the index keys of
// each table get values that parse and stay distinct.
constexpr const char* kBuildScript = R"(
local rows = ...
local generic = {
    i = function(n) return n end, f = function(n) return n * 0.5 end, b = function() return true end,
    s = function(n) return 'text' .. n end, iList = function() return { 1, 2, 3 } end,
    fList = function() return { 1.5, 2.5 } end, sList = function() return { 'a#1', 'b#2' } end,
}
local special = {
    CSVGlobalParam = function(r, n) r.Type = n % 4 + 1 r.Key = 'key' .. n r.Value = ({ '1.5', 'text', '1;2', 'a;b' })[r.Type] end,
    CSVAirShipConfig = function(r) r.LogicSize = '3;4' end,
    CSVAirShipLevelConfig = function(r, n) r.LevelGroup = 1 r.level = n end,
    CSVTurretConfig = function(r, n) r.ShipId = n % 50 r.BatteryGroup = n % 4 end,
    CSVMechaLevelConfig = function(r, n) r.LevelGroup = 1 r.level = n end,
    CSVMechaEntryConfig = function(r, n) r.RequireQuality = n % 5 end,
    CSVRobotConfig = function(r) r.RobotFleet = { '1#101', '2#102' } end,
    CSVModelSoundConfig = function(r) r.BattleStartSoundID = '1#10&11;2#12' end,
    CSVSkillAttrConfig = function(r, n) r.SkillId = n r.SkillLevel = 1 r.BulletOffset = { '0#1.5', '-2#0' } end,
    CSVBulletAttrConfig = function(r, n) r.SkillLevel = 1 r.Event = { '5#3001#800', '1#7' } r.Buff = { '2#50#1001#1002' } end,
    CSVSpawnMonsterConfig = function(r, n) r.MonsterBunchID = n % 20 end,
    CSVSpawnMonsterFormConfig = function(r, n) r.MonFormId = n % 20 end,
    CSVLevelDataConfig = function(r, n) r.ChapterID = n % 10 r.BarrierType = 4 end,
    CSVFreedomBattleDungeon = function(r) r.EnemySquad = { '1#501', '2#502' } r.ReinforceShip = { '1#601' } end,
    CSVRankConfig = function(r, n) r.GameType = n % 3 end,
    CSVDropGroupConfig = function(r, n) r.GroupId = n % 30 end,
}
local tables = {}
for name, columns in pairs(Columns) do
    local t, fix = {}, special[name]
    for n = 1, rows do
        local row = {}
        for _, column in ipairs(columns) do row[column[1]] = generic[column[2]](n) end
        if fix then fix(row, n) end
        t[n] = row
    end
    tables[name] = t
end
return tables
)";

class Fixture {
public:
    Fixture() {
        lua::Bindings::ApplyAll(state);
        lua::Table all = state.NewTable();
        Describe(all, BattleTableList{});
        state.SetGlobal("Columns", all);
        const std::string_view script(kBuildScript);
        build = state.Load(std::span(reinterpret_cast<const std::uint8_t*>(script.data()), script.size()), "build");
    }

    lua::Table Build() { return build.Call<lua::Table>(kRows); }

    template <class... T>
    static void LoadAll(const lua::Table& tables, TableList<T...>) {
        (T::InitConfig(tables.RawGet<lua::Table>(T::TypeName())), ...);
    }

    lua::State state;
    lua::Function build;

private:
    template <class... T>
    void Describe(const lua::Table& all, TableList<T...>) {
        (DescribeColumns<T>(state, all), ...);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_LuaBuildsTheTables(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Build());
        fixture.state.CollectGarbage();
    }
}

void BM_InitConfigOfEveryTable(benchmark::State& state) {
    auto& fixture = Shared();
    const lua::Table tables = fixture.Build();
    for (auto _ : state) Fixture::LoadAll(tables, BattleTableList{});
    if (CSVBulletAttrConfig::Get(kRows, 1) == nullptr) state.SkipWithError("the last bullet row is missing");
}

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "content";

// The state as the script manager makes it: every binding, modules from the loose files.
class SampleLoader {
public:
    SampleLoader() : m_scripts(kContent / "lua") {
        m_scripts.AddRoot("tables", kContent / "tables");
        lua::Bindings::ApplyAll(m_state);
        m_state.AddSearcher([this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            return m_scripts.GetLuaByte(name);
        });
        m_state.DoString("loader = require('config_loader')");
        m_forget = Chunk(R"(
            for _, name in ipairs(loader.Tables) do
                package.loaded["tables." .. (loader.RowFiles[name] or name)] = nil
            end
        )");
        m_loadAll = Chunk("loader.LoadAll()");
    }

    // Drops the table modules of the last load, so that the next requires every
    // file afresh, as on a first load.
    void Forget() { m_forget.Call(); }

    // The load itself. The script manager's housekeeping (once a second in the
    // game) then releases the references that the calls took: without it every
    // earlier load's tables would stay reachable from the registry, and each
    // collection would walk them all again.
    void LoadAll() {
        m_loadAll.Call();
        m_state.Tick();
    }

private:
    lua::Function Chunk(std::string_view code) {
        return m_state.Load(std::span(reinterpret_cast<const std::uint8_t*>(code.data()), code.size()), "bench");
    }

    lua::State m_state;
    game::LooseLuaScriptLoader m_scripts;
    lua::Function m_forget;
    lua::Function m_loadAll;
};

std::vector<std::string> SampleTableFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "tables")) {
        if (entry.path().extension() == ".lua") files.push_back(entry.path().string());
    }
    return files;
}

void BM_LoaderLoadsTheSampleTables(benchmark::State& state) {
    SampleLoader loader;
    for (auto _ : state) {
        state.PauseTiming();
        loader.Forget();
        state.ResumeTiming();
        loader.LoadAll();
    }
}

// In a state with the same bindings, so that both pay the same for collecting
// garbage. Each file's table is kept until the next load, as require keeps it in
// package.loaded: the collector walks the same live tables on both sides.
void BM_LuaRunsTheSampleTableFiles(benchmark::State& state) {
    const std::vector<std::string> files = SampleTableFiles();
    lua::State bound;
    lua::Bindings::ApplyAll(bound);
    lua_State* L = bound.L();
    for (auto _ : state) {
        lua_createtable(L, 0, static_cast<int>(files.size()));
        const int kept = lua_gettop(L);
        for (const std::string& file : files) {
            if (luaL_dofile(L, file.c_str()) != LUA_OK) state.SkipWithError(lua_tostring(L, -1));
            lua_setfield(L, kept, file.c_str());
        }
        lua_setglobal(L, "kept");
    }
    state.counters["files"] = static_cast<double>(files.size());
}

BENCHMARK(BM_LoaderLoadsTheSampleTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaRunsTheSampleTableFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaBuildsTheTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitConfigOfEveryTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPaired(
        argc, argv, bench::CpuTime, "ms",
        {{"97 sample table files: load", "BM_LoaderLoadsTheSampleTables", "BM_LuaRunsTheSampleTableFiles"},
         {"44 tables x 1,000 rows: InitConfig", "BM_InitConfigOfEveryTable", "BM_LuaBuildsTheTables"}});
}
