/*
 * Checks planets on the galaxy map: the scale drawn at load, the distances at which a planet's
 * notice opens and closes, the protect distance, and the replacement of a planet's record. The
 * manager is filled by Init and asked by Update, which works from the position of the room's ship.
 * The holder and the current planet record live in the player state, so tests about them first
 * bring the ship close.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// srlId is the key for planets.Get, while planetId picks the config row, so several planets may
// share one row.
pb::ProtoPlanetInfo Planet(std::int32_t planetId, std::int64_t srlId, float x, float y) {
    pb::ProtoPlanetInfo planet;
    planet.SetPlanetId(planetId);
    planet.SetSrlId(srlId);
    planet.MutablePos().SetX(x);
    planet.MutablePos().SetY(y);
    return planet;
}

class PlanetTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'planet.prefab' } }");
        // The Size texts cover a proper range, a single number and a range whose lower end is not
        // a number.
        Load<CSV::CSVGalaxyPlanetConfig>(
            "{ [1] = Row{ ID = 1, Modle = 80, Size = '0.8#1.2', Radius = 20 },"
            "  [2] = Row{ ID = 2, Modle = 80, Size = '1.5', Radius = 0 },"
            "  [3] = Row{ ID = 3, Modle = 80, Size = 'big#2', Radius = 0 } }");
    }
    void TearDown() override {
        planets.Clear();
        // The player state may still hold a planet from this test, and that must not reach the
        // next one.
        State().SetTrigger(nullptr);
        GalaxyObjectsTest::TearDown();
    }
    void TickAt(Vector2 pos) {
        room.ship.pos = pos;
        // Lets enough time pass for the single Update below to make its distance check.
        Seconds(2.0f);
        planets.Update();
    }
    float ScaleOf(std::int64_t srlId) { return planets.Get(srlId)->gameObject()->transform()->localScale().x; }

    GalaxyPlanetManager planets{&room};
};

TEST_F(PlanetTest, ScaleIsDrawnFromTheSizeList) {
    std::set<float> drawn;
    // Each round loads afresh, so twenty draws from 0.8 to 1.2 should differ at least once.
    for (int entry = 0; entry < 20; ++entry) {
        planets.Init({Planet(1, 10, 0, 0), Planet(2, 20, 100, 0), Planet(3, 30, 200, 0)});
        Frames(1, 0.125f);
        EXPECT_GE(ScaleOf(10), 0.8f);
        EXPECT_LE(ScaleOf(10), 1.2f);
        drawn.insert(ScaleOf(10));
        ASSERT_NE(planets.Get(10)->model(), nullptr);
        EXPECT_EQ(ScaleOf(20), 1.0f) << "a single number is no range";
        // 'big' counts as 0, which leaves a range from 0 to 2.
        EXPECT_GE(ScaleOf(30), 0.0f);
        EXPECT_LE(ScaleOf(30), 2.0f);
        planets.Clear();
    }
    EXPECT_GT(drawn.size(), 1u) << "drawn again at each load";
}

TEST_F(PlanetTest, ReachIsRadiusPlus15AndTheNoticeGoesBeyond35) {
    planets.Init({Planet(1, 10, 0, 0)});
    // Opening needs a distance below 20 + 15 = 35, while closing needs one above it. At exactly 35
    // a closed notice stays closed and, further down, an open one stays open.
    TickAt(Vector2(35.0f, 0.0f));
    EXPECT_EQ(State().trigger(), nullptr);
    TickAt(Vector2(34.9f, 0.0f));
    EXPECT_EQ(State().trigger(), planets.Get(10));
    EXPECT_EQ(State().galaxyPlanetMinInfo, planets.Get(10)->Data);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(2, true)"}));
    TickAt(Vector2(0.0f, 35.0f));
    EXPECT_TRUE(TakeHeard().empty()) << "held, not reopened on every tick";
    TickAt(Vector2(0.0f, 35.01f));
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(2, false)"}));
}

TEST_F(PlanetTest, ProtectDistanceIgnoresTheRadius) {
    planets.Init({Planet(1, 10, 0, 0), Planet(2, 20, 100, 0)});
    // This point is 24 from planet 2, and one planet that close is enough to fail the check.
    EXPECT_FALSE(planets.CheckAllOutOfProtectDistance(Vector2(100.0f, 24.0f)));
    // Planet 1 is 26 away. If its radius of 20 counted, the point would still be inside.
    EXPECT_TRUE(planets.CheckAllOutOfProtectDistance(Vector2(26.0f, 0.0f))) << "the 20 radius plays no part";
}

TEST_F(PlanetTest, FreshRecordsReachThePlanetAndTheCurrentRecord) {
    planets.Init({Planet(1, 10, 0, 0)});
    // Brings planet 10 into reach so that its record becomes the current one, which the update
    // must then reach too.
    TickAt(Vector2());
    pb::ProtoPlanetInfo fresh = Planet(1, 10, 0, 0);
    fresh.SetOwnerId(77);
    planets.ResetPlanetData(fresh);
    EXPECT_EQ(planets.Get(10)->Data->ownerId(), 77);
    EXPECT_EQ(State().galaxyPlanetMinInfo->ownerId(), 77);

    // Same planetId but an unknown srlId: the match is by srlId, so nothing changes and no planet
    // is added.
    pb::ProtoPlanetInfo stranger = Planet(1, 99, 0, 0);
    stranger.SetOwnerId(5);
    planets.ResetPlanetData(stranger);
    EXPECT_EQ(State().galaxyPlanetMinInfo->ownerId(), 77);
    EXPECT_EQ(planets.Get(99), nullptr);
}

}  // namespace
}  // namespace game::testing
