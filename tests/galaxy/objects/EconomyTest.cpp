/*
 * Tests how GalaxyPlayerManager, reached through State(), sends economy requests and applies the
 * server's replies. The fixture plugs in two proxies that log what is sent, a fake galaxy mode,
 * and Lua callbacks that write their name and arguments to `heard`; a test then calls the manager
 * and compares the log, the state and the heard calls. The state and the event centre outlive a
 * test, so SetUp fills what the tests rely on and TearDown takes it away again. Mining tests call
 * HoldMine first, since the manager reacts to the mine the own ship currently holds.
 */
#include <gtest/gtest.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "network/PlayerManager.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/modes/ModeKit.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "ui/framework/WorldTipManager.h"

namespace game::testing {
namespace {

using battletest::RequestLog;
using engine::Vector2;

// The fixture logs in as the first id; a mining reply carrying the second is treated as another
// player's.
constexpr std::int64_t kOwnPlayer = 9001;
constexpr std::int64_t kOtherPlayer = 9002;

// A galaxy mode with a room whose mines, planets, fleets and task the test sets.
class EconomyWorld final : public IGalaxyWorld {
public:
    bool HasRoom() const override { return room; }
    // Keeps the pointer itself, so a test can tell that the room got the manager's own record and
    // not a copy.
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& info) override { handed.push_back(info); }
    // Rebuilding and removing mines is ignored, because the tests read mine data from the managers
    // directly.
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo&) override {}
    void RemoveRoomMine(std::int32_t) override {}
    std::int32_t GetMaxGalaxyBagLoad() const override { return 0; }
    // May be null: a test that needs mines or planets points these at the fixture's managers,
    // which the world does not own.
    GalaxyMineManager* RoomMines() const override { return mines; }
    GalaxyPlanetManager* RoomPlanets() const override { return planets; }
    // A player without an entry in shipTops gives nullopt, which keeps a missing ship apart from
    // one at the origin.
    std::optional<Vector2> FleetMainShipTop(std::int64_t playerId) const override {
        auto found = shipTops.find(playerId);
        return found != shipTops.end() ? std::optional<Vector2>(found->second) : std::nullopt;
    }
    std::int32_t CurrTaskId() const override { return taskId; }
    // Looks the row up at the time of the call, so changing taskId is enough to change the task;
    // -1 matches no row of the table loaded in SetUp.
    CSV::CSVStarEventConfig::Ptr CurrTaskConf() const override { return CSV::CSVStarEventConfig::Get(taskId); }

    bool room = true;
    GalaxyMineManager* mines = nullptr;
    GalaxyPlanetManager* planets = nullptr;
    std::map<std::int64_t, Vector2> shipTops;
    std::int32_t taskId = -1;
    std::vector<std::shared_ptr<pb::ProtoFighterInfo>> handed;
};

pb::ProtoFighterInfo Fighter(std::int64_t playerId) {
    pb::ProtoFighterInfo fighter;
    fighter.SetPlayerId(playerId);
    return fighter;
}

// The two ids are different keys. Mine(1, 100, n) is found on the map by mines.Get(1), while
// GetCurMineId() and the mining request use 100. Planets differ: planets.Get takes the srlId.
pb::ProtoGalaxyMineInfo Mine(std::int32_t id, std::int64_t srlId, std::int32_t leftCnt) {
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(id);
    mine.SetSrlId(srlId);
    mine.SetLeftCnt(leftCnt);
    return mine;
}

pb::ProtoPlanetShopItemInfo ShopItem(std::int32_t productId, std::int32_t leftCnt) {
    pb::ProtoPlanetShopItemInfo item;
    item.SetProductId(productId);
    item.SetLeftCnt(leftCnt);
    return item;
}

class EconomyTest : public GalaxyObjectsTest {
protected:
    // The base fixture is set up first and torn down last, so the parts added here sit inside its
    // lifetime.
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        GalaxyObjectsServices::InstallWorld(&economyWorld);
        GalaxyObjectsServices::InstallBattleProxy(&battleProxy);
        GalaxyObjectsServices::InstallLogicProxy(&logicProxy);
        Player::PlayerManager::Instance().SetPlayerID(kOwnPlayer);
        // The callbacks capture `this` and the event centre is a singleton, so TearDown has to
        // empty them before the fixture is destroyed.
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.receivePlanetInfo = [this] { heard.push_back("receivePlanetInfo()"); };
        lua.receivePlanetHistory = [this] { heard.push_back("receivePlanetHistory()"); };
        lua.receivePlanetItemLevelUp = [this] { heard.push_back("receivePlanetItemLevelUp()"); };
        lua.receivePlanetChallengeResult = [this] { heard.push_back("receivePlanetChallengeResult()"); };
        lua.receiveRecycle = [this] { heard.push_back("receiveRecycle()"); };
        lua.receiveRefreshOre = [this](bool show) { heard.push_back(fmt::format("receiveRefreshOre({0})", show)); };
        lua.openGalaxyBattleUI = [this](std::int32_t id, bool open) {
            heard.push_back(fmt::format("openGalaxyBattleUI({0}, {1})", id, open));
        };
        // Clears what an earlier test may have left in the shared event centre.
        lua.oreIsClear = {};
        lua.orePos = {};
        // The bag refresh arrives as a game event without arguments, so counting it is enough; it
        // does not show up in `heard`.
        GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGalaxyBagShow,
                                                  engine::Delegate<void()>([this] { ++bagRefreshes; }));
        Load<CSV::CSVGalaxyMineConfig>("{ [1] = Row{ ID = 1, Type = 2, MineRange = 10, ModelPath = 'mine.prefab' } }");
        // The planet row below refers to this asset through its Modle value 80, so the two rows
        // have to change together.
        Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'planet.prefab' } }");
        Load<CSV::CSVGalaxyPlanetConfig>("{ [1] = Row{ ID = 1, Modle = 80, Size = '1', Radius = 20 } }");
        // This path is what the gain tip is expected to carry for item 301; no test here shows an
        // icon for 302.
        Load<CSV::CSVItemNewConfig>("{ [301] = Row{ ID = 301, IconPath = 'ore301.png' } }");
        // Both rows name 102 and differ in Type, which lets the port test tell a wrong kind of
        // task from a wrong destination.
        Load<CSV::CSVStarEventConfig>(
            "{ [7] = Row{ ID = 7, Type = 2, Param = '102' }, [8] = Row{ ID = 8, Type = 1, Param = '102' } }");
        own = Fighter(kOwnPlayer);
        pb::ProtoGalaxyBagItem ore;
        ore.SetItemId(301);
        ore.SetCnt(5);
        own.bagItems().push_back(ore);
        // The same object is filled again for the second entry, because push_back has already
        // stored a copy of the first.
        ore.SetItemId(302);
        ore.SetCnt(2);
        own.bagItems().push_back(ore);
        // The manager gets a copy, so `own` stays as built here and can start a fresh record for
        // each row of the reply test.
        State().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(own);
    }
    void TearDown() override {
        mines.Clear();
        planets.Clear();
        // State() outlives the fixture; a trigger or record left in it would be visible to the
        // next test.
        State().SetTrigger(nullptr);
        State().MyFightInfo = nullptr;
        State().OreInfos = nullptr;
        State().StarPortInfos = nullptr;
        State().galaxyPlanetMaxInfo = nullptr;
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.receivePlanetInfo = {};
        lua.receivePlanetHistory = {};
        lua.receivePlanetItemLevelUp = {};
        lua.receivePlanetChallengeResult = {};
        lua.receiveRecycle = {};
        lua.receiveRefreshOre = {};
        lua.openGalaxyBattleUI = {};
        // The proxies are members of this fixture, so the installed pointers have to go before the
        // members do.
        GalaxyObjectsServices::InstallBattleProxy(nullptr);
        GalaxyObjectsServices::InstallLogicProxy(nullptr);
        Player::PlayerManager::Instance().SetPlayerID(0);
        GalaxyObjectsTest::TearDown();
    }
    // The mine of srlId 100 on the map, held by the own ship, with `left` charges and
    // `degree` mining left today.
    void HoldMine(std::int32_t left, std::int32_t degree) {
        economyWorld.mines = &mines;
        // Drops the trigger of an earlier call, since one test calls this in a loop with a new
        // mine for each row.
        State().SetTrigger(nullptr);
        mines.Init({Mine(1, 100, left)});
        // The mine is built without a position and the ship is put at the origin, which brings the
        // two together; the ASSERT below confirms that the mine was taken.
        room.ship.pos = Vector2();
        Seconds(2.0f);
        mines.Update();
        // A failure here returns from HoldMine alone, and the calling test runs on.
        ASSERT_EQ(mines.GetCurMineId(), 100);
        // Set once the mine is held, so the value in place when the test sends or replies is the
        // one asked for.
        mines.DayResiDuedegree = degree;
        // Throws away the calls caused by reaching the mine, so the test hears just what its own
        // action sets off.
        TakeHeard();
    }

    // Members are built in the order they are declared: the logs must stay above the proxies that
    // receive them. Proxy and fixture share one log, so a request sent through the manager can be
    // read here at once.
    std::shared_ptr<RequestLog> battleSent = std::make_shared<RequestLog>();
    std::shared_ptr<RequestLog> logicSent = std::make_shared<RequestLog>();
    BattleServerProxy battleProxy{battleSent};
    LogicServerProxy logicProxy{logicSent};
    EconomyWorld economyWorld;
    // `room` here is the base fixture's object that carries the ship, not the bool of the same
    // name in EconomyWorld.
    GalaxyMineManager mines{&room};
    GalaxyPlanetManager planets{&room};
    pb::ProtoFighterInfo own;
    int bagRefreshes = 0;
};

// The rows share one fixture and run in order, so what a send leaves in the state is still there
// for the next row; the loop resets the log and the reply fields, but not m_Temp.
TEST_F(EconomyTest, EachRequestEncodesItsMessage) {
    struct Case {
        const char* name;
        std::function<void(GalaxyPlayerManager&)> send;
        std::int32_t command;
        std::function<void(const RequestLog&)> check;
    };
    // For messages with no field to compare; the loop still checks the command number and that one
    // request went out.
    const auto none = [](const RequestLog&) {};
    const std::vector<Case> cases = {
        {"buy at a port", [](auto& s) { s.SendC2SBuyStarPortItem(4, 9, 3); }, 106020, [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SBuyStarPortItem>();
             EXPECT_EQ(std::tuple(m.portId(), m.itemId(), m.type(), m.cnt()), std::tuple(4, 9, 2, 3));
         }},
        {"port shop", [](auto& s) { s.SendC2SGetStarPortShopItemInfo(); }, 106036, none},
        {"planet shop", [](auto& s) { s.SendC2SGetPlanetShopItemInfo(); }, 106071, none},
        {"entrusts", [](auto& s) { s.SendC2SGetGalaxyEntrustInfo(); }, 106000, none},
        {"port entrusts", [](auto& s) { s.SendC2SGetStarPortEntrustInfo(6); }, 106068,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGetStarPortEntrustInfo>().portId(), 6); }},
        {"accept", [](auto& s) { s.SendC2SAcceptEntrus(2); }, 106069,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SAcceptEntrust>().group(), 2); }},
        {"forgive", [](auto& s) { s.SendC2SForgiveEntrust(11); }, 106070,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SForgiveEntrust>().entrustId(), 11); }},
        {"line", [](auto& s) { s.SendC2SChooseGalaxyRoom(3); }, 106026,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SChooseGalaxyRoom>().line(), 3); }},
        {"planet", [](auto& s) { s.SendPlanetAllInfo(77); }, 106054,
         [](const RequestLog& log) {
             EXPECT_EQ(log.Only<pb::C2SGetGalaxyPlanetInfo>().srlId(), 77);
             EXPECT_EQ(State().galaxyPlanetMaxInfo, nullptr);
         }},
        {"planet challenge", [](auto& s) { s.SendPlanetChallenge(77, 2); }, 106055,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SGalaxyPlanetChallenge>();
             EXPECT_EQ(std::pair(m.srlId(), m.type()), (std::pair<std::int64_t, std::int32_t>(77, 2)));
         }},
        {"defence history", [](auto& s) { s.SendPlanetDefendHistory(77); }, 106056,
         [](const RequestLog& log) {
             EXPECT_EQ(log.Only<pb::C2SGetGalaxyPlanetDefendHistory>().srlId(), 77);
             EXPECT_EQ(State().galaxyPlanetHistory, nullptr);
         }},
        {"planet setting", [](auto& s) { s.SendPlanetSetting(77, 5, 10, {3, 1, 2}); }, 106063,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetShopSetting>();
             // The own tax rate comes before the rate for others; the unequal values 5 and 10
             // would expose a swap.
             EXPECT_EQ(std::tuple(m.planetSrlId(), m.selfTaxRate(), m.otherTaxRate()),
                       (std::tuple<std::int64_t, std::int32_t, std::int32_t>(77, 5, 10)));
             // An unsorted list shows that the open types go out in the order given.
             EXPECT_EQ(m.openTypes(), (std::vector<std::int32_t>{3, 1, 2}));
         }},
        {"level up", [](auto& s) { s.SendPlanetItemLeveUp(77, 4); }, 106064,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetItemLevelUp>();
             EXPECT_EQ(std::pair(m.planetSrlId(), m.productId()), (std::pair<std::int64_t, std::int32_t>(77, 4)));
             EXPECT_EQ(State().galaxyItemLeveUp, nullptr);
         }},
        {"planet buy", [](auto& s) { s.SendPlanetItemBuy(77, 4, 6); }, 106065,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SBuyPlanetItem>();
             // Product and amount are both 32-bit numbers, so the compiler would accept them
             // swapped; 4 and 6 tell them apart.
             EXPECT_EQ(std::tuple(m.planetSrlId(), m.productId(), m.buyNum()),
                       (std::tuple<std::int64_t, std::int32_t, std::int32_t>(77, 4, 6)));
         }},
        {"rename", [](auto& s) { s.SendPlanetChangeName(77, "新星"); }, 106072,
         [](const RequestLog& log) {
             const auto m = log.Only<pb::C2SPlanetChangeName>();
             EXPECT_EQ(m.planetSrlId(), 77);
             EXPECT_EQ(m.name(), "新星");
         }},
        {"union port", [](auto& s) { s.SendGalaxyUnionPort(55); }, 106038,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGetStarPortGensInfo>().srlId(), 55); }},
        {"recycle one", [](auto& s) { s.SendRecycleOne(301, 4); }, 106061,
         [](const RequestLog& log) {
             const auto items = log.Only<pb::C2SRecycleMine>().mineItems();
             // The size is asserted first because items[0] on an empty vector is undefined
             // behaviour.
             ASSERT_EQ(items.size(), 1u);
             EXPECT_EQ(std::pair(items[0].itemId(), items[0].itemNum()), std::pair(301, 4));
             EXPECT_EQ(State().galaxyRecycleMine, nullptr);
             ASSERT_NE(State().FindTempRecycleID(301), nullptr);
             EXPECT_EQ(State().FindTempRecycleID(301)->itemNum(), 4);
         }},
        {"recycle all: each id once, whole bag counts, absent ids left out",
         [](auto& s) { s.SendRecycleAll({302, 999, 301, 302}); }, 106061,
         [](const RequestLog& log) {
             const auto items = log.Only<pb::C2SRecycleMine>().mineItems();
             ASSERT_EQ(items.size(), 2u);
             EXPECT_EQ(std::pair(items[0].itemId(), items[0].itemNum()), std::pair(302, 2));
             EXPECT_EQ(std::pair(items[1].itemId(), items[1].itemNum()), std::pair(301, 5));
             EXPECT_EQ(State().galaxyRecycleMine, nullptr);
             // One entry per id sent: the absent 999 adds none and the repeated 302 does not count
             // twice.
             EXPECT_EQ(State().m_Temp.size(), 2u);
         }},
        {"mine", [](auto& s) { s.SendGalaxyMine(100); }, 106019,
         [](const RequestLog& log) { EXPECT_EQ(log.Only<pb::C2SGalaxyMine>().mineId(), 100); }},
    };
    for (const Case& c : cases) {
        // The log piles up, and the count of one below is meant per row.
        battleSent->requests.clear();
        State().galaxyPlanetMaxInfo = std::make_shared<pb::ProtoPlanetInfo>();
        State().galaxyPlanetHistory = std::make_shared<pb::S2CGetGalaxyPlanetDefendHistory>();
        State().galaxyItemLeveUp = std::make_shared<pb::S2CPlanetItemLevelUp>();
        State().galaxyRecycleMine = std::make_shared<pb::S2CRecycleMine>();
        c.send(State());
        // Has to stop the test, as the next line indexes the first request; the row name tells
        // which send failed.
        ASSERT_EQ(battleSent->requests.size(), 1u) << c.name;
        EXPECT_EQ(battleSent->requests[0].first, c.command) << c.name;
        c.check(*battleSent);
    }
    EXPECT_TRUE(logicSent->requests.empty());
}

TEST_F(EconomyTest, SunOwnersGoToTheLogicServerAndQuietRequestsSendNothing) {
    State().glaxySunGens.Add(5, pb::ProtoSunInfo{});
    State().RequestGalaxySunGens();
    EXPECT_EQ(logicSent->requests.size(), 1u);
    // Called for the lookup of this message type alone; the result is not read.
    logicSent->Only<pb::C2SGetAllGalaxySunGens>();
    EXPECT_EQ(State().glaxySunGens.Count(), 0);

    State().galaxyRecycleMine = std::make_shared<pb::S2CRecycleMine>();
    auto kept = State().galaxyRecycleMine;
    State().SendRecycleOne(301, 1);
    // Removes the request just made, so the log can be expected empty after the four calls below.
    battleSent->requests.clear();
    State().SendRecycleAll({999});
    State().SendRecycleAll({});
    // These two calls send nothing even with an ordinary argument, unlike the recycles above,
    // which have nothing in the bag to send.
    State().SendC2SRefreshGalaxyEntrust(1);
    State().SendC2SGiveUpEntrust(1);
    EXPECT_TRUE(battleSent->requests.empty());
    State().galaxyRecycleMine = kept;
    State().SendRecycleAll({999});
    EXPECT_EQ(State().galaxyRecycleMine, kept) << "nothing recyclable leaves the last reply";
    // SendRecycleOne had recorded 301, so an empty record shows that a recycle without a match
    // still resets it, although it keeps the last reply.
    EXPECT_TRUE(State().m_Temp.empty());
}

TEST_F(EconomyTest, RecycleBookkeeping) {
    State().SendRecycleAll({301, 302});
    // Works on the counts recorded by the send: 301 goes from 5 to 3 and stays listed.
    State().ReduceTempRecycle(301, 2);
    EXPECT_EQ(State().FindTempRecycleID(301)->itemNum(), 3);
    EXPECT_EQ(State().FindTempRecycleID(302)->itemNum(), 2);
    EXPECT_EQ(State().FindTempRecycleID(303), nullptr);
}

// Sending alone takes one charge off the held mine, without waiting for the reply. The button
// stays when a charge is left after that and the degree is above zero: 2 charges become 1 and give
// true, 1 becomes 0 and gives false. With degree 0 the charge still falls, from 3 to 2, but the
// button goes.
TEST_F(EconomyTest, MiningTheCurrentMineShowsTheOreButtonWhileChargesAndDegreeLast) {
    struct Case {
        const char* name;
        std::int32_t left;
        std::int32_t degree;
        std::int64_t mined;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"charges and degree left", 2, 1, 100, {"receiveRefreshOre(true)"}},
        {"the last charge", 1, 1, 100, {"receiveRefreshOre(false)"}},
        {"no degree left", 3, 0, 100, {"receiveRefreshOre(false)"}},
        {"another mine", 3, 1, 200, {}},
    };
    for (const Case& c : cases) {
        // Each row starts from a newly held mine, otherwise the charge used by the row before
        // would shift the counts.
        HoldMine(c.left, c.degree);
        State().SendGalaxyMine(c.mined);
        EXPECT_EQ(TakeHeard(), c.heard) << c.name;
        // The mine on the map has srlId 100, so asking for 200 must leave its charges as they were
        // and tell Lua nothing.
        EXPECT_EQ(mines.Get(1)->Data->leftCnt(), c.mined == 100 ? c.left - 1 : c.left) << c.name;
    }
}

TEST_F(EconomyTest, MiningReplyOfAnotherPlayerTipsOverThatShipAndUpdatesOnlyTheMine) {
    HoldMine(3, 1);
    // The ore list gets its own copy of the mine with 3 charges, which lets the test see whether
    // the list and the map are updated separately.
    State().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, Mine(1, 100, 3));
    const auto ownRecord = State().MyFightInfo;
    economyWorld.shipTops[kOtherPlayer] = Vector2(4.0f, 6.5f);
    pb::S2CGalaxyMine reply;
    reply.SetMyFighterInfo(Fighter(kOtherPlayer));
    reply.SetMineInfo(Mine(1, 100, 1));
    pb::Int2Int sale;
    // The key is the item id and the value the amount: 301 leads to the icon path and 12 to the
    // text "+12".
    sale.SetKey(301);
    sale.SetValue(12);
    reply.mineSaleItems().push_back(sale);

    WorldTipManager& tips = WorldTipManager::Instance();
    // The tip manager is a singleton that may already hold tips, so the test compares with the
    // count before the reply.
    const std::size_t before = tips.mShowList.size();
    State().RefreshOreInfo(reply);
    ASSERT_EQ(tips.mShowList.size(), before + 1);
    const std::shared_ptr<WorldTipBase> tip = tips.mShowList.back();
    EXPECT_EQ(tip->TipType(), WoldTipType::GainTip);
    // The tip sits at the ship top given by the world, with z set to 0.
    EXPECT_EQ(tip->mWorldPos, engine::Vector3(4.0f, 6.5f, 0.0f));
    ASSERT_EQ(tip->mData.size(), 2u);
    // any_cast throws when the stored type is not exactly std::string, so the tip data must hold
    // strings and not character pointers.
    EXPECT_EQ(std::any_cast<std::string>(tip->mData[0]), "ore301.png");
    EXPECT_EQ(std::any_cast<std::string>(tip->mData[1]), "+12");
    // The mine on the map follows the reply down to 1, while the ore list below still says 3.
    EXPECT_EQ(mines.Get(1)->Data->leftCnt(), 1);
    // Compares pointers: another player's record must not replace the own one.
    EXPECT_EQ(State().MyFightInfo, ownRecord);
    EXPECT_EQ(State().OreInfos->front().leftCnt(), 3);
    EXPECT_TRUE(TakeHeard().empty());

    // The same reply again, now with the world reporting no room.
    economyWorld.room = false;
    State().RefreshOreInfo(reply);
    EXPECT_EQ(tips.mShowList.size(), before + 1) << "no room: no tip";
    // The tip manager outlives this test, so the tip is taken out again.
    tips.Hide(tip);
}

TEST_F(EconomyTest, OwnMiningReplyMergesTheMineAndTheRecord) {
    HoldMine(3, 1);
    State().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, Mine(1, 100, 3));
    pb::S2CGalaxyMine reply;
    pb::ProtoFighterInfo fighter = Fighter(kOwnPlayer);
    // The count 4 marks the record from the reply; the fixture's own record does not set it.
    fighter.SetBattleLicenceCnt(4);
    reply.SetMyFighterInfo(fighter);
    reply.SetMineInfo(Mine(1, 100, 2));
    State().RefreshOreInfo(reply);
    EXPECT_EQ(State().OreInfos->front().leftCnt(), 2);
    ASSERT_NE(State().MyFightInfo, nullptr);
    EXPECT_EQ(State().MyFightInfo->battleLicenceCnt(), 4);
    // Guards back(), which must not be called on an empty vector.
    ASSERT_FALSE(economyWorld.handed.empty());
    // The room receives the same object the manager keeps, so both see later changes to it.
    EXPECT_EQ(economyWorld.handed.back(), State().MyFightInfo);
    EXPECT_EQ(mines.Get(1)->Data->leftCnt(), 2);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"receiveRefreshOre(true)"}));

    // The reply still carries the own fighter. With 0 charges the button is switched off and the
    // mine's entry is erased from the ore list, where 2 charges merely updated it.
    reply.SetMineInfo(Mine(1, 100, 0));
    State().RefreshOreInfo(reply);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"receiveRefreshOre(false)"}));
    EXPECT_TRUE(State().OreInfos->empty()) << "an emptied mine leaves the ore list";
}

// Feeds the replies in one after another. The row order matters: the lost challenge expects the
// planet name that the planet information row before it has set.
TEST_F(EconomyTest, RepliesUpdateTheState) {
    economyWorld.planets = &planets;
    pb::ProtoPlanetInfo onMap;
    onMap.SetPlanetId(1);
    onMap.SetSrlId(77);
    planets.Init({onMap});
    pb::ProtoFighterInfo renewed = Fighter(kOwnPlayer);
    // The count 9 is the mark by which renewedRecord recognises that a reply's fighter has become
    // the own record.
    renewed.SetBattleLicenceCnt(9);
    // Filled by the loop before each reply; the checks capture it by reference and so see the
    // current row's pointer.
    std::shared_ptr<pb::ProtoFighterInfo> before;
    const auto renewedRecord = [] { return State().MyFightInfo && State().MyFightInfo->battleLicenceCnt() == 9; };

    struct Case {
        const char* name;
        std::function<void()> reply;
        std::vector<std::string> heard;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"port purchase",
         [&] {
             pb::ProtoStarPortInfo port;
             port.SetId(2);
             port.SetStatus(5);
             // The list holds ports 1 and 2, and the reply is for port 2: index 1 takes status 5
             // while index 0 keeps 0, so the match goes by id.
             State().StarPortInfos = std::make_shared<std::vector<pb::ProtoStarPortInfo>>(
                 std::vector{StarPort(1), StarPort(2)});
             pb::S2CBuyStarPortItem reply;
             reply.SetStarPortInfo(port);
             reply.SetMyFighterInfo(renewed);
             State().RefreshBuyStarPort(reply);
         },
         {},
         [&] {
             EXPECT_EQ((*State().StarPortInfos)[1].status(), 5);
             EXPECT_EQ((*State().StarPortInfos)[0].status(), 0);
             EXPECT_TRUE(renewedRecord());
         }},
        {"planet information",
         [&] {
             // Copying onMap keeps srlId 77, by which the planet on the map is found.
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("新星");
             pb::S2CGetGalaxyPlanetInfo reply;
             reply.SetInfo(planet);
             State().ReceivePlanetAllInfo(reply);
         },
         {"receivePlanetInfo()"},
         [&] {
             ASSERT_NE(State().galaxyPlanetMaxInfo, nullptr);
             EXPECT_EQ(State().galaxyPlanetMaxInfo->planetName(), "新星");
             EXPECT_EQ(planets.Get(77)->Data->planetName(), "新星") << "the planet on the map is reset";
         }},
        {"lost planet challenge",
         [&] {
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("lost");
             pb::S2CGalaxyPlanetChallengeResult reply;
             // Result 0 is a lost challenge: the reply is stored and Lua is told, but the planet
             // data in it is not put on the map.
             reply.SetResult(0);
             reply.SetPlanetInfo(planet);
             State().ReceivePlanetChallengeResult(reply);
         },
         {"receivePlanetChallengeResult()"},
         [&] {
             ASSERT_NE(State().galaxyPlanetChallengeResult, nullptr);
             EXPECT_EQ(planets.Get(77)->Data->planetName(), "新星");
         }},
        {"won planet challenge",
         [&] {
             pb::ProtoPlanetInfo planet = onMap;
             planet.SetPlanetName("won");
             pb::S2CGalaxyPlanetChallengeResult reply;
             // With result 1 the planet from the reply does replace the one on the map, name
             // included.
             reply.SetResult(1);
             reply.SetPlanetInfo(planet);
             State().ReceivePlanetChallengeResult(reply);
         },
         {"receivePlanetChallengeResult()"},
         [&] { EXPECT_EQ(planets.Get(77)->Data->planetName(), "won"); }},
        {"defence history", [] { State().ReceivePlanetDefendHistory({}); }, {"receivePlanetHistory()"},
         [] { EXPECT_NE(State().galaxyPlanetHistory, nullptr); }},
        {"level up", [] { State().ReceivePlanetItemLeveUp({}); }, {"receivePlanetItemLevelUp()"},
         [] { EXPECT_NE(State().galaxyItemLeveUp, nullptr); }},
        {"planet purchase",
         [&] {
             State().galaxyPlanetMaxInfo = std::make_shared<pb::ProtoPlanetInfo>();
             // Two products with 10 left each; the reply brings product 5 down to 7, and product 4
             // must stay at 10.
             State().galaxyPlanetMaxInfo->shopItems() = {ShopItem(4, 10), ShopItem(5, 10)};
             pb::S2CBuyPlanetItem reply;
             reply.SetShopItemInfo(ShopItem(5, 7));
             reply.SetMyFighterInfo(renewed);
             // Today's tax sits beside the shop item in the reply and has to be copied into the
             // stored planet too.
             reply.SetTodayTaxNum(30);
             State().ReceivePlanetItemBuy(reply);
         },
         {},
         [&] {
             const auto& items = State().galaxyPlanetMaxInfo->shopItems();
             EXPECT_EQ(std::pair(items[0].leftCnt(), items[1].leftCnt()), std::pair(10, 7));
             EXPECT_EQ(State().galaxyPlanetMaxInfo->todayTaxNum(), 30);
             EXPECT_TRUE(renewedRecord());
         }},
        {"planet purchase without a planet asked for",
         [&] {
             // With no planet stored there is no shop to update: the purchase must neither fail
             // nor create a planet, but the own record is still renewed.
             State().galaxyPlanetMaxInfo = nullptr;
             pb::S2CBuyPlanetItem reply;
             reply.SetShopItemInfo(ShopItem(5, 7));
             reply.SetMyFighterInfo(renewed);
             State().ReceivePlanetItemBuy(reply);
         },
         {},
         [&] {
             EXPECT_EQ(State().galaxyPlanetMaxInfo, nullptr);
             EXPECT_TRUE(renewedRecord());
         }},
        {"recycle",
         [&] {
             pb::S2CRecycleMine reply;
             // The reply carries the own player's id, so it renews the record; the empty reply in
             // the next row must leave the record's pointer as it was.
             reply.SetMyFighterInfo(renewed);
             State().ReceiveRecycle(reply);
         },
         {"receiveRecycle()"},
         [&] {
             EXPECT_NE(State().galaxyRecycleMine, nullptr);
             EXPECT_TRUE(renewedRecord());
         }},
        {"recycle reply without the own record keeps it",
         [&] { State().ReceiveRecycle({}); },
         {"receiveRecycle()"},
         [&] { EXPECT_EQ(State().MyFightInfo, before); }},
    };
    for (const Case& c : cases) {
        // Gives each row a new record without the mark 9, so a renewal by an earlier row cannot
        // pass for one by this row. `before` points to the same object.
        before = State().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(own);
        TakeHeard();
        c.reply();
        EXPECT_EQ(TakeHeard(), c.heard) << c.name;
        c.check();
    }
}

// An empty reply with no port list must still post one bag refresh, and its default fighter must
// not take the place of the own record.
TEST_F(EconomyTest, PortPurchasePostsTheBagRefreshEvenWithoutRecords) {
    State().StarPortInfos = nullptr;
    State().RefreshBuyStarPort({});
    EXPECT_EQ(bagRefreshes, 1);
    EXPECT_EQ(State().MyFightInfo->playerId(), kOwnPlayer);
}

// Finishing needs a current task of Type 2 whose Param equals the galaxy id, so one row of four
// sends the finish message.
TEST_F(EconomyTest, GalaxyPortFinishesOnlyThePortTripTaskOfThatGalaxy) {
    struct Case {
        const char* name;
        std::int32_t taskId;
        std::int32_t galaxyId;
        bool finishes;
    };
    const std::vector<Case> cases = {
        {"no task", -1, 102, false},
        {"the trip to this galaxy", 7, 102, true},
        {"a trip to another galaxy", 7, 103, false},
        {"a task of another kind", 8, 102, false},
    };
    for (const Case& c : cases) {
        battleSent->requests.clear();
        // The world reads its task from this number, so no other set-up is needed to switch tasks.
        economyWorld.taskId = c.taskId;
        State().SendGalaxyPort(c.galaxyId);
        // Picks out the finish messages alone, as three rows expect none of them.
        const auto finished = battleSent->All<pb::C2SFinishEntrust>();
        EXPECT_EQ(finished.size(), c.finishes ? 1u : 0u) << c.name;
        if (c.finishes && !finished.empty()) {
            // The id sent is that of the current task, 7, and not the galaxy's 102.
            EXPECT_EQ(finished[0].entrustId(), 7);
        }
        // The window opens with the galaxy asked for, even when the task points elsewhere or there
        // is none.
        EXPECT_EQ(TakeHeard(), (std::vector<std::string>{fmt::format("openGalaxyBattleUI({0}, true)", c.galaxyId)}))
            << c.name;
    }
}

}  // namespace
}  // namespace game::testing
