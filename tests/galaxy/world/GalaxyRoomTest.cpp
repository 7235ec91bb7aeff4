// The galaxy room's states: which managers a fixed, a random and a stellar-warfare room
// builds, an exit of a room that is off, pause and resume given twice, and the tick that
// waits for the own ship.
#include <gtest/gtest.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/objects/GalaxySceneryManagers.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"

namespace game::testing {
namespace {

// Drives a room of its own instead of the manager's, so that Enter, Pause, Update and Exit can be
// called directly. The manager still matters, since the room takes the current sun id from it.
class GalaxyRoomTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        Count(GameEventID::GalaxyProtalHide, portalHides);
        room.Init();
    }
    void TearDown() override {
        // The sun id lives in the manager, not in the room, so it is put back to 0 here. The room
        // then exits while the base fixture is still up; for a test that already left its room,
        // this exit only logs.
        Manager().curSunId = 0;
        room.Exit(false);
        GalaxyWorldTest::TearDown();
    }
    // The sun id and the config row must both be set before Enter, which chooses the room's kind
    // from them. Galaxy 5 with sun 0 gives a fixed room, and with sun 40 a stellar-warfare one.
    void EnterGalaxy(int32_t galaxyId, int32_t sunId = 0) {
        Manager().curSunId = sunId;
        room.SetConf(CSV::CSVGalaxyConfig::Get(galaxyId));
        room.Enter();
    }

    GalaxyRoom room;
    int portalHides = 0;
};

TEST_F(GalaxyRoomTest, AFixedARandomAndAStellarRoomEachBuildOnlyTheirKinds) {
    struct Case {
        const char* name;
        int32_t galaxyId;
        int32_t sunId;
        // Ports, statics, nebulas, rock belts, gates, suns, planets, player ports.
        std::vector<bool> built;
    };
    // The first and last cases use the same galaxy, so the sun id alone turns six of the eight
    // kinds off.
    for (const Case& c : {Case{"fixed", 5, 0, {true, true, false, false, true, true, true, true}},
                          Case{"random", 6, 0, {false, false, true, true, true, true, true, true}},
                          Case{"stellar warfare", 5, 40, {false, false, false, false, false, false, false, false}}}) {
        SCOPED_TRACE(c.name);
        EnterGalaxy(c.galaxyId, c.sunId);
        // A manager has a parent object only once the room has built it, so a null parent means
        // the kind was left out. The order here must match the order of the flags in Case.
        const std::vector<bool> built{room.Ports->Parent() != nullptr,   room.Statics->Parent() != nullptr,
                                      room.Nebulas->Parent() != nullptr, room.Rockbelts->Parent() != nullptr,
                                      room.Portals->Parent() != nullptr, room.Suns->Parent() != nullptr,
                                      room.Planets->Parent() != nullptr, room.playerPorts->Parent() != nullptr};
        EXPECT_EQ(built, c.built);
        // Every kind shows fleets, union ports, mines and sun monsters.
        EXPECT_NE(room.GensPorts->Parent(), nullptr);
        EXPECT_NE(room.sunMonsters->Parent(), nullptr);
        // Only the first two fleet calls are compared, as others may follow them; the range needs
        // at least two recorded calls.
        EXPECT_EQ((std::vector<std::string>(fleetCalls->begin(), fleetCalls->begin() + 2)),
                  (std::vector<std::string>{"Init", "EnterRoom"}));
        // The same room serves the next case, so it has to be off again, and the calls recorded by
        // this exit must not be taken for the next case's first two.
        room.Exit(false);
        fleetCalls->clear();
    }
}

// The room has been through Init but not Enter, so the first exit stops at its warning. The
// second, after Enter, does the full work: one portal hide, one break, then ClearSkillBuff before
// Clear.
TEST_F(GalaxyRoomTest, ExitingARoomThatIsOffOnlyLogs) {
    room.Exit(true);
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Warning), "GalaxyRoom.Exit"));
    EXPECT_EQ(portalHides, 0);
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(fleetCalls->empty());

    EnterGalaxy(5);
    fleetCalls->clear();
    room.Exit(true);
    EXPECT_FALSE(room.IsOn);
    EXPECT_EQ(portalHides, 1);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(*fleetCalls, (std::vector<std::string>{"ClearSkillBuff", "Clear"}));
    EXPECT_EQ(room.GensPorts->Parent(), nullptr);
}

TEST_F(GalaxyRoomTest, PauseAndResumeActOnceEach) {
    EnterGalaxy(5);
    fleetCalls->clear();
    room.Pause();
    room.Pause();
    EXPECT_TRUE(room.IsPaused);
    EXPECT_EQ(*fleetCalls, std::vector<std::string>{"Pause"});
    EXPECT_EQ(portalHides, 1);
    // Pausing switches the parent object off but keeps it, so Resume can show the same objects
    // again; Exit, in contrast, leaves the parent null.
    EXPECT_FALSE(room.GensPorts->Parent()->activeSelf());

    room.Resume();
    room.Resume();
    EXPECT_FALSE(room.IsPaused);
    EXPECT_EQ(*fleetCalls, (std::vector<std::string>{"Pause", "Resume"}));
    EXPECT_TRUE(room.GensPorts->Parent()->activeSelf());
    const std::vector<std::string> warnings = log->Messages(engine::LogType::Warning);
    // The first Resume does the work silently and the second finds the room running and warns,
    // which makes exactly one message with this text.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Resume"), 1);
}

TEST_F(GalaxyRoomTest, TheTickWaitsForTheOwnShipAndStopsWhilePaused) {
    EnterGalaxy(5);
    // Moving the ship out leaves the fleets without one while the test keeps it alive, so the same
    // ship can be handed back below and the tick starts without entering again.
    std::unique_ptr<FakeOwnShip> ship = std::move(fleets->ship);
    fleetCalls->clear();
    room.Update();
    EXPECT_TRUE(fleetCalls->empty());

    fleets->ship = std::move(ship);
    room.Update();
    EXPECT_EQ(*fleetCalls, std::vector<std::string>{"Update"});
    room.Pause();
    // Pause itself records a fleet call, so the list is cleared after it and not before.
    fleetCalls->clear();
    room.Update();
    EXPECT_TRUE(fleetCalls->empty());
}

// Uses a new room because the fixture's own went through Init while the makers were still
// installed. With empty makers, Enter, Update and Exit all have to manage with a null Fighter().
TEST_F(GalaxyRoomTest, WithoutFleetMakersARoomHasNoOwnShipAndTicksNothing) {
    GalaxyRoom::InstallFleetMakers({}, {});
    GalaxyRoom bare;
    bare.Init();
    bare.SetConf(CSV::CSVGalaxyConfig::Get(5));
    bare.Enter();
    EXPECT_EQ(bare.Fighter(), nullptr);
    bare.Update();
    bare.Exit(false);
    EXPECT_FALSE(bare.IsOn);
}

}  // namespace
}  // namespace game::testing
