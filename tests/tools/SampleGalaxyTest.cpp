// The dev server's sample galaxy: the logic side's lists and entry, the room's replies in
// the order a visit asks for them, what it refuses, and the count of each request.

#include <gmock/gmock.h>

#include "protocol/Codec.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tools/devserver/SampleGalaxy.h"

namespace {

using namespace game;
using devserver::GalaxyAnswer;
using devserver::SampleGalaxy;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The galaxy only hands this number on in its entry notice; nothing in these tests listens on it.
constexpr uint16_t kRoomPort = 47001;

// Sends a request in its encoded form to the room side or the logic side, under the command its
// type declares. An empty optional means that this side does not take the command; it fails the
// test here, and the empty answer returned instead lets the caller go on. A refusal is something
// else: an answer that has a line but no replies.
template <class Request>
GalaxyAnswer Ask(SampleGalaxy& galaxy, const Request& request, bool room) {
    const auto bytes = protocol::Encode(request);
    const std::optional<GalaxyAnswer> answer =
        room ? galaxy.Room(Request::Info().command, bytes) : galaxy.Logic(Request::Info().command, bytes);
    EXPECT_TRUE(answer) << Request::Info().name;
    return answer.value_or(GalaxyAnswer{});
}

// The one reply of `answer`, decoded as `Reply`.
template <class Reply>
Reply Only(const GalaxyAnswer& answer, size_t index = 0) {
    // A missing reply fails here and yields a default message, so the caller's own checks fail on
    // values and nothing reads past the vector. Replies beyond `index` are not looked at; a test
    // that cares about their number checks the size itself.
    EXPECT_GT(answer.replies.size(), index) << answer.line;
    if (answer.replies.size() <= index) return Reply{};
    // Checked apart from the body, because decoding looks at the body alone and would not notice
    // that it was sent under another command.
    EXPECT_EQ(answer.replies[index].command, Reply::Info().command);
    return protocol::Decode<Reply>(answer.replies[index].body).value_or(Reply{});
}

// The room id is always the right one, so the token alone decides whether the entry is accepted.
pb::C2SEnterFightRoom RoomEntry(const std::string& token) {
    pb::C2SEnterFightRoom entry;
    entry.SetRoomId(SampleGalaxy::kRoomId);
    entry.SetToken(token);
    return entry;
}

// The direction is fixed along +x, since the tests vary only the place.
pb::C2SChangeGalaxyPosition Position(float x, float y) {
    pb::C2SChangeGalaxyPosition report;
    report.MutablePos().SetX(x);
    report.MutablePos().SetY(y);
    report.MutableDir().SetX(1);
    report.MutableDir().SetY(0);
    return report;
}

// The type is fixed at 1 and comes back in the purchase line as "(type 1)".
pb::C2SBuyStarPortItem Purchase(int32_t port, int32_t goods, int32_t count) {
    pb::C2SBuyStarPortItem buy;
    buy.SetPortId(port);
    buy.SetItemId(goods);
    buy.SetType(1);
    buy.SetCnt(count);
    return buy;
}

pb::C2SChallangeGalaxyEnemy FleetChallenge(int64_t player) {
    pb::C2SChallangeGalaxyEnemy challenge;
    challenge.SetPlayerId(player);
    return challenge;
}

// Both arguments are player ids: for a win of the visiting player, kPlayerId comes first and the
// challenged fleet second.
pb::C2SNotifyGalaxyBattleResult FleetResult(int64_t winner, int64_t loser) {
    pb::C2SNotifyGalaxyBattleResult result;
    result.SetWinPlayerId(winner);
    result.SetLosePlayerId(loser);
    return result;
}

// GoogleTest builds a new fixture for each test, so marks, stock, token, battles and request
// counts start afresh every time.
class SampleGalaxyTest : public ::testing::Test {
protected:
    // The room entry with the token the logic server's notice handed out.
    void EnterRoom() {
        // The order matters: the logic side has to issue the token before the room side can accept
        // it.
        pb::C2SEnterGalaxyBattleRoom enter;
        enter.SetGalaxyId(SampleGalaxy::kHomeGalaxy);
        const auto notice = Only<pb::S2CNotifyEnterGalaxyRoom>(Ask(galaxy, enter, false));
        // An ASSERT inside a helper leaves only the helper; the calling test goes on and then
        // fails on refused requests.
        ASSERT_TRUE(notice.battleRoom());
        const auto entered = Ask(galaxy, RoomEntry(notice.battleRoom()->token().value_or("")), true);
        // A refused entry has no replies, so exactly one reply means the fleet is inside.
        ASSERT_EQ(entered.replies.size(), 1u) << entered.line;
    }

    SampleGalaxy galaxy{kRoomPort};
};

TEST_F(SampleGalaxyTest, TheLogicServerListsTwoGalaxiesTheirGatesAndNamesTheRoomsEndpoint) {
    const auto all = Only<pb::S2CGetAllGalaxyInfo>(Ask(galaxy, pb::C2SGetAllGalaxyInfo{}, false));
    ASSERT_EQ(all.galaxyInfos().size(), 2u);
    EXPECT_EQ(all.galaxyInfos()[0].galaxyId(), 101);
    ASSERT_EQ(all.galaxyInfos()[0].starPorts().size(), 1u);
    EXPECT_EQ(all.galaxyInfos()[0].starPorts()[0].id(), SampleGalaxy::kPort);
    EXPECT_EQ(all.galaxyInfos()[1].galaxyId(), 102);
    // No galaxy has been entered yet, and the list already names 101 as the last one.
    EXPECT_EQ(all.lastEnterGalxy(), 101);

    const auto doors = Only<pb::S2CGetAllGalaxyDoors>(Ask(galaxy, pb::C2SGetAllGalaxyDoors{}, false));
    // The gates form a pair, one from 101 to 102 and one back.
    ASSERT_EQ(doors.doors().size(), 2u);
    EXPECT_EQ(doors.doors()[0].galaxy(), 101);
    EXPECT_EQ(doors.doors()[0].toGalaxy(), 102);
    EXPECT_EQ(doors.doors()[1].galaxy(), 102);
    EXPECT_EQ(doors.doors()[1].toGalaxy(), 101);

    pb::C2SGalaxyMark mark;
    mark.markGalaxyId() = {102};
    // The first reply could be a mere echo of the request; the separate query after it shows that
    // the mark was stored.
    EXPECT_THAT(Only<pb::S2CGalaxyMark>(Ask(galaxy, mark, false)).markGalaxyId(), ElementsAre(102));
    EXPECT_THAT(Only<pb::S2CGetMarkGalaxy>(Ask(galaxy, pb::C2SGetMarkGalaxy{}, false)).markGalaxyId(),
                ElementsAre(102));

    pb::C2SEnterGalaxyBattleRoom enter;
    // Asks for 102 and not the galaxy named as last entered, so the notice has to carry the id
    // from the request.
    enter.SetGalaxyId(102);
    const auto notice = Only<pb::S2CNotifyEnterGalaxyRoom>(Ask(galaxy, enter, false));
    ASSERT_TRUE(notice.battleRoom());
    EXPECT_EQ(notice.battleRoom()->ip(), "127.0.0.1");
    EXPECT_EQ(notice.battleRoom()->port(), kRoomPort);
    EXPECT_EQ(notice.battleRoom()->fightRoomId(), SampleGalaxy::kRoomId);
    EXPECT_EQ(notice.battleRoom()->galaxyId(), 102);
    // The token's text is left open; it only has to be there, because the room compares it at the
    // entry.
    EXPECT_FALSE(notice.battleRoom()->token().value_or("").empty());
}

TEST_F(SampleGalaxyTest, AVisitEntersBuysMinesFightsThePortAndAFleetAndLeaves) {
    EnterRoom();
    // The first position the fleet reports is answered with its place and a fleet's arrival.
    const auto moved = Ask(galaxy, Position(198, 150), true);
    const auto place = Only<pb::S2CChangeGalaxyPosition>(moved);
    ASSERT_EQ(place.fighterInfos().size(), 1u);
    EXPECT_EQ(place.fighterInfos()[0].pos()->x(), 198);
    // The arrival travels as the second reply of the same answer, so no further request is needed
    // to learn of it.
    const auto arrival = Only<pb::S2CAddUserScreen>(moved, 1);
    ASSERT_EQ(arrival.rolelist().size(), 1u);
    EXPECT_EQ(arrival.rolelist()[0].playerId(), 3);
    // Fleet 3 arrives once: a second position brings only the place.
    EXPECT_EQ(Ask(galaxy, Position(199, 150), true).replies.size(), 1u);

    const auto shop = Only<pb::S2CGetStarPortShopItemInfo>(Ask(galaxy, pb::C2SGetStarPortShopItemInfo{}, true));
    ASSERT_EQ(shop.shopItemInfos().size(), 1u);
    EXPECT_EQ(shop.shopItemInfos()[0].shopItemId(), SampleGalaxy::kGoods);

    const auto bought = Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 1), true);
    // The port starts with 50 of these goods, so one purchase leaves 49.
    EXPECT_EQ(bought.line, "purchase at port 1001: 1 of goods 1101 (type 1), 49 left");
    const auto purchase = Only<pb::S2CBuyStarPortItem>(bought);
    ASSERT_TRUE(purchase.starPortInfo());
    EXPECT_EQ(purchase.starPortInfo()->shopItems()[0].leftCnt(), 49);
    // The buyer's purse and bag come in the same reply as the port's new stock, so both sides of
    // the trade are checked from one message.
    ASSERT_TRUE(purchase.myFighterInfo());
    ASSERT_EQ(purchase.myFighterInfo()->moneys().size(), 1u);
    EXPECT_EQ(purchase.myFighterInfo()->moneys()[0].value(), 9900);
    ASSERT_EQ(purchase.myFighterInfo()->bagItems().size(), 1u);
    EXPECT_EQ(purchase.myFighterInfo()->bagItems()[0].cnt(), 1);

    pb::C2SGalaxyMine dig;
    dig.SetMineId(SampleGalaxy::kMine);
    const auto mined = Ask(galaxy, dig, true);
    // The first dig also sends fleet 3 away, which adds the removal as a second reply and "fleet 3
    // leaves" to the line.
    EXPECT_EQ(mined.line, "mining at mine 301: 1 of ore 50004, 90 left; fleet 3 leaves");
    ASSERT_TRUE(Only<pb::S2CGalaxyMine>(mined).mineInfo());
    EXPECT_EQ(Only<pb::S2CGalaxyMine>(mined).mineInfo()->leftCnt(), 90);
    EXPECT_THAT(Only<pb::S2CRemoveUserScreen>(mined, 1).roleids(), ElementsAre(3));
    // The visitor left once: a second dig names no departure.
    EXPECT_EQ(Ask(galaxy, dig, true).replies.size(), 1u);

    pb::C2SStarPortChallenge challenge;
    challenge.SetPortId(SampleGalaxy::kPort);
    // The reply carries both sides of the battle, and the galaxy remembers that it is running
    // until a result comes in.
    const auto battle = Only<pb::S2CStarPortChallenge>(Ask(galaxy, challenge, true));
    EXPECT_EQ(battle.chapterId(), SampleGalaxy::kBattleLevel);
    EXPECT_EQ(battle.portId(), SampleGalaxy::kPort);
    ASSERT_TRUE(battle.battleInfo());
    EXPECT_EQ(battle.battleInfo()->playerId(), SampleGalaxy::kPlayerId);
    ASSERT_TRUE(battle.otherBattleInfo());
    EXPECT_EQ(battle.otherBattleInfo()->shipInfos().size(), 1u);

    pb::C2SStarPortChallengeResult result;
    result.SetPortId(SampleGalaxy::kPort);
    result.SetResult(1);
    // The result hands back the port's side just as the challenge's reply gave it.
    result.MutableOtherBattleInfo() = *battle.otherBattleInfo();
    const auto settled = Ask(galaxy, result, true);
    EXPECT_EQ(settled.line, "galaxy battle result of port 1001: victory");
    EXPECT_EQ(Only<pb::S2CStarPortChallengeResult>(settled).result(), 1);
    // The battle's result counts once: a second report is refused.
    EXPECT_THAT(Ask(galaxy, result, true).replies, IsEmpty());

    // The fleet that stayed: a galaxy fleet battle, while which no other challenge is taken.
    const auto fleetBattle = Ask(galaxy, FleetChallenge(2), true);
    EXPECT_EQ(fleetBattle.line, "challenge of fleet 2: galaxy fleet battle");
    const auto rival = Only<pb::S2CChallangeGalaxyEnemy>(fleetBattle);
    ASSERT_TRUE(rival.battleInfo());
    EXPECT_EQ(rival.battleInfo()->playerId(), SampleGalaxy::kPlayerId);
    ASSERT_TRUE(rival.otherBattleInfo());
    EXPECT_EQ(rival.otherBattleInfo()->playerId(), 2);
    EXPECT_EQ(rival.otherBattleInfo()->shipInfos().size(), 1u);
    EXPECT_EQ(rival.fromPlayerId(), SampleGalaxy::kPlayerId);
    // Both kinds are tried while the fleet battle runs: the port challenge, which was accepted
    // earlier, and the same fleet again.
    EXPECT_THAT(Ask(galaxy, challenge, true).replies, IsEmpty());
    EXPECT_THAT(Ask(galaxy, FleetChallenge(2), true).replies, IsEmpty());

    // This result closes the fleet battle, so the same report sent again below finds none running
    // and is refused.
    const auto fleetSettled = Ask(galaxy, FleetResult(SampleGalaxy::kPlayerId, 2), true);
    EXPECT_EQ(fleetSettled.line, "galaxy battle result of fleet 2: player 1 beat player 2");
    const auto notice = Only<pb::S2CNotifyGalaxyBattleResult>(fleetSettled);
    EXPECT_EQ(notice.winPlayerId(), SampleGalaxy::kPlayerId);
    EXPECT_EQ(notice.losePlayerId(), 2);
    EXPECT_EQ(notice.items().size(), 1u);
    EXPECT_THAT(Ask(galaxy, FleetResult(SampleGalaxy::kPlayerId, 2), true).replies, IsEmpty());

    // Here 0 is the result of a normal exit, whereas the port battle above reports its victory as
    // 1.
    EXPECT_EQ(Only<pb::S2CExitGalaxyRoom>(Ask(galaxy, pb::C2SExitGalaxyRoom{}, true)).result(), 0);

    // Requests are counted by message name, and refused ones count as well: of the two port
    // results and the two fleet results, only the first of each was accepted.
    const std::map<std::string, int> requests = galaxy.Requests();
    EXPECT_EQ(requests.at("C2SBuyStarPortItem"), 1);
    EXPECT_EQ(requests.at("C2SGalaxyMine"), 2);
    EXPECT_EQ(requests.at("C2SStarPortChallengeResult"), 2);
    EXPECT_EQ(requests.at("C2SEnterFightRoom"), 1);
    EXPECT_EQ(requests.at("C2SChangeGalaxyPosition"), 2);
    EXPECT_EQ(requests.at("C2SChallangeGalaxyEnemy"), 2);
    EXPECT_EQ(requests.at("C2SNotifyGalaxyBattleResult"), 2);
}

TEST_F(SampleGalaxyTest, TheEntryBringsTheRoomsTokenAndShowsThePortTheMineAndTheOtherFleet) {
    // No galaxy has been entered, so no token has been handed out yet. The refused guess must not
    // spoil the proper entry that follows.
    const auto refused = Ask(galaxy, RoomEntry("a guessed token"), true);
    EXPECT_THAT(refused.replies, IsEmpty());
    EXPECT_THAT(refused.line, HasSubstr("refused"));

    pb::C2SEnterGalaxyBattleRoom enter;
    enter.SetGalaxyId(SampleGalaxy::kHomeGalaxy);
    const auto notice = Only<pb::S2CNotifyEnterGalaxyRoom>(Ask(galaxy, enter, false));
    const auto entered = Ask(galaxy, RoomEntry(notice.battleRoom()->token().value_or("")), true);
    const auto room = Only<pb::S2CEnterGalaxyRoom>(entered);
    ASSERT_TRUE(room.myFighterInfo());
    EXPECT_EQ(room.myFighterInfo()->playerId(), SampleGalaxy::kPlayerId);
    EXPECT_EQ(room.myFighterInfo()->ships().size(), 1u);
    // Only fleet 2 is present at the entry; fleet 3 joins with the first position reported.
    ASSERT_EQ(room.fighterInfos().size(), 1u);
    EXPECT_EQ(room.fighterInfos()[0].playerId(), 2);
    ASSERT_EQ(room.starPortInfos().size(), 1u);
    EXPECT_EQ(room.starPortInfos()[0].id(), SampleGalaxy::kPort);
    ASSERT_EQ(room.mineInfos().size(), 1u);
    EXPECT_EQ(room.mineInfos()[0].id(), SampleGalaxy::kMine);
    EXPECT_NE(room.flag(), 1);
    // Port, mine and other fleet all come inside the one entry reply, not as separate arrivals.
    EXPECT_EQ(entered.replies.size(), 1u);
}

// Requests naming what the galaxy does not hold, or coming outside the room, get no reply
// and a line saying so, and change nothing.
TEST_F(SampleGalaxyTest, WhatTheGalaxyDoesNotHoldIsRefusedAndChangesNothing) {
    pb::C2SEnterGalaxyBattleRoom unknownGalaxy;
    unknownGalaxy.SetGalaxyId(999);
    pb::C2SGalaxyMark unknownMark;
    // 101 exists and 999 does not. One unknown id refuses the whole list, and the empty marks read
    // back below show that 101 was not kept either.
    unknownMark.markGalaxyId() = {101, 999};
    pb::C2SGetGalaxyStarPortInfo unknownPorts;
    unknownPorts.SetGalaxy(0);
    // The first three fail on the logic side for what they name. The other three are well formed
    // but come before the room is entered. The braced list is built in full, from left to right,
    // before the first check, so all six requests have run by then.
    for (const GalaxyAnswer& answer :
         {Ask(galaxy, unknownGalaxy, false), Ask(galaxy, unknownMark, false), Ask(galaxy, unknownPorts, false),
          Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 1), true), Ask(galaxy, Position(1, 1), true),
          Ask(galaxy, pb::C2SExitGalaxyRoom{}, true)}) {
        EXPECT_THAT(answer.replies, IsEmpty()) << answer.line;
        EXPECT_THAT(answer.line, HasSubstr("refused"));
    }
    EXPECT_THAT(Only<pb::S2CGetMarkGalaxy>(Ask(galaxy, pb::C2SGetMarkGalaxy{}, false)).markGalaxyId(), IsEmpty());

    EnterRoom();
    pb::C2SGalaxyMine otherMine;
    otherMine.SetMineId(302);
    pb::C2SStarPortChallenge otherPort;
    otherPort.SetPortId(1002);
    pb::C2SStarPortChallengeResult unasked;
    // The port is one the galaxy holds; what is absent is a challenge before the result.
    unasked.SetPortId(SampleGalaxy::kPort);
    unasked.SetResult(1);
    // Touching the field makes it present though empty, so the refusal cannot come from its
    // absence.
    unasked.MutableOtherBattleInfo();
    // The purchases differ from a good one in a single value each: the port, the goods, a count of
    // 0, and a count of 51, one more than the stock of 50.
    for (const GalaxyAnswer& answer :
         {Ask(galaxy, Purchase(1002, SampleGalaxy::kGoods, 1), true),
          Ask(galaxy, Purchase(SampleGalaxy::kPort, 1102, 1), true),
          Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 0), true),
          Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 51), true), Ask(galaxy, otherMine, true),
          Ask(galaxy, otherPort, true), Ask(galaxy, unasked, true),
          // The visitor has not come yet, player 9 never does, and no fleet battle ran.
          Ask(galaxy, FleetChallenge(3), true), Ask(galaxy, FleetChallenge(9), true),
          Ask(galaxy, FleetResult(SampleGalaxy::kPlayerId, 2), true)}) {
        EXPECT_THAT(answer.replies, IsEmpty()) << answer.line;
        EXPECT_THAT(answer.line, HasSubstr("refused"));
    }
    // Buying all 50 succeeds, which also shows that none of the refused purchases took anything
    // from the stock. With 0 left, even a single piece is refused.
    const auto bought =
        Only<pb::S2CBuyStarPortItem>(Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 50), true));
    EXPECT_EQ(bought.starPortInfo()->shopItems()[0].leftCnt(), 0);
    EXPECT_THAT(Ask(galaxy, Purchase(SampleGalaxy::kPort, SampleGalaxy::kGoods, 1), true).replies, IsEmpty());
}

TEST_F(SampleGalaxyTest, BytesThatAreNoSuchRequestAreRefusedAndOtherCommandsAreNotTaken) {
    const std::vector<uint8_t> garbage{0xff, 0xff, 0xff};
    // Calls Room() directly, because Ask() can only send requests that were properly encoded. The
    // room has not been entered, yet the line speaks of decoding, so that check comes before the
    // one for being inside.
    const auto answer = galaxy.Room(pb::C2SBuyStarPortItem::Info().command, garbage);
    ASSERT_TRUE(answer);
    EXPECT_THAT(answer->replies, IsEmpty());
    EXPECT_EQ(answer->line, "C2SBuyStarPortItem that does not decode, refused");
    // A command of the other side gives an empty optional instead of a refusal, so a caller can
    // tell "not mine" from "not allowed".
    EXPECT_FALSE(galaxy.Room(pb::C2SGetAllGalaxyInfo::Info().command, {}));
    EXPECT_FALSE(galaxy.Logic(pb::C2SBuyStarPortItem::Info().command, {}));
}

}  // namespace
