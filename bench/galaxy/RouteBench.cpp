// Route questions over 500 galaxies: the route table (all routes computed once) answers
// 10,000 start/target pairs, against a breadth-first search per question over the same
// links giving a route of the same length. The table's one-time build over 100, 300 and
// 1,000 galaxies, against an all-pairs table of distances and first jumps built by one
// breadth-first search per galaxy over the same links.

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
const std::vector<int64_t> kBuildSizes = {100, 300, 1000};

// Galaxy i (ids from 1) links to i+1, i+7 and i+31 (wrapping), and back to i-1: a sparse
// map of jumps where routes run a dozen jumps long, as gate maps do.
std::vector<int32_t> Neighbours(int32_t index, int32_t galaxies) {
    std::vector<int32_t> links;
    for (const int32_t step : {1, 7, 31, galaxies - 1}) links.push_back((index + step) % galaxies + 1);
    return links;
}

// The galaxy table of `galaxies` rows; the one loaded last is the one Init reads.
void LoadMap(lua::State& state, int32_t galaxies) {
    std::string rows = "{";
    for (int32_t i = 0; i < galaxies; ++i) {
        const std::vector<int32_t> links = Neighbours(i, galaxies);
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
        LoadMap(state, kGalaxies);
        routes.Init();
        for (int32_t i = 0; i < kGalaxies; ++i) links.push_back(Neighbours(i, kGalaxies));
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

// Distances and first jumps between every two galaxies, as the route table keeps them
// (row-major, ids from 1 at index 0), by one breadth-first search from each galaxy.
struct BreadthFirstTable {
    explicit BreadthFirstTable(int32_t galaxies) : n(galaxies) {
        for (int32_t i = 0; i < n; ++i) {
            for (const int32_t id : Neighbours(i, n)) links.push_back(id - 1);
        }
    }

    void Build() {
        const size_t cells = static_cast<size_t>(n) * n;
        dist.assign(cells, FloydShortestPath::NO_ROUTE);
        next.assign(cells, -1);
        std::vector<int32_t> open(static_cast<size_t>(n));
        for (int32_t from = 0; from < n; ++from) {
            int32_t* distRow = dist.data() + static_cast<size_t>(from) * n;
            int32_t* nextRow = next.data() + static_cast<size_t>(from) * n;
            size_t head = 0;
            size_t tail = 0;
            open[tail++] = from;
            distRow[from] = 0;
            while (head < tail) {
                const int32_t at = open[head++];
                for (size_t l = static_cast<size_t>(at) * kLinks; l < static_cast<size_t>(at + 1) * kLinks; ++l) {
                    const int32_t to = links[l];
                    if (distRow[to] != FloydShortestPath::NO_ROUTE) continue;
                    distRow[to] = distRow[at] + 1;
                    nextRow[to] = at == from ? to : nextRow[at];
                    open[tail++] = to;
                }
            }
        }
    }

    static constexpr size_t kLinks = 4;
    int32_t n;
    std::vector<int32_t> links;
    std::vector<int32_t> dist;
    std::vector<int32_t> next;
};

void BuildSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int64_t size : kBuildSizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond);
}

// The questions' map keeps the routes it built; the table loaded here serves the builds.
void BM_RouteTableBuild(benchmark::State& state) {
    LoadMap(Shared().state, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        FloydShortestPath routes;
        routes.Init();
        benchmark::DoNotOptimize(routes.floydPoints().data());
    }
}
BENCHMARK(BM_RouteTableBuild)->Apply(BuildSizes);

void BM_Baseline_BreadthFirstTable(benchmark::State& state) {
    BreadthFirstTable table(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        table.Build();
        benchmark::DoNotOptimize(table.next.data());
    }
}
BENCHMARK(BM_Baseline_BreadthFirstTable)->Apply(BuildSizes);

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
    std::vector<bench::Pairing> pairings = {
        {fmt::format("{0} route questions over {1} galaxies", kQuestions, kGalaxies), "BM_RouteTableQueries",
         "BM_Baseline_BreadthFirstQueries"}};
    for (const int64_t size : kBuildSizes) {
        pairings.push_back({fmt::format("the route table's build over {0} galaxies", size),
                            fmt::format("BM_RouteTableBuild/{0}", size),
                            fmt::format("BM_Baseline_BreadthFirstTable/{0}", size)});
    }
    return bench::RunPaired(argc, argv, bench::RealTime, "us", pairings);
}
