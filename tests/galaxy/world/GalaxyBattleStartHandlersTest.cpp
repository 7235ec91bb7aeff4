// The battle server's galaxy challenges: each runs its steps in its own order, keeps its
// reply in the room and starts its battle; the kept replies let the battle's result
// reports reach the battle server.

#include <gmock/gmock.h>

#include <functional>

#include "battle/units/ResultReports.h"
#include "battle/units/ResultServers.h"
#include "galaxy/world/GalaxyRoom.h"
#include "tests/galaxy/world/GalaxyHandlersFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Handlers log their steps in road.steps, and the tests compare that log with a complete expected
// list. These five steps open most of the expected lists, in this order, before the conversion and
// the battle. The enemy challenge is the exception: it expects "convert" ahead of them, so its
// case spells out the whole list.
const std::vector<std::string> kPrelude = {"pause", "close", "leave", "dispose", "hide"};

// Works on a copy, so the shared prelude stays as it is for the next case. PreludeThen({"convert",
// "friend 9"}) gives seven steps: the five of the prelude, then these two.
std::vector<std::string> PreludeThen(std::vector<std::string> rest) {
    std::vector<std::string> steps = kPrelude;
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

// One challenge reply and the complete log it must leave. An empty list of steps is a demand too:
// the handler must then log nothing at all.
struct StartCase {
    const char* name;
    // Builds its own message on each call. The lambdas below take auto&, which this signature
    // fixes to GalaxyBattleServerHandlers&.
    std::function<void(GalaxyBattleServerHandlers&)> deliver;
    std::vector<std::string> steps;
};

TEST_F(GalaxyHandlersTest, EachGalaxyChallengeRunsItsStepsInItsOrderAndStartsItsBattle) {
    // Needed before the loop, because the handlers that keep their reply do nothing when there is
    // no room to keep it in.
    EnterGalaxy5();
    const std::vector<StartCase> cases = {
        {"enemy in the room",
         [](auto& h) {
             pb::S2CChallangeGalaxyEnemy m;
             m.SetFromPlayerId(9);
             // With the room entered, the conversion comes before the prelude and the background
             // fight is set to none at the end. Outside the room the same message gives "convert",
             // "back 9".
             h.OnS2CChallangeGalaxyEnemy(m);
         },
         {"convert", "pause", "close", "leave", "dispose", "hide", "friend 9", "back none"}},
        {"star port chapter",
         [](auto& h) {
             pb::S2CStarPortChallenge m;
             // The battle's number is not the chapter id: chapter 3 must start "freedom 2".
             m.SetChapterId(3);
             h.OnS2CStarPortChallenge(m);
         },
         PreludeThen({"convert", "freedom 2"})},
        {"star port defender",
         [](auto& h) {
             pb::S2CStarPortChallenge m;
             // The chapter is left unset, so the same handler takes its other path and starts a
             // friend battle against player 9.
             m.SetFromPlayerId(9);
             h.OnS2CStarPortChallenge(m);
         },
         PreludeThen({"convert", "friend 9"})},
        {"entrust chapter",
         [](auto& h) {
             pb::S2CChallengeEntrustChapter m;
             m.SetChapaterId(4);
             h.OnS2CChallengeEntrustChapter(m);
         },
         PreludeThen({"convert", "freedom 3"})},
        {"entrust without a chapter",
         [](auto& h) {
             pb::S2CChallengeEntrustChapter m;
             // Chapter 0 still runs the prelude, but nothing is converted and no battle starts.
             // The union port case that follows differs: without a chapter it must not even run
             // the prelude.
             m.SetChapaterId(0);
             h.OnS2CChallengeEntrustChapter(m);
         },
         kPrelude},
        {"union port without a chapter",
         [](auto& h) {
             pb::S2CStarPortGensChallenge m;
             h.OnS2CStarPortGensChallenge(m);
         },
         {}},
        {"union port",
         [](auto& h) {
             pb::S2CStarPortGensChallenge m;
             m.SetChapterId(5);
             h.OnS2CStarPortGensChallenge(m);
         },
         PreludeThen({"convert", "freedom 5"})},
        {"NPC",
         [](auto& h) {
             pb::S2CGalaxyNPCChallenge m;
             h.OnS2CGalaxyNPCChallenge(m);
         },
         PreludeThen({"convert", "freedom 7"})},
        {"mine of type 4",
         [](auto& h) {
             pb::S2CChallengeMonsterMine m;
             // Mines 40 and 41 both lead to number 9 and differ in the kind of battle, "freedom"
             // against "fast".
             m.SetMineId(40);
             h.OnS2CChallengeMonsterMine(m);
         },
         PreludeThen({"convert", "freedom 9"})},
        {"mine of another type",
         [](auto& h) {
             pb::S2CChallengeMonsterMine m;
             m.SetMineId(41);
             h.OnS2CChallengeMonsterMine(m);
         },
         PreludeThen({"convert", "fast 9"})},
        {"mine without a row",
         [](auto& h) {
             pb::S2CChallengeMonsterMine m;
             // A mine id missing from the table is treated like a mine of another type, so it ends
             // in the fast battle and does not stop the challenge.
             m.SetMineId(99);
             h.OnS2CChallengeMonsterMine(m);
         },
         PreludeThen({"convert", "fast 9"})},
        {"planet chapter",
         [](auto& h) {
             pb::S2CGalaxyPlanetChallenge m;
             m.SetChapterId(2);
             h.OnS2CGalaxyPlanetChallenge(m);
         },
         PreludeThen({"convert", "freedom 8"})},
        {"planet holder",
         [](auto& h) {
             pb::S2CGalaxyPlanetChallenge m;
             m.SetFromPlayerId(9);
             h.OnS2CGalaxyPlanetChallenge(m);
         },
         PreludeThen({"convert", "friend 9"})},
        {"sun monster",
         [](auto& h) {
             pb::S2CChallengeBattleSunMonster m;
             h.OnS2CChallengeBattleSunMonster(m);
         },
         PreludeThen({"convert", "freedom 10"})},
    };
    for (const StartCase& c : cases) {
        // The cases share one room and one log. Without this, the steps of entering the room or of
        // the case before would count against the current one.
        road.steps.clear();
        c.deliver(handlers);
        // Order and length must both match. A mismatch prints the case's name and the loop goes on
        // to the remaining cases.
        EXPECT_THAT(road.steps, ElementsAreArray(c.steps)) << c.name;
    }
}

TEST_F(GalaxyHandlersTest, AMineChallengeHidesTheBusyMask) {
    EnterGalaxy5();
    pb::S2CChallengeMonsterMine mine;
    handlers.OnS2CChallengeMonsterMine(mine);
    EXPECT_EQ(busy.hidden, 1);
}

TEST_F(GalaxyHandlersTest, AnEnemyChallengeOutsideTheRoomOnlyPreparesTheBackgroundFight) {
    pb::S2CChallangeGalaxyEnemy enemy;
    enemy.SetFromPlayerId(9);
    handlers.OnS2CChallangeGalaxyEnemy(enemy);
    EXPECT_THAT(road.steps, ElementsAre("convert", "back 9"));

    EnterGalaxy5();
    // The second way to be outside: a room was entered and then left. The log is cleared after the
    // exit so that only the steps of the second delivery are compared.
    Room().Exit(false);
    road.steps.clear();
    handlers.OnS2CChallangeGalaxyEnemy(enemy);
    EXPECT_THAT(road.steps, ElementsAre("convert", "back 9"));
}

TEST_F(GalaxyHandlersTest, AChallengeThatKeepsItsReplyDoesNothingWithoutARoom) {
    pb::S2CStarPortChallenge port;
    port.SetChapterId(3);
    handlers.OnS2CStarPortChallenge(port);
    pb::S2CChallengeMonsterMine mine;
    handlers.OnS2CChallengeMonsterMine(mine);
    pb::S2CGalaxyNPCChallenge npc;
    handlers.OnS2CGalaxyNPCChallenge(npc);
    EXPECT_TRUE(road.steps.empty());
    // The mine reply still takes down the busy mask its request put up.
    EXPECT_EQ(busy.hidden, 1);
}

TEST_F(GalaxyHandlersTest, WithoutABattleRoadAChallengeStartsNothing) {
    EnterGalaxy5();
    // Taken away after the room is entered, so the missing road is the sole reason for the
    // refusal. The reply must not be kept either, which is what the null at the end shows.
    handlers.InstallRoad(nullptr);
    pb::S2CStarPortChallenge port;
    port.SetPortId(7);
    handlers.OnS2CStarPortChallenge(port);
    EXPECT_EQ(Room().s2CStarPortChallenge(), nullptr);
}

TEST_F(GalaxyHandlersTest, TheKeptRepliesLetEachGalaxyResultReachTheBattleServerOnce) {
    EnterGalaxy5();
    // The result reports find the kept replies through this interface, not through the fixture's
    // room, so both must be the same object before the rest means anything.
    ASSERT_EQ(IGalaxyRoomChallenges::Room(), &Room());
    // Registered statically with pointers to the fixture's members; the matching call with nulls
    // after the reports keeps them from outliving this test.
    ResultServers::SetProxies(&logic, &battle);
    pb::S2CStarPortChallenge port;
    port.SetChapterId(3);
    port.SetPortId(7);
    handlers.OnS2CStarPortChallenge(port);
    pb::S2CGalaxyPlanetChallenge planet;
    planet.SetChapterId(2);
    planet.SetSrlId(8);
    handlers.OnS2CGalaxyPlanetChallenge(planet);
    pb::S2CChallengeEntrustChapter entrust;
    entrust.SetChapaterId(4);
    handlers.OnS2CChallengeEntrustChapter(entrust);
    pb::S2CStarPortGensChallenge gensPort;
    gensPort.SetChapterId(5);
    gensPort.SetGensPortSrl(11);
    handlers.OnS2CStarPortGensChallenge(gensPort);
    pb::S2CGalaxyNPCChallenge npc;
    npc.SetNpcSrl(12);
    handlers.OnS2CGalaxyNPCChallenge(npc);
    pb::S2CChallengeMonsterMine mine;
    mine.SetMineSrlId(13);
    handlers.OnS2CChallengeMonsterMine(mine);
    // Drops what was recorded up to here, so the total at the end counts the reports alone.
    Forget();

    // None of these calls is given an id. The numbers found in the requests can therefore only
    // come from the replies kept above.
    ResultReports::SendStarPortResult(true);
    ResultReports::SendPlanetResult(true, "planet result");
    ResultReports::SendEntrustResult(true);
    ResultReports::SendGensGalaxyPortResult(true, BattleData{}, nullptr);
    ResultReports::SendGalaxyNPCResult(false);
    ResultReports::SendGalaxyMineResult(true);
    ResultServers::SetProxies(nullptr, nullptr);

    // The port id 7 was set on the challenge reply alone; finding it here proves the path from
    // reply to room to report. The other five ids are checked the same way.
    EXPECT_EQ(battleRequests->Only<pb::C2SStarPortChallengeResult>().portId(), 7);
    EXPECT_EQ(battleRequests->Only<pb::C2SGalaxyPlanetChallengeResult>().srlId(), 8);
    EXPECT_EQ(battleRequests->Only<pb::C2SNotifyEntrustChapterResult>().chapterId(), 4);
    EXPECT_EQ(battleRequests->Only<pb::C2SStarPortGensChallengeResult>().gensPortSrl(), 11);
    EXPECT_EQ(battleRequests->Only<pb::C2SGalaxyNPCChallengeResult>().npcSrl(), 12);
    EXPECT_EQ(battleRequests->Only<pb::C2SChallengeMonsterMineResult>().mineSrlId(), 13);
    // Six reports, six requests: none is sent twice and nothing else goes to the battle server.
    EXPECT_EQ(battleRequests->requests.size(), 6u);
}

}  // namespace
}  // namespace game::testing
