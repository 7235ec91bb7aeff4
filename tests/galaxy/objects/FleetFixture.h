#pragma once

// The galaxy objects' engine with the fleets' design rows and parameters, fighter records
// built in a line, a galaxy mode whose follow, sun, protection and buffs the test sets,
// the requests sent to the battle server recorded, and a fleet manager on the fake room.
// The frame time is fixed: Step() runs one 0.02 s engine frame, then the managers.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "network/BattleServerProxy.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/support/RequestLog.h"

namespace game {
class GalaxyMainShip;
}  // namespace game

namespace game::testing {

constexpr std::int64_t kSelf = 1;
constexpr float kFrame = 0.02f;

// Ship designs: 1 is 2 wide and 2 high, 2 is 2 wide and 1 high, 3 is 3 wide and 1 high,
// 4 is 1 by 1.
inline constexpr const char* kFleetShipRows =
    "{ [1] = Row{ Id = 1, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, SelfAngleSpeed2 = 90, Lattice = 10,"
    "             Fuel = 100, FuelCost = 2, ShipMode = 80, surroundInterval = 1, surroundSpeed = 1 },"
    "  [2] = Row{ Id = 2, LogicSize = '1;2', CircleSize = 1, Speed2 = 10, SelfAngleSpeed2 = 90, Lattice = 6,"
    "             Fuel = 50, FuelCost = 1, ShipMode = 80, surroundInterval = 1, surroundSpeed = 1 },"
    "  [3] = Row{ Id = 3, LogicSize = '1;3', CircleSize = 5, Speed2 = 10, SelfAngleSpeed2 = 90, ShipMode = 80,"
    "             surroundInterval = 1, surroundSpeed = 1 },"
    "  [4] = Row{ Id = 4, LogicSize = '1;1', CircleSize = 1, Speed2 = 10, SelfAngleSpeed2 = 90, ShipMode = 80,"
    "             surroundInterval = 1, surroundSpeed = 1 } }";

// A galaxy mode whose answers the test sets.
class FleetWorld final : public IGalaxyWorld {
public:
    bool HasRoom() const override { return true; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>&) override {}
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo&) override {}
    void RemoveRoomMine(std::int32_t) override {}
    std::int32_t GetMaxGalaxyBagLoad() const override { return 0; }
    float GetChallangeTime(std::int64_t) const override { return challengeTime; }
    CSV::CSVGalaxyBuffConfig::Ptr CurrentGalaxyBuff() const override { return galaxyBuff; }
    float GetBuffValue(std::int32_t buffType, float value) const override {
        return buffType == 4 ? value * energyScale : value;
    }
    std::int64_t FollowLeaderPlayerId() const override { return leader; }
    std::int32_t CurrentSunId() const override { return sunId; }

    float challengeTime = 0.0f;
    CSV::CSVGalaxyBuffConfig::Ptr galaxyBuff;
    float energyScale = 1.0f;
    std::int64_t leader = 0;
    std::int32_t sunId = 0;
};

class FleetTest : public GalaxyObjectsTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    FleetTest();
    ~FleetTest() override;
    void SetUp() override;
    void TearDown() override;

    // A fighter record at `pos` heading `dir` with its shown ships (design id, serial),
    // all of them in the battle line-up.
    static std::shared_ptr<pb::ProtoFighterInfo> Fighter(std::int64_t playerId,
                                                         std::vector<std::pair<std::int32_t, std::int64_t>> ships,
                                                         engine::Vector2 pos = {}, engine::Vector2 dir = {0.0f, 1.0f});
    // Another player's record with one main ship.
    static pb::ProtoFighterInfo Other(std::int64_t playerId, engine::Vector2 pos, engine::Vector2 dir = {0.0f, 1.0f});

    void Enter();
    static void Step() { engine::Engine::Frame(kFrame); }
    void StepAll() {
        Step();
        fleets.Update();
    }
    GalaxyMainShip* Ship() const { return fleets.Fighter(); }

    FleetWorld fleetWorld;
    std::shared_ptr<battletest::RequestLog> sent = std::make_shared<battletest::RequestLog>();
    BattleServerProxy proxy{sent};
    std::shared_ptr<pb::ProtoFighterInfo> own;
    GalaxyFleetManager fleets{&room};
};

}  // namespace game::testing
