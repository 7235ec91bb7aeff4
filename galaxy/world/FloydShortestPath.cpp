#include "galaxy/world/FloydShortestPath.h"

#include <fmt/format.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/world/RouteMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::FloydShortestPath;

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
                engine::Debug::LogError(fmt::format("解析失败，星系id为{0}的配置，iListConnectedGalaxy的星系id为 {1}不存在",
                                                    row->iGalaxyID, neighbour));
            }
        }
    }
    FloydWarshall(m_dist, m_next);
}

void FloydShortestPath::FloydWarshall(Matrix& dist, Matrix& next) const {
    HOTFIX_HOOK(Method::FloydWarshall, void, this, hotfix::Opaque(&dist), hotfix::Opaque(&next));
    InitializeMatrices(dist, next);
    const int32_t n = dist.n;
    for (int32_t k = 0; k < n; ++k) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t toVia = dist.At(i, k);
            if (toVia == NO_ROUTE) continue;
            for (int32_t j = 0; j < n; ++j) {
                const int32_t fromVia = dist.At(k, j);
                if (fromVia != NO_ROUTE && toVia + fromVia < dist.At(i, j)) {
                    dist.At(i, j) = toVia + fromVia;
                    next.At(i, j) = next.At(i, k);
                }
            }
        }
    }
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
