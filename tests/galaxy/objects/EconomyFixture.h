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

#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/support/RequestLog.h"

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
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    EconomyTest();
    ~EconomyTest() override;
    void SetUp() override;
    void TearDown() override;
    // The mine of srlId 100 on the map, held by the own ship, with `left` charges and
    // `degree` mining left today.
    void HoldMine(std::int32_t left, std::int32_t degree);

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
