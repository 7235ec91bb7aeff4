// The player's galaxy state as the Lua scripts reach it: the records read as the pb
// module's tables, the fields a script may write, the recycle list, and a notice pop-up
// that finds the object it was opened for.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/Lua.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

// A bound object that cannot hold the notice.
class NotAHolder final : public IClear {
public:
    void Clear() override {}
};

class PlayerStateScriptTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        // The bindings come before the setup chunk, which already needs GalaxyPlayerManager. The
        // global state it leaves is what the chunks of the tests work on.
        lua::Bindings::ApplyAll(lua);
        lua::Class<NotAHolder, IClear>(lua, "NotAHolder").Constructor<>();
        lua.DoString("state = GalaxyPlayerManager.Instance", "setup");
    }
    void TearDown() override {
        // The trigger may point at one of the ports, so it is let go before they are cleared. The
        // fields reset below belong to the player state, which outlives this fixture.
        State().SetTrigger(nullptr);
        ports.Clear();
        State().galaxyBuyPlanetItem = nullptr;
        State().ShopItemInfos.clear();
        State().m_Temp.clear();
        GalaxyObjectsTest::TearDown();
    }
    template <class T>
    T Global(const char* name) {
        // Reads back a global that a chunk has set, which is how results get from Lua to the
        // expectations.
        return lua.GetGlobal<T>(name);
    }

    lua::State lua;
    GalaxyPortManager ports{&room};
};

TEST_F(PlayerStateScriptTest, ScriptsReadTheRecordsAsTablesAndAChangeToOneStaysInTheTable) {
    auto entered = std::make_shared<GalaxyRoomInfo>();
    entered->myFighterInfo = std::make_shared<pb::ProtoFighterInfo>();
    entered->myFighterInfo->SetPlayerId(77);
    pb::Int2Long money;
    money.SetKey(3);
    // Too large for 32 bits, so a narrowed value would be noticed.
    money.SetValue(5000000000);
    entered->myFighterInfo->moneys().push_back(money);
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(4);
    mine.SetLeftCnt(2);
    entered->mineInfos = {mine};
    entered->starPortInfos = {StarPort(9)};
    // Entering the room is what fills the own record, the ore list and the star-port list that the
    // script reads.
    State().EnterRoom(entered);
    // Emptied on purpose, for the check that a missing record reads as nil.
    State().galaxyPlanetMaxInfo = nullptr;

    // The values are read before the script changes its tables, so the changes to playerId and
    // leftCnt do not affect them. The pcall catches the error from writing MyFightInfo and leaves
    // false in readOnly. The last lines go the other way: plain Lua tables are passed to methods
    // and become records. Lua counts from 1, so OtherFighterListInfo[2] is the fighter with id 4.
    lua.DoString(R"(
        own = state.MyFightInfo
        playerId, money = own.playerId, state.moneyList[1].value
        oreId, ores, portId = state.OreInfos[1].id, #state.OreInfos, state.StarPortInfos[1].id
        roomOre = state.roomInfo.mineInfos[1].leftCnt
        noPlanet = state.galaxyPlanetMaxInfo == nil
        own.playerId = 5
        state.OreInfos[1].leftCnt = 0
        readOnly = pcall(function() state.MyFightInfo = {} end)
        state:SetOtherFightInfos({ { playerId = 3 }, { playerId = 4 } })
        state:RefreshPlanetLootCount({ galaxyCnt = { { key = 6, value = 9 } } })
        others, counted = state.OtherFighterListInfo[2].playerId, state:GetMyGalaxyCntValue(6))",
                 "chunk");
    EXPECT_EQ(Global<std::int64_t>("playerId"), 77);
    EXPECT_EQ(Global<std::int64_t>("money"), 5000000000);
    EXPECT_EQ(Global<int>("oreId"), 4);
    EXPECT_EQ(Global<int>("ores"), 1);
    EXPECT_EQ(Global<int>("portId"), 9);
    EXPECT_EQ(Global<int>("roomOre"), 2);
    EXPECT_TRUE(Global<bool>("noPlanet")) << "a record not there reads nil";
    // The script set 5 and 0 in its own tables, while the records keep 77 and 2.
    EXPECT_EQ(State().MyFightInfo->playerId(), 77);
    EXPECT_EQ((*State().OreInfos)[0].leftCnt(), 2);
    EXPECT_FALSE(Global<bool>("readOnly")) << "the own record is the server's";
    EXPECT_EQ(Global<std::int64_t>("others"), 4);
    EXPECT_EQ(Global<int>("counted"), 9);
}

TEST_F(PlayerStateScriptTest, ScriptsWriteTheShopListAndTheBoughtPlanetItemWhole) {
    // Unlike the room's records, these fields take writes. Assigning to ShopItemInfos[1] replaces
    // that whole entry in the real list, which is index 0 in C++. The time needs more than 32
    // bits. The last line gives text where a number belongs, and pcall keeps the resulting error
    // from ending the chunk.
    lua.DoString(R"(
        state.ShopItemInfos = { { shopItemId = 1, price = 30, starPortId = 2 },
                                { shopItemId = 4, price = 7, starPortId = 2, gapNum = 3 } }
        state.ShopItemInfos[1] = { shopItemId = 8, price = 31, starPortId = 2 }
        state.galaxyBuyPlanetItem = { todayTaxNum = 6 }
        state.NextRefreshTime, state.IsOreIng, state.GalaxyCampID = 1234567890123, true, 2
        wrong, message = pcall(function() state.galaxyBuyPlanetItem = { todayTaxNum = 'six' } end))",
                 "chunk");
    ASSERT_EQ(State().ShopItemInfos.size(), 2u);
    EXPECT_EQ(State().ShopItemInfos[0].shopItemId(), 8);
    EXPECT_EQ(State().ShopItemInfos[1].gapNum(), 3);
    ASSERT_NE(State().galaxyBuyPlanetItem, nullptr);
    EXPECT_EQ(State().galaxyBuyPlanetItem->todayTaxNum(), 6);
    EXPECT_EQ(State().NextRefreshTime, 1234567890123);
    EXPECT_TRUE(State().IsOreIng);
    EXPECT_EQ(State().GalaxyCampID, 2);
    // This is the success flag of pcall, so false means that the write was refused.
    EXPECT_FALSE(Global<bool>("wrong"));
    // The error names both the message type and the field, so a script writer can find the wrong
    // entry.
    EXPECT_NE(Global<std::string>("message").find("S2CBuyPlanetItem: todayTaxNum"), std::string::npos)
        << Global<std::string>("message");
    EXPECT_EQ(State().galaxyBuyPlanetItem->todayTaxNum(), 6) << "a table that does not fit changes nothing";

    // Writing nil empties the pointer. The other two fields are put back here because TearDown
    // does not reset them.
    lua.DoString("state.galaxyBuyPlanetItem = nil state.IsOreIng = false state.GalaxyCampID = 0", "chunk");
    EXPECT_EQ(State().galaxyBuyPlanetItem, nullptr);
}

TEST_F(PlayerStateScriptTest, TheRecycleListIsFoundByItemAndAnItemNotInItIsNil) {
    // The items are stored as 8 then 3, so neither the order nor the position can stand in for the
    // item id.
    State().m_Temp.resize(2);
    State().m_Temp[0].SetItemId(8);
    State().m_Temp[0].SetItemNum(5);
    State().m_Temp[1].SetItemId(3);
    State().m_Temp[1].SetItemNum(2);
    // Taking 2 from the 5 of item 8 leaves 3, and item 3 keeps its 2. Item 9 is not in the list
    // and gives nil, not an error.
    lua.DoString(R"(
        state:ReduceTempRecycle(8, 2)
        left, other, missing = state:FindTempRecycleID(8).itemNum, state:FindTempRecycleID(3).itemNum,
                               state:FindTempRecycleID(9) == nil)",
                 "chunk");
    EXPECT_EQ(Global<int>("left"), 3);
    EXPECT_EQ(Global<int>("other"), 2);
    EXPECT_TRUE(Global<bool>("missing"));
}

TEST_F(PlayerStateScriptTest, ANoticePopupFindsThePortItIsForAndTheHolderItself) {
    // Each call adds one line with the kind, the shown flag, the id of the current star-port
    // record and the id of the holder. Both ids are looked up during the call, so the lines show
    // what a pop-up finds at that very moment.
    lua.DoString(R"(
        seen = {}
        Gameplay.CSCalLuaEventCenter.Instance.openGalaxyPlanetPopup = function(kind, show)
            local port = state.galaxyStarPortInfo
            local holder = state.trigger
            seen[#seen + 1] = string.format('%d %s %s %s', kind, tostring(show),
                port and port.id or 'none', holder and holder.Data.id or 'none')
        end)",
                 "chunk");
    ports.Init({StarPort(1), StarPort(2)});
    room.ship.pos = engine::Vector2(3, 0);
    for (int tick = 0; tick < 2; ++tick) {
        Seconds(0.5f);
        ports.Update();
    }
    // Far enough away for the port to let go of the notice, which gives the second line in seen.
    room.ship.pos = engine::Vector2(30, 0);
    for (int tick = 0; tick < 2; ++tick) {
        Seconds(0.5f);
        ports.Update();
    }
    lua.DoString("shown, hidden = seen[1], seen[2]", "chunk");
    EXPECT_EQ(Global<std::string>("shown"), "3 true 2 2");
    EXPECT_EQ(Global<std::string>("hidden"), "3 false none 2")
        << "a star-port notice forgets its record; the holder lets go after its pop-up hid";

    // Coming back makes port 2 the holder again, so the refused write below has something to leave
    // in place.
    room.ship.pos = engine::Vector2(3, 0);
    for (int tick = 0; tick < 2; ++tick) {
        Seconds(0.5f);
        ports.Update();
    }
    ASSERT_EQ(State().trigger(), ports.Get(2));
    // The pcall returns true because the refusal raises no Lua error: it is logged, and the old
    // holder stays.
    lua.DoString("strange = pcall(function() state.trigger = NotAHolder() end)", "chunk");
    EXPECT_TRUE(Global<bool>("strange"));
    EXPECT_EQ(State().trigger(), ports.Get(2)) << "an object that cannot hold the notice is refused";
    const std::vector<std::string> errors = log->Errors();
    // Exactly one error line, so a refused write is reported once.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("cannot hold the notice") != line.npos; }),
              1);
    lua.DoString("state.trigger = nil", "chunk");
    EXPECT_EQ(State().trigger(), nullptr);
    // Port 1 is passed to Lua as a bound object, and assigning it must give back the same C++
    // pointer, not a copy.
    lua.SetGlobal("port", ports.Get(1));
    lua.DoString("state.trigger = port", "chunk");
    EXPECT_EQ(State().trigger(), ports.Get(1));
}

}  // namespace
}  // namespace game::testing
