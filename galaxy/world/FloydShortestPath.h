#pragma once

// The shortest chains of gate jumps between the galaxies open for route finding, all
// computed at once over the galaxy table's links, which are directed and weigh one jump
// each: the matrices Floyd-Warshall leaves (the intermediate node outermost, ties kept),
// got by one breadth-first search per galaxy. Built once, by the first Init of its
// owner's life; a route query then costs its length in matrix reads. Main thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace game {

class FloydShortestPath {
public:
    // Matrix value of "no route".
    static constexpr int32_t NO_ROUTE = 2147483647;

    struct FloyItem {
        int32_t pointId = 0;
        int32_t galaxyId = 0;
        // One slot per entry of the galaxy's neighbour list; NO_LINK where the neighbour
        // is not a node.
        std::vector<int32_t> adjacentPointIds;
    };
    static constexpr int32_t NO_LINK = -1;

    // Row-major n by n.
    struct Matrix {
        int32_t n = 0;
        std::vector<int32_t> cells;
        int32_t& At(int32_t row, int32_t column) { return cells[static_cast<size_t>(row) * n + column]; }
        int32_t At(int32_t row, int32_t column) const { return cells[static_cast<size_t>(row) * n + column]; }
    };

    // Builds the nodes, their links and both matrices; does nothing once it has nodes.
    void Init();
    // Fills `dist` (jumps) and `next` (first node of the route; -1 for none).
    void FloydWarshall(Matrix& dist, Matrix& next) const;
    // Both matrices with the direct links only.
    void InitializeMatrices(Matrix& dist, Matrix& next) const;
    bool checkFloyItem(const FloyItem& floyItem, int32_t index) const;
    // The galaxies from the start (left out) to the target (kept), one per jump; empty
    // when there is no route, either galaxy is not a node, or both are the same.
    std::vector<int32_t> FindPath(int32_t fromGalaxyId, int32_t toGalaxyId) const;
    std::vector<int32_t> GetShortestPath(const Matrix& next, int32_t fromGalaxyId, int32_t toGalaxyId) const;

    const std::vector<FloyItem>& floydPoints() const { return m_floydPoints; }

private:
    const FloyItem* Item(int32_t galaxyId) const;

    std::vector<FloyItem> m_floydPoints;
    std::map<int32_t, int32_t> m_galaxyId_FloyItem_Map;
    Matrix m_dist;
    Matrix m_next;
};

}  // namespace game
