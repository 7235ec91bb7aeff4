#pragma once

// The economy tests' fixture: the galaxy objects' engine with a galaxy mode whose room
// mines, planets, fleets and task a test sets, proxies that keep the requests sent to
// both servers, the own fighter record with ore in its bag, and the Lua callbacks of the
// economy's replies recorded as text.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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
#include "tests/core/LogCapture.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/support/RequestLog.h"
#include "ui/framework/WorldTipManager.h"

namespace game::testing {

inline constexpr std::int64_t kOwnPlayer = 9001;
inline constexpr std::int64_t kOtherPlayer = 9002;

// A galaxy mode with a room whose mines, planets, fleets and task the test sets.
class EconomyWorld final : public IGalaxyWorld {
public:
    bool HasRoom() const override { return room; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& info) override { handed.push_back(info); }
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo&) override {}
    void RemoveRoomMine(std::int32_t) override {}
    std::int32_t GetMaxGalaxyBagLoad() const override { return 0; }
    GalaxyMineManager* RoomMines() const override { return mines; }
    GalaxyPlanetManager* RoomPlanets() const override { return planets; }
    std::optional<engine::Vector2> FleetMainShipTop(std::int64_t playerId) const override {
        auto found = shipTops.find(playerId);
        return found != shipTops.end() ? std::optional<engine::Vector2>(found->second) : std::nullopt;
    }
    std::int32_t CurrTaskId() const override { return taskId; }
    CSV::CSVStarEventConfig::Ptr CurrTaskConf() const override { return CSV::CSVStarEventConfig::Get(taskId); }

    bool room = true;
    GalaxyMineManager* mines = nullptr;
    GalaxyPlanetManager* planets = nullptr;
    std::map<std::int64_t, engine::Vector2> shipTops;
    std::int32_t taskId = -1;
    std::vector<std::shared_ptr<pb::ProtoFighterInfo>> handed;
};

inline pb::ProtoFighterInfo Fighter(std::int64_t playerId) {
    pb::ProtoFighterInfo fighter;
    fighter.SetPlayerId(playerId);
    return fighter;
}

inline pb::ProtoGalaxyMineInfo Mine(std::int32_t id, std::int64_t srlId, std::int32_t leftCnt) {
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(id);
    mine.SetSrlId(srlId);
    mine.SetLeftCnt(leftCnt);
    return mine;
}

inline pb::ProtoPlanetShopItemInfo ShopItem(std::int32_t productId, std::int32_t leftCnt) {
    pb::ProtoPlanetShopItemInfo item;
    item.SetProductId(productId);
    item.SetLeftCnt(leftCnt);
    return item;
}

class EconomyTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        GalaxyObjectsServices::InstallWorld(&economyWorld);
        GalaxyObjectsServices::InstallBattleProxy(&battleProxy);
        GalaxyObjectsServices::InstallLogicProxy(&logicProxy);
        Player::PlayerManager::Instance().SetPlayerID(kOwnPlayer);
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
        lua.oreIsClear = {};
        lua.orePos = {};
        GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGalaxyBagShow,
                                                  engine::Delegate<void()>([this] { ++bagRefreshes; }));
        Load<CSV::CSVGalaxyMineConfig>("{ [1] = Row{ ID = 1, Type = 2, MineRange = 10, ModelPath = 'mine.prefab' } }");
        Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'planet.prefab' } }");
        Load<CSV::CSVGalaxyPlanetConfig>("{ [1] = Row{ ID = 1, Modle = 80, Size = '1', Radius = 20 } }");
        Load<CSV::CSVItemNewConfig>("{ [301] = Row{ ID = 301, IconPath = 'ore301.png' } }");
        Load<CSV::CSVStarEventConfig>(
            "{ [7] = Row{ ID = 7, Type = 2, Param = '102' }, [8] = Row{ ID = 8, Type = 1, Param = '102' } }");
        own = Fighter(kOwnPlayer);
        pb::ProtoGalaxyBagItem ore;
        ore.SetItemId(301);
        ore.SetCnt(5);
        own.bagItems().push_back(ore);
        ore.SetItemId(302);
        ore.SetCnt(2);
        own.bagItems().push_back(ore);
        State().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(own);
    }
    void TearDown() override {
        mines.Clear();
        planets.Clear();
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
        GalaxyObjectsServices::InstallBattleProxy(nullptr);
        GalaxyObjectsServices::InstallLogicProxy(nullptr);
        Player::PlayerManager::Instance().SetPlayerID(0);
        GalaxyObjectsTest::TearDown();
    }
    // The mine of srlId 100 on the map, held by the own ship, with `left` charges and
    // `degree` mining left today.
    void HoldMine(std::int32_t left, std::int32_t degree) {
        economyWorld.mines = &mines;
        State().SetTrigger(nullptr);
        mines.Init({Mine(1, 100, left)});
        room.ship.pos = engine::Vector2();
        Seconds(2.0f);
        mines.Update();
        ASSERT_EQ(mines.GetCurMineId(), 100);
        mines.DayResiDuedegree = degree;
        TakeHeard();
    }

    std::shared_ptr<battletest::RequestLog> battleSent = std::make_shared<battletest::RequestLog>();
    std::shared_ptr<battletest::RequestLog> logicSent = std::make_shared<battletest::RequestLog>();
    BattleServerProxy battleProxy{battleSent};
    LogicServerProxy logicProxy{logicSent};
    EconomyWorld economyWorld;
    GalaxyMineManager mines{&room};
    GalaxyPlanetManager planets{&room};
    pb::ProtoFighterInfo own;
    int bagRefreshes = 0;
};

}  // namespace game::testing
