// The battle-start messages: which players and ships each side brings, in
// which order, and the values particular to each mode.

#include "BattleDataFixture.h"
#include "battle/core/ProtoData2ClientData.h"
#include "network/PlayerManager.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/shared_records.pb.h"

namespace game::test {
namespace {

using P = ProtoData2ClientData;

// The local player's id. Other sides use ids such as 2000, so a ship's serial tells whose it is:
// 20001 is the second ship of 2000.
constexpr int64_t kSignedIn = 1000;

class MessageConversion : public BattleDataTest {
protected:
    // The player manager is shared by the whole process, so the id is set again for each test.
    MessageConversion() { Player::PlayerManager::Instance().SetPlayerID(kSignedIn); }

    // A player with a main ship and a second ship (server serials id*10 and id*10+1),
    // one reinforcement, and a super weapon on the main ship.
    static pb::ProtoBattlePlayerInfo Side(int64_t playerId) {
        // For id 1000 the ships get serials 10000 and 10001 and the reinforcement 10002. Id 0
        // gives 0, 1 and 2.
        pb::ProtoBattlePlayerInfo player =
            Player(playerId, {Ship(true, 0, playerId * 10), Ship(false, 1, playerId * 10 + 1)},
                   {Ship(true, 2, playerId * 10 + 2)});
        player.shipInfos()[0].singGirls().resize(1);
        // The sing girl entry is what becomes a super weapon in the converted battle.
        player.shipInfos()[0].singGirls()[0].SetSingGirlId(401);
        player.shipInfos()[0].singGirls()[0].battleAttrs() = {Attr(500, 1)};
        player.SetPlayerName("name" + std::to_string(playerId));
        // Robot id and power are derived from the player id, so a mixed-up side shows: 2000 gives
        // robot 2005 and power 6000.
        player.SetRobotId(static_cast<int32_t>(playerId) + 5);
        player.SetMaxShipCnt(4);
        player.SetPower(static_cast<int32_t>(playerId) * 3);
        player.SetIconId(11);
        player.SetHeadFrameId(12);
        player.SetBattleLicenceLv(13);
        return player;
    }

    // Each listed ship as (server serial, faction, player id).
    struct ShipRow {
        int64_t srl;
        EFactionType faction;
        int64_t playerId;
        // The defaulted comparison lets a whole list be checked at once, order included.
        bool operator==(const ShipRow&) const = default;
    };
    static std::vector<ShipRow> Rows(const AirShipInfoList& ships) {
        std::vector<ShipRow> rows;
        for (const auto& ship : ships) rows.push_back({ship->ShipSeverSrl, ship->FactionType, ship->PlayerId});
        return rows;
    }
    // Ids come in the order the container yields them, which the tests expect to be the order of
    // registration, not of size: 2000 stands before 1000 in the arena.
    static std::vector<int64_t> Players(const BattleData& data) {
        std::vector<int64_t> ids;
        for (const auto& [id, info] : data.multiPlayerInfos) ids.push_back(id);
        return ids;
    }
    // Super weapons point back to their ship, so the ship's serial tells which side brought each
    // weapon.
    static std::vector<int64_t> WeaponCarriers(const BattleData& data) {
        std::vector<int64_t> srls;
        for (const SuperWeaponInfo* weapon : data.SuperWeaponInfos) srls.push_back(weapon->ShipInfo->ShipSeverSrl);
        return srls;
    }

    static constexpr auto D = EFactionType::Defense;
    static constexpr auto A = EFactionType::Attacker;
};

TEST_F(MessageConversion, ChapterBringsTheOwnSideWithReinforcementsAndWeapons) {
    pb::S2CChallengeChapter message;
    message.SetChapterId(301);
    message.SetMileAge(40);
    message.SetLeftFlotsamCnt(3);
    message.MutableBattlePlayerInfo() = Side(kSignedIn);
    const auto data = P::ProtoPVEBattleData2BattleData(message);

    ASSERT_TRUE(data);
    EXPECT_EQ(data->DungeonID, 301);
    EXPECT_EQ(data->MileAge, 40);
    EXPECT_EQ(data->SurplusPickNum, 3);
    EXPECT_EQ(Rows(data->AirShipInfos), (std::vector<ShipRow>{{10000, D, kSignedIn}, {10001, D, kSignedIn}}));
    EXPECT_EQ(Rows(data->AidShipInfos), (std::vector<ShipRow>{{10002, D, kSignedIn}}));
    // SelfMainAirShipInfo refers to the ship owned by AirShipInfos and is no copy.
    EXPECT_EQ(data->SelfMainAirShipInfo, data->AirShipInfos[0].get());
    EXPECT_EQ(data->EnemyMainAirShipInfo, nullptr);
    EXPECT_EQ(WeaponCarriers(*data), (std::vector<int64_t>{10000}));
    EXPECT_EQ(data->AirShipInfos[0]->MaxHp, 1000) << "no hit-point scale outside PVP";

    const MultiPlayerInfo& info = *data->multiPlayerInfos.At(kSignedIn);
    EXPECT_EQ(info.playerName, "name1000");
    EXPECT_EQ(info.playerIcon, 11);
    EXPECT_EQ(info.playerHeadFame, 12);
    EXPECT_EQ(info.playLevel, 13);
    EXPECT_EQ(info.fightValue, 3000);
    EXPECT_EQ(info.factionType, D);
    EXPECT_TRUE(info.leader);
    // Only leader is set in this mode; self stays false although the player is the signed-in one.
    // The multiplayer room, by contrast, sets self.
    EXPECT_FALSE(info.self);
    EXPECT_EQ(data->EnemyPlayerId, "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageConversion, ArenaListsTheOpponentFirstAndCollectsNoWeapons) {
    pb::S2CJJCFight message;
    message.MutableBattleInfo() = Side(kSignedIn);
    message.MutableOtherBattleInfo() = Side(2000);
    message.SetPlayerId("robot-7");
    message.SetType(2);
    message.SetMyRank(15);
    // The tactics are attached to the signed-in player's main ship by its serial. They are part of
    // the message in both rounds, but only the galaxy round may apply them.
    message.battleInfo()->MutableGalaxyTeam().shipTacticses().resize(1);
    message.battleInfo()->galaxyTeam()->shipTacticses()[0].SetShipSrl(10000);
    message.battleInfo()->galaxyTeam()->shipTacticses()[0].SetTactics(2);

    for (const bool isGalaxyFight : {false, true}) {
        const auto data = P::ProtoPVPBattleData2BattleData(message, isGalaxyFight);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->DungeonID, 22222);
        EXPECT_EQ(data->EnemyPlayerId, "robot-7");
        EXPECT_EQ(data->PVPFightType, 2);
        EXPECT_EQ(data->MyPVPRank, 15);
        EXPECT_EQ(data->EnemyRoboId, 2005);
        EXPECT_EQ(data->EnemyPlayerName, "name2000");
        // Opponent first holds for ships and for players, although the message carries the own
        // side as battleInfo.
        EXPECT_EQ(
            Rows(data->AirShipInfos),
            (std::vector<ShipRow>{{20000, A, 2000}, {20001, A, 2000}, {10000, D, kSignedIn}, {10001, D, kSignedIn}}));
        // Side put a reinforcement and a super weapon on both sides, so empty lists mean that the
        // conversion left them out.
        EXPECT_TRUE(data->AidShipInfos.empty());
        EXPECT_TRUE(data->SuperWeaponInfos.empty());
        EXPECT_EQ(Players(*data), (std::vector<int64_t>{2000, kSignedIn}));
        EXPECT_EQ(data->SelfMainAirShipInfo->ShipSeverSrl, 10000);
        EXPECT_EQ(data->EnemyMainAirShipInfo->ShipSeverSrl, 20000);
        EXPECT_EQ(data->AirShipInfos[0]->MaxHp, 2000) << "PVP hit points are scaled";
        EXPECT_EQ(data->SelfMainAirShipInfo->Tactics, isGalaxyFight ? EShipTactics::Master : EShipTactics::Free);
    }
}

TEST_F(MessageConversion, GalaxyDuelsKeepBothPlayersIds) {
    pb::S2CChallangeGalaxyEnemy enemy;
    enemy.MutableBattleInfo() = Side(kSignedIn);
    enemy.MutableOtherBattleInfo() = Side(2000);
    enemy.SetOtherEnergyPrepareCostRate(150);
    pb::S2CStarPortChallenge port;
    port.MutableBattleInfo() = Side(kSignedIn);
    port.MutableOtherBattleInfo() = Side(2000);
    pb::S2CGalaxyPlanetChallenge planet;
    planet.MutableBattleInfo() = Side(kSignedIn);
    planet.MutableOtherBattleInfo() = Side(2000);

    // The message type decides the order: the enemy challenge lists the opponent first, star port
    // and planet the own side.
    const std::vector<ShipRow> otherFirst{
        {20000, A, 2000}, {20001, A, 2000}, {10000, D, kSignedIn}, {10001, D, kSignedIn}};
    const std::vector<ShipRow> ownFirst{
        {10000, D, kSignedIn}, {10001, D, kSignedIn}, {20000, A, 2000}, {20001, A, 2000}};
    struct Case {
        P::Result data;
        int32_t galaxyBattleType;
        std::vector<ShipRow> ships;
        std::vector<int64_t> players;
    };
    // The argument type picks the overload, and each one writes its own GalaxyBattleType from 1 to
    // 3.
    const Case cases[] = {
        {P::ProtoPVPBattleData2BattleData(enemy), 1, otherFirst, {2000, kSignedIn}},
        {P::ProtoPVPBattleData2BattleData(port), 2, ownFirst, {kSignedIn, 2000}},
        {P::ProtoPVPBattleData2BattleData(planet), 3, ownFirst, {kSignedIn, 2000}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.data);
        EXPECT_EQ(c.data->GalaxyBattleType, c.galaxyBattleType);
        EXPECT_EQ(c.data->DungeonID, 22222);
        EXPECT_EQ(c.data->GalaxyPlayerId, kSignedIn);
        EXPECT_EQ(c.data->GalaxyEnemyId, 2000);
        EXPECT_EQ(c.data->EnemyRoboId, 2005);
        EXPECT_EQ(c.data->EnemyPlayerName, "name2000");
        EXPECT_EQ(Rows(c.data->AirShipInfos), c.ships) << c.galaxyBattleType;
        EXPECT_EQ(Players(*c.data), c.players) << c.galaxyBattleType;
        EXPECT_TRUE(c.data->AidShipInfos.empty());
        EXPECT_TRUE(c.data->SuperWeaponInfos.empty());
    }
    EXPECT_EQ(cases[0].data->OtherEnergyPrepareCostRate, 150);
}

TEST_F(MessageConversion, FriendBattleListsTheStartersShipsFirst) {
    pb::S2CFriendBattle message;
    // Neither side has the signed-in id, which shows where the ids on the ships come from: Defense
    // ships get the start player's id, the friend's ships 0.
    message.MutableSelfBattleInfo() = Side(3000);
    message.MutableFriendBattleInfo() = Side(2000);
    struct Case {
        int64_t startPlayerId;
        std::vector<ShipRow> ships;
    };
    // When the starter is the signed-in player, the own ships lead; with starter 4000 the friend's
    // ships do. Factions stay the same in both cases.
    const Case cases[] = {
        {kSignedIn, {{30000, D, kSignedIn}, {30001, D, kSignedIn}, {20000, A, 0}, {20001, A, 0}}},
        {4000, {{20000, A, 0}, {20001, A, 0}, {30000, D, 4000}, {30001, D, 4000}}},
    };
    for (const Case& c : cases) {
        message.SetStartPlayerId(c.startPlayerId);
        const auto data = P::ProtoFriendBattleData2BattleData(message);
        ASSERT_TRUE(data);
        EXPECT_EQ(Rows(data->AirShipInfos), c.ships) << c.startPlayerId;
        // Player records keep the ids and order from the message and do not follow the starter.
        EXPECT_EQ(Players(*data), (std::vector<int64_t>{3000, 2000}));
        EXPECT_EQ(data->EnemyPlayerName, "name2000");
        EXPECT_EQ(data->DungeonID, 22222);
        EXPECT_TRUE(data->SuperWeaponInfos.empty());
    }
}

TEST_F(MessageConversion, FreedomBattlesBringBothSidesWithReinforcementsAndWeapons) {
    pb::S2CChallengeFreeBattleChapter chapter;
    chapter.SetChapterId(501);
    pb::S2CGalaxyNPCChallenge npc;
    npc.SetChapterId(502);
    pb::S2CChallengeMonsterMine mine;
    mine.SetChapterId(503);
    pb::S2CChallengeEntrustChapter entrust;
    entrust.SetChapaterId(504);
    pb::S2CStarPortChallenge port;
    port.SetChapterId(505);
    pb::S2CGalaxyPlanetChallenge planet;
    planet.SetChapterId(506);
    // The message types differ but have these two sides in common, so a generic lambda fills them
    // all.
    const auto sides = [](auto& message) {
        message.MutableBattleInfo() = Side(kSignedIn);
        message.MutableOtherBattleInfo() = Side(0);
    };
    sides(chapter);
    sides(npc);
    sides(mine);
    sides(entrust);
    sides(port);
    sides(planet);
    // The order matches the chapter ids 501 to 506 given above, since the loop counts the expected
    // id up.
    const P::Result results[] = {
        P::ProtoFreedomBattleData2BattleData(chapter), P::ProtoFreedomBattleData2BattleData(npc),
        P::ProtoFreedomBattleData2BattleData(mine),    P::ProtoFreedomBattleData2BattleData(entrust),
        P::ProtoFreedomBattleData2BattleData(port),    P::ProtoFreedomBattleData2BattleData(planet),
    };
    int32_t dungeon = 501;
    for (const P::Result& data : results) {
        ASSERT_TRUE(data);
        EXPECT_EQ(data->DungeonID, dungeon++);
        EXPECT_EQ(data->MyMaxAirShipCnt, 4);
        EXPECT_EQ(Rows(data->AirShipInfos),
                  (std::vector<ShipRow>{{10000, D, kSignedIn}, {10001, D, kSignedIn}, {0, A, 0}, {1, A, 0}}));
        EXPECT_EQ(Rows(data->AidShipInfos), (std::vector<ShipRow>{{10002, D, kSignedIn}, {2, A, 0}}));
        EXPECT_EQ(WeaponCarriers(*data), (std::vector<int64_t>{10000, 0}));
        EXPECT_EQ(data->SelfMainAirShipInfo->ShipSeverSrl, 10000);
        EXPECT_EQ(data->EnemyMainAirShipInfo, data->AirShipInfos[2].get());
        EXPECT_EQ(Players(*data), (std::vector<int64_t>{kSignedIn, 0}));
        EXPECT_EQ(data->multiPlayerInfos.At(0)->factionType, A);
    }
    // Player id 0 is reported once in each of the six conversions but is registered all the same.
    EXPECT_EQ(errors, std::vector<std::string>(6, "CreateMultiPlayerInfo创建异常：playeid 为 0"));
}

TEST_F(MessageConversion, BossFightsStartTheEnemyMainShipWithTheServersState) {
    const int64_t big = (int64_t{1} << 32) + 5;  // held in 32 bits: 5
    pb::S2CStarPortGensChallenge gensPort;
    gensPort.SetChapterId(601);
    gensPort.SetBossHp(big);
    gensPort.SetBossShield(70);
    pb::S2CChallengeGensBoss gensBoss;
    // No chapter id is set here: boss 81 leads to barrier 9001 in CSVUnionBoss, which becomes
    // DungeonID.
    gensBoss.SetBossId(81);
    gensBoss.SetBossHp(900);
    gensBoss.SetShield(80);
    pb::S2CChallengeBattleSunMonster sun;
    sun.SetChapterId(603);
    sun.MutableMonsterInfo().SetMonsterId(91);
    sun.MutableMonsterInfo().SetSrlId(123456789012);
    sun.MutableMonsterInfo().SetBossHp(800);
    sun.MutableMonsterInfo().SetShield(60);
    // Same message except for the monster. Row 91 has Type 1 and takes the server's 800 and 60;
    // row 92 has Type 2 and starts with its own 1000 hit points and no shield.
    pb::S2CChallengeBattleSunMonster plainSun = sun;
    plainSun.MutableMonsterInfo().SetMonsterId(92);
    const auto sides = [](auto& message) {
        message.MutableBattleInfo() = Side(kSignedIn);
        message.MutableOtherBattleInfo() = Side(2000);
    };
    sides(gensPort);
    sides(gensBoss);
    sides(sun);
    sides(plainSun);

    struct Case {
        P::Result data;
        int32_t dungeon, hp, shield;
        size_t aidShips;
    };
    const Case cases[] = {
        {P::ProtoFreedomBattleData2BattleData(gensPort), 601, 5, 70, 1},
        {P::ProtoChallengeGensBossData(gensBoss), 9001, 900, 80, 2},
        {P::ProtoFreedomBattleData2BattleData(sun), 603, 800, 60, 2},
        {P::ProtoFreedomBattleData2BattleData(plainSun), 603, 1000, 0, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.data);
        EXPECT_EQ(c.data->DungeonID, c.dungeon);
        const AirShipInfo& boss = *c.data->EnemyMainAirShipInfo;
        EXPECT_EQ(boss.ShipSeverSrl, 20000);
        EXPECT_EQ(boss.Hp, c.hp) << c.dungeon;
        EXPECT_EQ(boss.Shield, c.shield) << c.dungeon;
        // The server's state replaces only the current hit points, so a boss may start wounded
        // with 5 of 1000.
        EXPECT_EQ(boss.MaxHp, 1000);
        EXPECT_EQ(c.data->AidShipInfos.size(), c.aidShips) << "the guild star port keeps no enemy reinforcement";
        EXPECT_EQ(c.data->AirShipInfos.size(), 4u);
    }
    EXPECT_EQ(cases[1].data->BossId, 81);
    EXPECT_EQ(cases[2].data->monsterId, 91);
    // The serial is larger than 32 bits can hold and has to arrive whole, unlike the boss hit
    // points above.
    EXPECT_EQ(cases[2].data->monsterSrlId, 123456789012);
}

TEST_F(MessageConversion, MultiplayerRoomMarksTheLocalPlayerAndTheLeader) {
    pb::S2CRoomStart message;
    pb::ProtoMulitRoomInfo& room = message.MutableRoomInfo();
    room.SetChapterId(701);
    room.SetRoomId(88);
    // The room's player id names the leader, here 3000, and not the local player.
    room.SetRoomPlayerId(3000);
    room.playerInfos() = {Side(3000), Side(kSignedIn)};
    message.MutableMonsterInfo() = Side(0);
    // Replaces the 5 that Side derives from id 0; the monster side's robot id becomes
    // FreeBattleId.
    message.monsterInfo()->SetRobotId(909);
    const auto data = P::ProtoMultiPersonData2BattleData(message);

    ASSERT_TRUE(data);
    EXPECT_EQ(data->DungeonID, 701);
    EXPECT_EQ(data->roomId, 88);
    EXPECT_EQ(data->FreeBattleId, 909);
    EXPECT_EQ(
        Rows(data->AirShipInfos),
        (std::vector<ShipRow>{
            {30000, D, 3000}, {30001, D, 3000}, {10000, D, kSignedIn}, {10001, D, kSignedIn}, {0, A, 0}, {1, A, 0}}));
    // Ship 30002 is missing: of the players' reinforcements only the local player's are taken,
    // along with the monsters'. Ships and super weapons come from all three sides.
    EXPECT_EQ(Rows(data->AidShipInfos), (std::vector<ShipRow>{{10002, D, kSignedIn}, {2, A, 0}}));
    // Self is found by the signed-in id, not by position, since player 3000 stands first in the
    // room.
    EXPECT_EQ(data->SelfMainAirShipInfo->ShipSeverSrl, 10000);
    EXPECT_EQ(data->EnemyMainAirShipInfo->ShipSeverSrl, 0);
    EXPECT_EQ(WeaponCarriers(*data), (std::vector<int64_t>{30000, 10000, 0}));
    EXPECT_EQ(Players(*data), (std::vector<int64_t>{3000, kSignedIn})) << "the monster side is no player";
    const MultiPlayerInfo& leader = *data->multiPlayerInfos.At(3000);
    const MultiPlayerInfo& self = *data->multiPlayerInfos.At(kSignedIn);
    EXPECT_TRUE(leader.leader);
    EXPECT_FALSE(leader.self);
    EXPECT_FALSE(self.leader);
    EXPECT_TRUE(self.self);
    EXPECT_EQ(self.fightValue, 3000);
    // The monster side has id 0 as well but is not registered as a player, so the error for id 0
    // does not appear.
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageConversion, RepeatedPlayersKeepTheFirstRecord) {
    BattleData data;
    pb::ProtoBattlePlayerInfo first = Side(5);
    pb::ProtoBattlePlayerInfo second = Side(5);
    second.SetPlayerName("other");
    MultiPlayerInfo& registered = P::CreateMultiPlayerInfo(data, first, D);
    // Comparing addresses shows that the second call returns the existing record; neither the new
    // name nor the new faction gets into it.
    EXPECT_EQ(&P::CreateMultiPlayerInfo(data, second, A), &registered);
    EXPECT_EQ(registered.playerName, "name5");
    EXPECT_EQ(registered.factionType, D);

    // Id 0 is reported but still registered, so the second call logs both the zero and the repeat.
    // With the repeat of player 5 that makes four lines.
    P::CreateMultiPlayerInfo(data, Side(0), A);
    P::CreateMultiPlayerInfo(data, Side(0), A);
    EXPECT_EQ(errors, (std::vector<std::string>{"CreateMultiPlayerInfo创建异常：重复创建 playerId 为5",
                                                "CreateMultiPlayerInfo创建异常：playeid 为 0",
                                                "CreateMultiPlayerInfo创建异常：playeid 为 0",
                                                "CreateMultiPlayerInfo创建异常：重复创建 playerId 为0"}));
}

// A conversion that cannot finish returns an empty result and logs the reason instead of throwing.
// Logged searches all lines so far, so each step looks for a text of its own.
TEST_F(MessageConversion, BadMessagesGiveNoBattleAndSayWhy) {
    pb::S2CChallengeChapter noPlayer;
    EXPECT_FALSE(P::ProtoPVEBattleData2BattleData(noPlayer));
    EXPECT_TRUE(Logged("no battle from S2CChallengeChapter: battlePlayerInfo is missing"));

    pb::S2CRoomStart noMonsters;
    // Creates the room without players, so that the missing monster side is what the log names.
    noMonsters.MutableRoomInfo();
    EXPECT_FALSE(P::ProtoMultiPersonData2BattleData(noMonsters));
    EXPECT_TRUE(Logged("monsterInfo is missing"));

    pb::S2CChallengeChapter badShip;
    badShip.MutableBattlePlayerInfo() = Side(kSignedIn);
    // One reinforcement without a config row is enough to lose the whole battle, not just that
    // ship.
    badShip.battlePlayerInfo()->aidShipInfos()[0].SetShipId(1009);
    EXPECT_FALSE(P::ProtoPVEBattleData2BattleData(badShip));
    EXPECT_TRUE(Logged("CSVAirShipConfig has no row 1009"));

    pb::S2CJJCFight twiceTheSameKind;
    twiceTheSameKind.MutableBattleInfo() = Side(kSignedIn);
    twiceTheSameKind.MutableOtherBattleInfo() = Side(2000);
    // Attributes are collected by type, so type 500 twice is an error and neither value wins.
    twiceTheSameKind.otherBattleInfo()->shipInfos()[1].allAttrs() = {Attr(500, 1), Attr(500, 2)};
    EXPECT_FALSE(P::ProtoPVPBattleData2BattleData(twiceTheSameKind, false));
    EXPECT_TRUE(Logged("no battle from S2CJJCFight: An item with the same key has already been added"));

    // No sides are filled in either; the boss row is what the log names.
    pb::S2CChallengeGensBoss unknownBoss;
    unknownBoss.SetBossId(82);
    EXPECT_FALSE(P::ProtoChallengeGensBossData(unknownBoss));
    EXPECT_TRUE(Logged("CSVUnionBoss has no row 82"));

    pb::S2CStarPortGensChallenge noEnemyMain;
    noEnemyMain.MutableBattleInfo() = Side(kSignedIn);
    // The only enemy ship is not a main ship, so there is nothing to give the boss state to.
    noEnemyMain.MutableOtherBattleInfo() = Player(2000, {Ship(false, 0)});
    EXPECT_FALSE(P::ProtoFreedomBattleData2BattleData(noEnemyMain));
    EXPECT_TRUE(Logged("the enemy side's main ship is missing"));

    pb::S2CChallengeBattleSunMonster unknownMonster;
    unknownMonster.MutableBattleInfo() = Side(kSignedIn);
    unknownMonster.MutableOtherBattleInfo() = Side(2000);
    // Rows exist for monsters 91 and 92 only. Without a row the type is unknown, and with it
    // whether the server's state applies.
    unknownMonster.MutableMonsterInfo().SetMonsterId(93);
    EXPECT_FALSE(P::ProtoFreedomBattleData2BattleData(unknownMonster));
    EXPECT_TRUE(Logged("CSVStellarMonsteConfig has no row 93"));
}

}  // namespace
}  // namespace game::test
