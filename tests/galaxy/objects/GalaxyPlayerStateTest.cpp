// The player's galaxy state: the buy-price table, the merges of ports and mines, the
// mine changes, the notices and what each keeps on hiding, and the reads before and
// after a room entry.
#include <gtest/gtest.h>

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

// Builders for the records these tests feed in. State() is one shared instance, so every test sets
// the lists it reads instead of relying on what another test left.
class GalaxyPlayerStateTest : public GalaxyObjectsTest {
protected:
    static pb::Int2Int Pair(std::int32_t key, std::int32_t value) {
        pb::Int2Int pair;
        pair.SetKey(key);
        pair.SetValue(value);
        return pair;
    }
    // The y is fixed at 1, so the middle number of each expected "orePos(x, 1, id)" text is 1 and
    // only x and id tell the mines apart.
    static pb::ProtoGalaxyMineInfo Mine(std::int32_t id, std::int32_t leftCnt, float x) {
        pb::ProtoGalaxyMineInfo mine;
        mine.SetId(id);
        mine.SetLeftCnt(leftCnt);
        mine.MutablePos().SetX(x);
        mine.MutablePos().SetY(1);
        return mine;
    }
    // Puts the items into a shared vector, the form in which the setters take a list, so an empty
    // list and a missing one stay two different inputs.
    template <class T>
    static SharedList<T> List(std::vector<T> items) {
        return std::make_shared<std::vector<T>>(std::move(items));
    }
};

TEST_F(GalaxyPlayerStateTest, TheUnitPriceIsTheTotalOverTheCountTruncatedAndNeedsACount) {
    // Each item covers one case: 100 / 3 gives 33 and -100 / 3 gives -33, both cut toward zero;
    // item 2 has a count of 0, which must not be divided by; item 3 has no count and item 6 no
    // price. For item 5 the quotient INT32_MIN / -1 does not fit in 32 bits, and the expected
    // price stays INT32_MIN.
    State().SetBuyShopInfo({Pair(1, 100), Pair(2, 50), Pair(3, 70), Pair(4, -100), Pair(5, INT32_MIN)},
                           {Pair(1, 3), Pair(2, 0), Pair(4, 3), Pair(5, -1), Pair(6, 9)});
    const struct { std::int32_t item, price; } cases[] = {{1, 33}, {2, 0}, {3, 0}, {4, -33}, {5, INT32_MIN}, {6, 0}};
    for (const auto& c : cases) EXPECT_EQ(State().GetPriceByID(c.item), c.price) << c.item;
    EXPECT_FALSE(State().BuyShopInfoDic().ContainsKey(3)) << "a price without a count gives no entry";
    // Setting replaces the whole table. Item 1, which read 33 above, now reads 0 like an unknown
    // item.
    State().SetBuyShopInfo({}, {});
    EXPECT_EQ(State().GetPriceByID(1), 0);
}

TEST_F(GalaxyPlayerStateTest, SettingTheMinesDropsTheEmptyOnesThenReportsTheRestInOrder) {
    auto room = std::make_shared<GalaxyRoomInfo>();
    room->myFighterInfo = std::make_shared<pb::ProtoFighterInfo>();
    // Mine 1 has 0 charges left and mine 3 has -1, so both count as empty. Mines 2 and 4 remain
    // and are reported after the clear, in list order.
    room->mineInfos = {Mine(1, 0, 10), Mine(2, 3, 20), Mine(3, -1, 30), Mine(4, 1, 40)};
    State().EnterRoom(room);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"oreIsClear(true)", "orePos(20, 1, 2)", "orePos(40, 1, 4)"}));
    EXPECT_EQ(room->mineInfos.size(), 2u) << "the room's own list is the one kept";

    // The second argument picks the change: 2 adds, 0 replaces by id, 1 removes, and another value
    // such as 7 does nothing. The add reports the whole list again without a clear in front, and
    // mine 5 stays with 0 charges because this path does not drop empty mines.
    State().OnSetDisposeOre(Mine(5, 0, 50), 2);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"orePos(20, 1, 2)", "orePos(40, 1, 4)", "orePos(50, 1, 5)"}))
        << "an added mine stays even without charges";
    State().OnSetDisposeOre(Mine(2, 9, 21), 0);
    State().OnSetDisposeOre(Mine(4, 0, 0), 1);
    State().OnSetDisposeOre(Mine(5, 0, 0), 7);
    // Only the add and the removal reach the world. Replacing mine 2 changes the stored record,
    // here to 9 charges, without a call to recreate it.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"recreate 5", "remove 4"}));
    ASSERT_EQ(State().OreInfos->size(), 2u);
    EXPECT_EQ((*State().OreInfos)[0].leftCnt(), 9);
    EXPECT_EQ((*State().OreInfos)[1].id(), 5);
    TakeHeard();
    State().SetOreInfos(List<pb::ProtoGalaxyMineInfo>({Mine(9, 1, 0)}), true);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"oreIsClear(true)", "orePos(21, 1, 2)"}))
        << "a merge never adds an id, and the next set drops the empty mine";
}

TEST_F(GalaxyPlayerStateTest, AMergeReplacesByIdOnlyIntoAListWithEntries) {
    // Two records of id 1 that differ in the tax rate, so the rate left after the merge shows
    // which of them was taken last.
    pb::ProtoStarPortInfo taxed = StarPort(1);
    taxed.SetTaxRate(5);
    pb::ProtoStarPortInfo taxedMore = StarPort(1);
    taxedMore.SetTaxRate(8);
    State().SetStarPortInfos(List<pb::ProtoStarPortInfo>({taxed, StarPort(2)}), true);
    EXPECT_EQ(State().StarPortInfos->size(), 2u) << "into nothing the given list is taken";
    // Id 3 matches nothing stored and is left out, so the size stays 2. Id 1 is replaced twice,
    // first by the bare record and then by the one with rate 8.
    State().SetStarPortInfos(List<pb::ProtoStarPortInfo>({StarPort(3), StarPort(1), taxedMore}), true);
    ASSERT_EQ(State().StarPortInfos->size(), 2u);
    EXPECT_EQ((*State().StarPortInfos)[0].taxRate(), 8) << "the last equal entry wins";
    // Without the merge flag the list is replaced even by an empty one. That leaves a list that is
    // present but has no entries, a different case from the missing list at the start.
    State().SetStarPortInfos(List<pb::ProtoStarPortInfo>({}), false);
    State().SetStarPortInfos(List<pb::ProtoStarPortInfo>({StarPort(4)}), true);
    EXPECT_EQ(State().StarPortInfos->size(), 1u) << "an empty stored list takes the given one";
}

TEST_F(GalaxyPlayerStateTest, HidingKeepsTheRecordOnlyForSunsMonstersAndPlayerPorts) {
    State().ShowGalaxyStellar(true, std::make_shared<pb::ProtoSunInfo>());
    State().ShowSunMonster(true, std::make_shared<pb::ProtoBattleSunMonsterInfo>());
    State().ShowOre(true, std::make_shared<pb::ProtoGalaxyMineInfo>());
    State().ShowNpcBattle(true, std::make_shared<pb::ProtoNPCInfo>());
    auto portRecord = std::make_shared<pb::ProtoPlayerStarPortInfo>();
    State().ShowPlayerPort(true, portRecord);
    State().ShowGalaxyStellar(false, State().galaxySunInfo);
    State().ShowSunMonster(false, State().galaySunMonster);
    State().ShowPlayerPort(false, portRecord);
    State().ShowOre(false, State().galaxyMineInfo);
    State().ShowNpcBattle(false, State().galaxyNPCInfo);
    EXPECT_NE(State().galaxySunInfo, nullptr);
    EXPECT_NE(State().galaySunMonster, nullptr);
    EXPECT_EQ(State().playerStarPortInfo, portRecord);
    EXPECT_EQ(State().galaxyMineInfo, nullptr);
    EXPECT_EQ(State().galaxyNPCInfo, nullptr);
    // Drops the texts of the shows and hides above, so the next list holds nothing but the port
    // notices.
    TakeHeard();

    PlayerStarPortManager players(&room);
    GensGalaxyPortManager unions(&room);
    players.Init({PlayerPort(1, 11, 0, 0)});
    unions.Init({UnionPort(2, 21, 0, 0)});
    // The number in the recorded text follows the kind of holder: 9 for a player port and 6 for a
    // union port. The null holder must produce no text in either method, so six calls leave four
    // entries.
    State().ShowGalaxyNotice(true, players.Get(1));
    State().ShowGalaxyNotice(true, unions.Get(2));
    State().ShowGalaxyNotice(true, nullptr);
    State().ShowOverlappingObject(true, players.Get(1));
    State().ShowOverlappingObject(false, unions.Get(2));
    State().ShowOverlappingObject(true, nullptr);
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"openGalaxyPlanetPopup(9, true)", "openGalaxyPlanetPopup(6, true)",
                                        "showOverlappingObject(9, true)", "showOverlappingObject(6, false)"}));
    // The union notice also left its port's record in the state, and the later hide of the
    // overlapping object did not remove it.
    EXPECT_EQ(State().galaxyStarPortGensInfo, unions.Get(2)->Data);
    players.Clear();
    unions.Clear();
}

TEST_F(GalaxyPlayerStateTest, ReadsAreEmptyBeforeARoomAndFollowTheOwnRecordAfter) {
    // With no own record there is no bag to subtract, so the free load equals this whole maximum.
    world.maxLoad = 300;
    EXPECT_EQ(State().PlayerId(), 0);
    EXPECT_EQ(State().GetMoneyInfoByKey(1), 0);
    EXPECT_EQ(State().GetBagItemCount(1), 0);
    EXPECT_FLOAT_EQ(State().GetShipResidueLoad(), 300.0f);

    auto own = std::make_shared<pb::ProtoFighterInfo>();
    own->SetPlayerId(77);
    // Key 3 comes twice and ahead of key 1, so the data shows both the sorting and which of two
    // equal keys is read: 30 stays in front of 31.
    for (auto [key, value] : {std::pair{3, 30LL}, {1, 10LL}, {3, 31LL}}) {
        pb::Int2Long money;
        money.SetKey(key);
        money.SetValue(value);
        own->moneys().push_back(money);
    }
    // The load counts per piece: 2 * 40 + 1 * 30 + 1 * 40 = 150, which leaves 150 of the 300. Item
    // 5 lies in two stacks of 2 and 1, and its count is their sum, 3.
    for (auto [item, cnt, load] : {std::tuple{5, 2, 40}, {6, 1, 30}, {5, 1, 40}}) {
        pb::ProtoGalaxyBagItem bag;
        bag.SetItemId(item);
        bag.SetCnt(cnt);
        bag.SetLoad(load);
        own->bagItems().push_back(bag);
    }
    // Key 1 is listed twice on purpose: a read adds up all pairs of the key, here 2 + 3 = 5.
    own->galaxyCnt() = {Pair(1, 2), Pair(1, 3)};
    State().SetMineFightInfo(own);
    EXPECT_EQ(world.handed, std::vector<std::shared_ptr<pb::ProtoFighterInfo>>{own});
    EXPECT_EQ(State().PlayerId(), 77);
    // No money has been read yet, so the sorting was already done when the record was set, and the
    // caller's own copy of the pointer sees the new order.
    EXPECT_EQ(own->moneys()[0].key(), 1) << "sorted in the record itself";
    EXPECT_EQ(State().GetMoneyInfoByKey(3), 30) << "the first of the currency after the sort";
    EXPECT_EQ(State().GetMoneyInfoByKey(2), 0);
    EXPECT_EQ(State().GetBagItemCount(5), 3);
    EXPECT_FLOAT_EQ(State().GetShipResidueLoad(), 300.0f - 150.0f);
    EXPECT_EQ(State().GetMyGalaxyCntValue(1), 5);

    pb::ProtoFighterInfo sync;
    // Key 1 gets 9 in its first pair only. The second pair keeps 3, so the sum becomes 9 + 3 = 12.
    // Key 4 has no pair yet and is added.
    sync.galaxyCnt() = {Pair(1, 9), Pair(4, 1)};
    State().RefreshPlanetLootCount(&sync);
    EXPECT_EQ(State().GetMyGalaxyCntValue(1), 12) << "the first pair of the key takes the value";
    EXPECT_EQ(State().GetMyGalaxyCntValue(4), 1);
    State().RefreshPlanetLootCount(nullptr);

    // The record is still stored without a room, but it is not handed to the world, so the list
    // keeps the one entry from before.
    world.room = false;
    State().SetMineFightInfo(std::make_shared<pb::ProtoFighterInfo>());
    EXPECT_EQ(world.handed.size(), 1u) << "no room: the record stays here";
}

TEST_F(GalaxyPlayerStateTest, TheFirstOwnedSunOfAGalaxyWinsAndCompletionIsPostedEvenForNothing) {
    std::int32_t posted = 0;
    GameEventCenter::Instance().RegisterEvent(GameEventID::GalaxySunGensCompleted,
                                              engine::Delegate<void()>([&posted] { ++posted; }));
    pb::S2CGetAllGalaxySunGens reply;
    // The tuples are sun, galaxy and state, and state 2 is the one that counts. Sun 1 is passed
    // over for its state, sun 2 takes galaxy 10, sun 3 comes too late for it and sun 4 takes
    // galaxy 20, which leaves two entries.
    for (auto [sun, galaxy, state] : {std::tuple{1, 10, 1}, {2, 10, 2}, {3, 10, 2}, {4, 20, 2}}) {
        pb::ProtoSunInfo info;
        info.SetSunId(sun);
        info.SetGalaxyId(galaxy);
        info.SetState(state);
        reply.sunInfos().push_back(info);
    }
    State().ParseGalaxySunGens(&reply);
    EXPECT_EQ(State().glaxySunGens.Count(), 2);
    EXPECT_EQ(State().glaxySunGens.At(10).sunId(), 2);
    // A null reply empties the table instead of keeping the old suns, and it posts the event as
    // well, which brings the count to 2.
    State().ParseGalaxySunGens(nullptr);
    EXPECT_EQ(State().glaxySunGens.Count(), 0);
    EXPECT_EQ(posted, 2);

    State().SunInfoChange(reply.sunInfos());
    EXPECT_TRUE(TakeHeard().empty()) << "no watched sun";
    // The watched sun is a copy of the first one in the reply, so the next change list contains
    // its id. Although that list has four suns, one refresh is expected.
    State().ShowGalaxyStellar(true, std::make_shared<pb::ProtoSunInfo>(reply.sunInfos()[0]));
    TakeHeard();
    State().SunInfoChange(reply.sunInfos());
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"refeshSunInfo()"});
}

}  // namespace
}  // namespace game::testing
