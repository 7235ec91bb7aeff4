// The route table over the galaxy table's open galaxies: the shortest chain of jumps with
// the first-found route kept on a tie, one-way links, closed and missing neighbours, and
// the questions that have no route.

#include <gmock/gmock.h>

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
    EXPECT_THAT(routes.FindPath(10, 20), IsEmpty());  // closed
    EXPECT_THAT(routes.FindPath(10, 99), IsEmpty());  // no row
    EXPECT_THAT(routes.FindPath(20, 10), IsEmpty());  // a start that is not a node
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
    Load<CSV::CSVGalaxyConfig>("{ [10] = Row{ GalaxyID = 10, IsOpne = 1, ConnectedGalaxy = { 13 } },"
                               "  [13] = Row{ GalaxyID = 13, IsOpne = 1 } }");
    routes.Init();
    EXPECT_EQ(routes.floydPoints().size(), 4u);
    EXPECT_THAT(routes.FindPath(10, 13), ElementsAre(11, 13));
}

}  // namespace
}  // namespace game::testing
