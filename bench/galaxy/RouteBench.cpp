// Route questions over 500 galaxies: the route table (all routes computed once) answers
// 10,000 start/target pairs, against a breadth-first search per question over the same
// links giving a route of the same length. The table's one-time build is its own line.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bench/support/FigureReport.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/world/FloydShortestPath.h"
#include "platform/engine/Debug.h"
#include "tests/battle/TableRows.h"

namespace {

using game::FloydShortestPath;
using game::CSV::CSVGalaxyConfig;

constexpr int32_t kGalaxies = 500;
constexpr int32_t kQuestions = 10000;

// Galaxy i (ids from 1) links to i+1, i+7 and i+31 (wrapping), and back to i-1: a sparse
// map of jumps where routes run a dozen jumps long, as gate maps do.
std::vector<int32_t> Neighbours(int32_t index) {
    std::vector<int32_t> links;
    for (const int32_t step : {1, 7, 31, kGalaxies - 1}) links.push_back((index + step) % kGalaxies + 1);
    return links;
}

void LoadMap(lua::State& state) {
    std::string rows = "{";
    for (int32_t i = 0; i < kGalaxies; ++i) {
        const std::vector<int32_t> links = Neighbours(i);
        rows += fmt::format("[{0}] = Row{{ GalaxyID = {0}, IsOpne = 1, ConnectedGalaxy = {{ {1} }} }},", i + 1,
                            fmt::join(links, ", "));
    }
    game::battletest::LoadTableRows<CSVGalaxyConfig>(state, rows + "}");
}

std::vector<std::pair<int32_t, int32_t>> Questions() {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    uint32_t seed = 12345;
    auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) % kGalaxies) + 1;
    };
    for (int32_t q = 0; q < kQuestions; ++q) pairs.emplace_back(draw(), draw());
    return pairs;
}

struct Map {
    Map() {
        LoadMap(state);
        routes.Init();
        for (int32_t i = 0; i < kGalaxies; ++i) links.push_back(Neighbours(i));
    }

    // Galaxy ids from the start (left out) to the target, or empty.
    std::vector<int32_t> BreadthFirst(int32_t from, int32_t to) const {
        std::vector<int32_t> path;
        if (from == to) return path;
        std::vector<int32_t> previous(kGalaxies + 1, 0);
        std::deque<int32_t> open{from};
        previous[from] = from;
        while (!open.empty() && previous[to] == 0) {
            const int32_t at = open.front();
            open.pop_front();
            for (const int32_t next : links[at - 1]) {
                if (previous[next] != 0) continue;
                previous[next] = at;
                open.push_back(next);
            }
        }
        if (previous[to] == 0) return path;
        for (int32_t at = to; at != from; at = previous[at]) path.push_back(at);
        return {path.rbegin(), path.rend()};
    }

    lua::State state;
    FloydShortestPath routes;
    std::vector<std::vector<int32_t>> links;
    std::vector<std::pair<int32_t, int32_t>> questions = Questions();
};

Map& Shared() {
    static Map map;
    return map;
}

void BM_RouteTableQueries(benchmark::State& state) {
    const Map& map = Shared();
    for (auto _ : state) {
        for (const auto& [from, to] : map.questions) benchmark::DoNotOptimize(map.routes.FindPath(from, to));
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_RouteTableQueries)->Unit(benchmark::kMicrosecond);

void BM_Baseline_BreadthFirstQueries(benchmark::State& state) {
    const Map& map = Shared();
    for (auto _ : state) {
        for (const auto& [from, to] : map.questions) benchmark::DoNotOptimize(map.BreadthFirst(from, to));
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(BM_Baseline_BreadthFirstQueries)->Unit(benchmark::kMicrosecond);

void BM_RouteTableBuild(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        FloydShortestPath routes;
        routes.Init();
        benchmark::DoNotOptimize(routes.floydPoints().data());
    }
}
BENCHMARK(BM_RouteTableBuild)->Unit(benchmark::kMicrosecond);

// The questions' routes agree in length, or the comparison is void.
bool SameLengths() {
    const Map& map = Shared();
    for (const auto& [from, to] : map.questions) {
        if (map.routes.FindPath(from, to).size() != map.BreadthFirst(from, to).size()) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetConsoleOutput(false);
    if (!SameLengths()) {
        fmt::print(stderr, "the route table and the breadth-first search disagree on a route's length\n");
        return 1;
    }
    return bench::RunPaired(
        argc, argv, bench::RealTime, "us",
        {{fmt::format("{0} route questions over {1} galaxies", kQuestions, kGalaxies), "BM_RouteTableQueries",
          "BM_Baseline_BreadthFirstQueries"}},
        [](const bench::Figures& figures) -> std::vector<std::string> {
            const auto build = figures.find("BM_RouteTableBuild");
            if (build == figures.end()) return {};
            return {fmt::format("the route table's one-time build over {0} galaxies: {1:.0f} us", kGalaxies,
                                build->second)};
        });
}
