#include "galaxy/world/FloydShortestPath.h"

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/world/RouteMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::FloydShortestPath;

namespace {

using Matrix = FloydShortestPath::Matrix;
constexpr int32_t NO_INNER_NODE = -1;

// The links of the direct-link matrices, node by node: i links to j when dist[i][j] is 1.
// A galaxy that lists itself is left out: no shortest route runs through its own loop.
class LinkLists {
public:
    explicit LinkLists(const Matrix& dist) : m_First(static_cast<size_t>(dist.n) + 1, 0) {
        for (int32_t i = 0; i < dist.n; ++i) {
            for (int32_t j = 0; j < dist.n; ++j) {
                if (j != i && dist.At(i, j) == 1) m_To.push_back(j);
            }
            m_First[static_cast<size_t>(i) + 1] = static_cast<int32_t>(m_To.size());
        }
    }

    std::span<const int32_t> Of(int32_t node) const {
        return {m_To.data() + m_First[static_cast<size_t>(node)], m_To.data() + m_First[static_cast<size_t>(node) + 1]};
    }

private:
    std::vector<int32_t> m_First;
    std::vector<int32_t> m_To;
};

// One row of the relaxation's result (intermediate node outermost, strict less), found by
// one breadth-first search from the row's node.
//
// Why it is the same: cell (s, j) reaches its final length d in the pass of the least k
// such that some shortest route from s to j has no inner node above k, that is at
// k = low(j), the least highest inner node over the shortest routes (a shorter length
// would need a shorter route; an earlier pass has no shortest route to use, and an equal
// length never replaces). That pass sets next[s][j] = next[s][k], and (s, k) is final by
// then: the route's part up to k is a shortest route with its inner nodes below k. So
// next[s][j] = j for a link, else next[s][low(j)], and
//   low(j) = min over the links u -> j with dist(s, u) + 1 = dist(s, j) of max(low(u), u),
// where a node one jump away has no inner node at all (the start is never one). The
// search takes the nodes in the order of their distance, so every value it reads is
// known. The diagonal is the shortest cycle, found the same way from the links back to s;
// a galaxy that lists itself keeps its length 1 and no jump, as nothing is shorter.
class RowSearch {
public:
    explicit RowSearch(int32_t n)
        : m_SeenFrom(static_cast<size_t>(n), -1),
          m_Depth(static_cast<size_t>(n)),
          m_Low(static_cast<size_t>(n)),
          m_Open(static_cast<size_t>(n)) {}

    void Fill(const LinkLists& links, int32_t start, Matrix& dist, Matrix& next) {
        int32_t* const distRow = &dist.At(start, 0);
        int32_t* const nextRow = &next.At(start, 0);
        int32_t cycle = FloydShortestPath::NO_ROUTE;
        int32_t cycleLow = std::numeric_limits<int32_t>::max();
        size_t head = 0;
        size_t tail = 0;
        Reach(start, start, 0, NO_INNER_NODE, tail);
        while (head < tail) {
            const int32_t at = m_Open[head++];
            const int32_t depth = m_Depth[at];
            int32_t highest = NO_INNER_NODE;  // of the best route through `at`, `at` included
            if (at != start) {
                highest = std::max(m_Low[at], at);
                // Nodes one jump away keep the direct link's 1 and jump.
                if (depth > 1) {
                    distRow[at] = depth;
                    nextRow[at] = nextRow[m_Low[at]];
                }
            }
            for (const int32_t to : links.Of(at)) {
                if (to == start) {
                    if (cycle == FloydShortestPath::NO_ROUTE) cycle = depth + 1;
                    if (depth + 1 == cycle) cycleLow = std::min(cycleLow, highest);
                } else if (m_SeenFrom[to] != start) {
                    Reach(to, start, depth + 1, highest, tail);
                } else if (m_Depth[to] == depth + 1) {
                    m_Low[to] = std::min(m_Low[to], highest);
                }
            }
        }
        if (distRow[start] != 1 && cycle != FloydShortestPath::NO_ROUTE) {
            distRow[start] = cycle;
            nextRow[start] = nextRow[cycleLow];
        }
    }

private:
    void Reach(int32_t node, int32_t start, int32_t depth, int32_t low, size_t& tail) {
        m_SeenFrom[node] = start;
        m_Depth[node] = depth;
        m_Low[node] = low;
        m_Open[tail++] = node;
    }

    std::vector<int32_t> m_SeenFrom;  // the start of the search that reached the node
    std::vector<int32_t> m_Depth;
    std::vector<int32_t> m_Low;
    std::vector<int32_t> m_Open;
};

}  // namespace

void FloydShortestPath::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    if (!m_floydPoints.empty()) return;
    const CSV::CSVGalaxyConfig::List& rows = CSV::CSVGalaxyConfig::GetCanFindPathGalaxyCfgList();
    for (const CSV::CSVGalaxyConfig::Ptr& row : rows) {
        const auto pointId = static_cast<int32_t>(m_floydPoints.size());
        m_floydPoints.push_back({pointId, row->iGalaxyID, {}});
        m_galaxyId_FloyItem_Map.emplace(row->iGalaxyID, pointId);
    }
    for (const CSV::CSVGalaxyConfig::Ptr& row : rows) {
        FloyItem& item = m_floydPoints[m_galaxyId_FloyItem_Map.at(row->iGalaxyID)];
        const std::vector<int32_t> neighbours = row->iListConnectedGalaxy.value_or(std::vector<int32_t>{});
        item.adjacentPointIds.assign(neighbours.size(), NO_LINK);
        for (size_t k = 0; k < neighbours.size(); ++k) {
            const int32_t neighbour = neighbours[k];
            if (const FloyItem* linked = Item(neighbour)) {
                item.adjacentPointIds[k] = linked->pointId;
                continue;
            }
            // An open row is a node while the open list and the rows come from one load;
            // the line names a table where they disagree.
            const CSV::CSVGalaxyConfig::Ptr neighbourRow = CSV::CSVGalaxyConfig::Get(neighbour);
            if (neighbourRow && neighbourRow->iIsOpne == 1) {
                engine::Debug::LogError(
                    fmt::format("解析失败，星系id为{0}的配置，iListConnectedGalaxy的星系id为 {1}不存在", row->iGalaxyID,
                                neighbour));
            }
        }
    }
    FloydWarshall(m_dist, m_next);
}

// The relaxation's result row by row: the links weigh one jump each, so a breadth-first
// search from each node gives what the passes over every intermediate node would
// (RowSearch says why), in time linear in the links per row.
void FloydShortestPath::FloydWarshall(Matrix& dist, Matrix& next) const {
    HOTFIX_HOOK(Method::FloydWarshall, void, this, hotfix::Opaque(&dist), hotfix::Opaque(&next));
    InitializeMatrices(dist, next);
    const LinkLists links(dist);
    RowSearch search(dist.n);
    for (int32_t start = 0; start < dist.n; ++start) search.Fill(links, start, dist, next);
}

void FloydShortestPath::InitializeMatrices(Matrix& dist, Matrix& next) const {
    HOTFIX_HOOK(Method::InitializeMatrices, void, this, hotfix::Opaque(&dist), hotfix::Opaque(&next));
    const auto n = static_cast<int32_t>(m_floydPoints.size());
    dist = {n, std::vector<int32_t>(static_cast<size_t>(n) * n, NO_ROUTE)};
    next = {n, std::vector<int32_t>(static_cast<size_t>(n) * n, -1)};
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            if (!checkFloyItem(m_floydPoints[i], j)) continue;
            dist.At(i, j) = 1;
            if (i != j) next.At(i, j) = j;
        }
    }
}

bool FloydShortestPath::checkFloyItem(const FloyItem& floyItem, int32_t index) const {
    HOTFIX_HOOK(Method::checkFloyItem, bool, this, hotfix::Opaque(&floyItem), index);
    for (const int32_t adjacent : floyItem.adjacentPointIds) {
        if (adjacent == index) return true;
    }
    return false;
}

std::vector<int32_t> FloydShortestPath::FindPath(int32_t fromGalaxyId, int32_t toGalaxyId) const {
    HOTFIX_HOOK(Method::FindPath, std::vector<int32_t>, this, fromGalaxyId, toGalaxyId);
    return GetShortestPath(m_next, fromGalaxyId, toGalaxyId);
}

// A start that is not a node has no route either: the callers read an empty route as
// "unreachable".
std::vector<int32_t> FloydShortestPath::GetShortestPath(const Matrix& next, int32_t fromGalaxyId,
                                                        int32_t toGalaxyId) const {
    HOTFIX_HOOK(Method::GetShortestPath, std::vector<int32_t>, this, hotfix::Opaque(&next), fromGalaxyId, toGalaxyId);
    std::vector<int32_t> path;
    const FloyItem* target = Item(toGalaxyId);
    const FloyItem* start = Item(fromGalaxyId);
    if (target == nullptr || start == nullptr) return path;
    int32_t u = start->pointId;
    const int32_t v = target->pointId;
    if (u == v || next.At(u, v) == -1) return path;
    do {
        u = next.At(u, v);
        path.push_back(m_floydPoints[u].galaxyId);
    } while (u != v);
    return path;
}

const FloydShortestPath::FloyItem* FloydShortestPath::Item(int32_t galaxyId) const {
    const auto found = m_galaxyId_FloyItem_Map.find(galaxyId);
    return found != m_galaxyId_FloyItem_Map.end() ? &m_floydPoints[found->second] : nullptr;
}

}  // namespace game
