// The route table over the galaxy table's open galaxies: the shortest chain of jumps with
// the first-found route kept on a tie, one-way links, closed and missing neighbours, and
// the questions that have no route; every cell of both matrices against the relaxation
// over every intermediate node on random gate maps.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/world/FloydShortestPath.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class FloydShortestPathTest : public BattleSceneTest {
protected:
    // Galaxies 10, 11, 12, 13 are nodes 0-3: 0→1, 0→2, 1→3, 2→3, and 3→0 back; 11 also
    // lists the closed 20, 12 lists 99, which has no row.
    void SetUp() override {
        BattleSceneTest::SetUp();
        Load<CSV::CSVGalaxyConfig>(
            "{ [10] = Row{ GalaxyID = 10, IsOpne = 1, ConnectedGalaxy = { 11, 12 } },"
            "  [11] = Row{ GalaxyID = 11, IsOpne = 1, ConnectedGalaxy = { 20, 13 } },"
            "  [12] = Row{ GalaxyID = 12, IsOpne = 1, ConnectedGalaxy = { 13, 99 } },"
            "  [13] = Row{ GalaxyID = 13, IsOpne = 1, ConnectedGalaxy = { 10 } },"
            "  [20] = Row{ GalaxyID = 20, IsOpne = 0, ConnectedGalaxy = { 10 } } }");
        routes.Init();
    }

    FloydShortestPath routes;
};

TEST_F(FloydShortestPathTest, RoutesAreShortestAndATieKeepsTheRouteThroughTheLowerNode) {
    EXPECT_THAT(routes.FindPath(10, 13), ElementsAre(11, 13));
    EXPECT_THAT(routes.FindPath(10, 11), ElementsAre(11));
    // One-way links: back from 11 to 10 goes round through 13.
    EXPECT_THAT(routes.FindPath(11, 10), ElementsAre(13, 10));
    EXPECT_THAT(routes.FindPath(12, 11), ElementsAre(13, 10, 11));
}

TEST_F(FloydShortestPathTest, QuestionsWithoutARouteGetAnEmptyOne) {
    EXPECT_THAT(routes.FindPath(10, 10), IsEmpty());
    EXPECT_THAT(routes.FindPath(10, 20), IsEmpty());               // closed
    EXPECT_THAT(routes.FindPath(10, 99), IsEmpty());               // no row
    EXPECT_THAT(routes.FindPath(20, 10), IsEmpty());               // a start that is not a node
    EXPECT_THAT(FloydShortestPath().FindPath(10, 13), IsEmpty());  // before Init
}

TEST_F(FloydShortestPathTest, NeighboursThatAreNoNodesGetNoLinkAndNoLogUnlessTheTableMarksThemOpen) {
    const FloydShortestPath::FloyItem& second = routes.floydPoints()[1];
    EXPECT_THAT(second.adjacentPointIds, ElementsAre(FloydShortestPath::NO_LINK, 3));
    EXPECT_THAT(routes.floydPoints()[2].adjacentPointIds, ElementsAre(3, FloydShortestPath::NO_LINK));
    EXPECT_THAT(log->Errors(), IsEmpty());

    FloydShortestPath::Matrix dist;
    FloydShortestPath::Matrix next;
    routes.FloydWarshall(dist, next);
    EXPECT_EQ(dist.At(0, 3), 2);
    EXPECT_EQ(dist.At(0, 0), 3);  // the shortest cycle lands on the diagonal
    EXPECT_EQ(next.At(0, 3), 1);
}

TEST_F(FloydShortestPathTest, ASecondInitChangesNothing) {
    Load<CSV::CSVGalaxyConfig>(
        "{ [10] = Row{ GalaxyID = 10, IsOpne = 1, ConnectedGalaxy = { 13 } },"
        "  [13] = Row{ GalaxyID = 13, IsOpne = 1 } }");
    routes.Init();
    EXPECT_EQ(routes.floydPoints().size(), 4u);
    EXPECT_THAT(routes.FindPath(10, 13), ElementsAre(11, 13));
}

// The relaxation as the route table first ran it: the intermediate node outermost, a
// shorter length only replacing a route.
void RelaxOverEveryIntermediate(FloydShortestPath::Matrix& dist, FloydShortestPath::Matrix& next) {
    const int32_t n = dist.n;
    for (int32_t k = 0; k < n; ++k) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t toVia = dist.At(i, k);
            if (toVia == FloydShortestPath::NO_ROUTE) continue;
            for (int32_t j = 0; j < n; ++j) {
                const int32_t fromVia = dist.At(k, j);
                if (fromVia != FloydShortestPath::NO_ROUTE && toVia + fromVia < dist.At(i, j)) {
                    dist.At(i, j) = toVia + fromVia;
                    next.At(i, j) = next.At(i, k);
                }
            }
        }
    }
}

// A galaxy table of up to 40 rows, some closed, whose neighbour lists hold open and closed
// galaxies, ids without a row, the galaxy itself and repeats; sparse maps fall apart into
// pieces, dense ones are full of equally long routes.
std::string RandomGateMap(std::mt19937& random, std::vector<int32_t>& ids) {
    const int32_t rows = std::uniform_int_distribution<int32_t>(1, 40)(random);
    const double linksPerRow = std::uniform_real_distribution<double>(0.3, 6.0)(random);
    ids.clear();
    for (int32_t i = 0; i < rows; ++i) ids.push_back(1000 + 7 * i);
    std::shuffle(ids.begin(), ids.end(), random);
    std::string table = "{";
    for (const int32_t id : ids) {
        const bool open = std::bernoulli_distribution(0.9)(random);
        std::vector<int32_t> neighbours;
        std::poisson_distribution<int32_t> count(linksPerRow);
        for (int32_t k = count(random); k > 0; --k) {
            const int32_t pick = std::uniform_int_distribution<int32_t>(0, 19)(random);
            if (pick == 0) {
                neighbours.push_back(id);
            } else if (pick == 1) {
                neighbours.push_back(5);  // no row
            } else if (pick == 2 && !neighbours.empty()) {
                neighbours.push_back(neighbours.front());
            } else {
                neighbours.push_back(ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random)]);
            }
        }
        table += fmt::format("[{0}] = Row{{ GalaxyID = {0}, IsOpne = {1}, ConnectedGalaxy = {{ {2} }} }},", id,
                             open ? 1 : 0, fmt::join(neighbours, ", "));
    }
    return table + "}";
}

// The benchmark's layout: galaxy i links to i+1, i+7, i+31 and i-1, wrapping.
std::string CirculantMap(int32_t galaxies, std::vector<int32_t>& ids) {
    ids.clear();
    std::string table = "{";
    for (int32_t i = 0; i < galaxies; ++i) {
        ids.push_back(i + 1);
        std::vector<int32_t> neighbours;
        for (const int32_t step : {1, 7, 31, galaxies - 1}) neighbours.push_back((i + step) % galaxies + 1);
        table += fmt::format("[{0}] = Row{{ GalaxyID = {0}, IsOpne = 1, ConnectedGalaxy = {{ {1} }} }},", i + 1,
                             fmt::join(neighbours, ", "));
    }
    return table + "}";
}

class FloydShortestPathAgreementTest : public BattleSceneTest {
protected:
    // Both matrices cell by cell, diagonal included, and every route the table answers.
    void ExpectTheRelaxationsAnswers(const std::vector<int32_t>& ids) {
        FloydShortestPath routes;
        routes.Init();
        FloydShortestPath::Matrix dist;
        FloydShortestPath::Matrix next;
        routes.InitializeMatrices(dist, next);
        RelaxOverEveryIntermediate(dist, next);
        FloydShortestPath::Matrix fastDist;
        FloydShortestPath::Matrix fastNext;
        routes.FloydWarshall(fastDist, fastNext);
        ASSERT_EQ(fastDist.n, dist.n);
        for (int32_t i = 0; i < dist.n; ++i) {
            for (int32_t j = 0; j < dist.n; ++j) {
                ASSERT_EQ(fastDist.At(i, j), dist.At(i, j)) << "dist " << i << " to " << j;
                ASSERT_EQ(fastNext.At(i, j), next.At(i, j)) << "next " << i << " to " << j;
            }
        }
        for (const int32_t from : ids) {
            for (const int32_t to : ids) {
                ASSERT_EQ(routes.FindPath(from, to), routes.GetShortestPath(next, from, to)) << from << " to " << to;
            }
        }
    }
};

TEST_F(FloydShortestPathAgreementTest, RandomGateMapsGetTheRelaxationsLengthsAndJumps) {
    std::mt19937 random(20261230);
    std::vector<int32_t> ids;
    for (int32_t map = 0; map < 300; ++map) {
        const std::string table = RandomGateMap(random, ids);
        SCOPED_TRACE(table);
        Load<CSV::CSVGalaxyConfig>(table);
        ExpectTheRelaxationsAnswers(ids);
        if (HasFatalFailure()) return;
    }
}

TEST_F(FloydShortestPathAgreementTest, TheBenchmarksLayoutGetsTheRelaxationsLengthsAndJumps) {
    std::vector<int32_t> ids;
    for (const int32_t galaxies : {2, 32, 33, 100}) {
        SCOPED_TRACE(galaxies);
        Load<CSV::CSVGalaxyConfig>(CirculantMap(galaxies, ids));
        ExpectTheRelaxationsAnswers(ids);
    }
}

}  // namespace
}  // namespace game::testing
