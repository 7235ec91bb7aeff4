// The star ports on the map and the generic proximity trigger: who takes the one notice
// and when, the rim, the radius-0 stop, the overlap notice and the protect distance.
#include <gtest/gtest.h>

#include "galaxy/objects/GalaxyObjectTrigger.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// One port manager works on the fixture's room, so a test moves room.ship, lets time pass and asks
// State() who holds the notice. TearDown clears the ports before the base tears down the room they
// were given.
class PortTriggerTest : public GalaxyObjectsTest {
protected:
    void TearDown() override {
        ports.Clear();
        GalaxyObjectsTest::TearDown();
    }
    GalaxyPortManager ports{&room};
};

TEST_F(PortTriggerTest, OfTwoPortsHoldingTheShipTheLaterTakesTheNoticeAndGivesItUpOnceOutside) {
    ports.Init({StarPort(1), StarPort(2)});
    room.ship.pos = Vector2(3, 0);
    // Three frames make 0.375 s, short of the 0.5 s tick, and the fourth reaches it. 0.125 is
    // exact in binary, so four of them add up to exactly 0.5 with no rounding.
    Frames(3, 0.125f);
    ports.Update();
    EXPECT_EQ(State().trigger(), nullptr) << "no tick before 0.5 s";
    Frames(1, 0.125f);
    ports.Update();
    EXPECT_EQ(State().trigger(), ports.Get(2));
    ASSERT_NE(State().galaxyStarPortInfo, nullptr);
    EXPECT_EQ(State().galaxyStarPortInfo->id(), 2);
    // Eight more frames cover a full second with the ship standing still. The later port must keep
    // the notice without showing it again.
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 0.125f);
        ports.Update();
    }
    std::vector<std::string> notices;
    // The room also records other calls, such as the overlap notice, so only the popup lines are
    // compared. TakeHeard empties the record, which lets the second half of the test start from
    // nothing.
    for (const std::string& line : TakeHeard()) {
        if (line.starts_with("openGalaxyPlanetPopup")) notices.push_back(line);
    }
    EXPECT_EQ(notices, std::vector<std::string>{"openGalaxyPlanetPopup(3, true)"});

    // This is 25 away from port 2's centre at (5, 0), well beyond its radius of 10.
    room.ship.pos = Vector2(30, 0);
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 0.125f);
        ports.Update();
    }
    notices.clear();
    for (const std::string& line : TakeHeard()) {
        if (line.starts_with("openGalaxyPlanetPopup")) notices.push_back(line);
    }
    EXPECT_EQ(notices, std::vector<std::string>{"openGalaxyPlanetPopup(3, false)"});
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(State().galaxyStarPortInfo, nullptr) << "a hidden star-port notice forgets its record";
}

TEST_F(PortTriggerTest, TheRimOfACircleCountsAsInside) {
    using Trigger = GalaxyObjectTrigger<std::int32_t, GalaxyPort>;
    // (6, 8) lies on the rim because 36 + 64 = 100 = 10². (7.1, 7.1) gives 100.82 and is outside
    // although both coordinates are below 10, so a plain box test would fail here.
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{10, 0}, true}, {{6, 8}, true}, {{10.001f, 0}, false}, {{0, -10}, true}, {{7.1f, 7.1f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Trigger::IsPointInCircle(c.point, Vector2(0, 0), 10.0f), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(Trigger::IsPointInCircle(Vector2(0, 0), Vector2(0, 0), 0.0f)) << "radius 0 holds its centre";

    ports.Init({StarPort(2)});
    room.ship.pos = Vector2(15, 0);  // on the rim of (5, 0) r 10
    Seconds(0.5f);
    ports.Update();
    EXPECT_EQ(State().trigger(), ports.Get(2));
    // The second tick checks that keeping the notice counts the rim as inside just as taking it
    // does; otherwise the popup would flicker for a ship resting there.
    Seconds(0.5f);
    ports.Update();
    EXPECT_EQ(State().trigger(), ports.Get(2)) << "keeps it on the rim";
}

TEST_F(PortTriggerTest, ARadiusZeroObjectEndsTheSearchButStillHoldsItsCentreAgainstPlacing) {
    // The order matters: port 3, the one with radius 0, comes first, so the search stops at it and
    // never reaches port 1 behind it.
    ports.Init({StarPort(3), StarPort(1)});
    room.ship.pos = Vector2(0, 0);
    EXPECT_EQ(ports.GetTrigger()->Check(&room.ship), nullptr);
    EXPECT_EQ(ports.GetTrigger()->Check(nullptr), nullptr);
    // The radius-0 port still refuses its own centre. For port 1, (10, 0) is refused and (10.5, 0)
    // allowed, so its protected range ends between the two.
    EXPECT_FALSE(ports.CheckAllOutOfProtectDistance(Vector2(40, 0)));
    EXPECT_FALSE(ports.CheckAllOutOfProtectDistance(Vector2(10, 0)));
    EXPECT_TRUE(ports.CheckAllOutOfProtectDistance(Vector2(10.5f, 0)));

    // Without Init there is no trigger, and Update and ClearMark must cope with that. The distance
    // query answers false, so nothing can be placed before the ports are known.
    GalaxyPortManager never(&room);
    EXPECT_FALSE(never.CheckAllOutOfProtectDistance(Vector2(500, 500))) << "no trigger yet: no placing";
    never.Update();
    never.ClearMark();
}

TEST_F(PortTriggerTest, APortTakesTheNoticeFromAHolderOfAnotherKindUnlessItsPriorityIsHigher) {
    ports.Init({StarPort(1)});
    room.ship.pos = Vector2(1, 1);
    // The port wins against 0 and 1 and loses from 2 up, so its own priority is 1 and a tie goes
    // to the newcomer.
    const struct {
        std::int32_t priority;
        bool taken;
    } cases[] = {{0, true}, {1, true}, {2, false}, {10, false}};
    for (const auto& c : cases) {
        OtherHolder holder(c.priority);
        // The holder is planted directly and Tick is called by hand, so neither the timer nor an
        // earlier search affects the case.
        State().SetTrigger(&holder);
        ports.GetTrigger()->Tick();
        EXPECT_EQ(State().trigger() == ports.Get(1), c.taken) << c.priority;
        EXPECT_TRUE(holder.shown.empty()) << "the previous holder gets no hide call";
        State().SetTrigger(nullptr);
    }

    // The loop left the trigger empty, so a null here shows that the tick took nothing although
    // port 1 is still in place.
    room.hasShip = false;
    ports.GetTrigger()->Tick();
    EXPECT_EQ(State().trigger(), nullptr) << "no own ship: nothing";
}

TEST_F(PortTriggerTest, AStarPortAndAUnionPortHoldingTheShipTakeTheNoticeFromEachOther) {
    // Both managers write to the same State, but each searches only its own ports. Their
    // priorities let either take over from the other, so the last one to tick holds the notice.
    GensGalaxyPortManager unions(&room);
    unions.Init({UnionPort(900, 21, 2, 0)});
    ports.Init({StarPort(1)});
    room.ship.pos = Vector2(1, 0);
    ports.GetTrigger()->Tick();
    EXPECT_EQ(State().trigger(), ports.Get(1));
    unions.GetTrigger()->Tick();
    EXPECT_EQ(State().trigger(), unions.Get(900));
    ports.GetTrigger()->Tick();
    EXPECT_EQ(State().trigger(), ports.Get(1));
    // The first number tells the kinds apart, 3 for the star port and 6 for the union port. A
    // takeover sends no hide for the loser.
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(3, true)", "openGalaxyPlanetPopup(6, true)",
                                                     "openGalaxyPlanetPopup(3, true)"}));

    unions.ClearMark();
    EXPECT_EQ(State().trigger(), ports.Get(1)) << "ClearMark releases its own kind only";
    ports.ClearMark();
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_TRUE(TakeHeard().empty()) << "released without a hide call";
}

TEST_F(PortTriggerTest, TheOverlapNoticeShowsOnEntryHidesOnceOnLeavingAndShowsAgainOnReentry) {
    ports.Init({StarPort(1)});
    room.ship.pos = Vector2(2, 0);
    // Each check compares with the remembered object, so the second call in the same place must
    // stay silent. The same holds for the pair of calls after leaving.
    ports.GetTrigger()->CheckOverlappingObject();
    ports.GetTrigger()->CheckOverlappingObject();
    EXPECT_EQ(ports.GetTrigger()->OverlappingObject(), ports.Get(1));
    room.ship.pos = Vector2(20, 0);
    ports.GetTrigger()->CheckOverlappingObject();
    ports.GetTrigger()->CheckOverlappingObject();
    EXPECT_EQ(ports.GetTrigger()->OverlappingObject(), nullptr);
    room.ship.pos = Vector2(2, 0);
    ports.GetTrigger()->CheckOverlappingObject();
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"showOverlappingObject(3, true)", "showOverlappingObject(3, false)",
                                        "showOverlappingObject(3, true)"}));

    ports.Refresh({});
    EXPECT_EQ(ports.GetTrigger()->OverlappingObject(), nullptr) << "a port leaving the map stops overlapping";
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"showOverlappingObject(3, false)"});
    EXPECT_NE(ports.Parent(), nullptr) << "Refresh keeps the parent";
}

TEST_F(PortTriggerTest, AHolderThatIsDestroyedStopsBeingTheHolder) {
    auto holder = std::make_unique<OtherHolder>(0);
    // State keeps a plain pointer, so the holder has to withdraw itself when destroyed or the
    // pointer would dangle.
    State().SetTrigger(holder.get());
    holder.reset();
    EXPECT_EQ(State().trigger(), nullptr);
}

}  // namespace
}  // namespace game::testing
