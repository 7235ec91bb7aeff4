#pragma once

// The galaxy mode's world for the room and manager tests: the scene cameras' world with the
// galaxy scene controllers, galaxy 5 (a fixed galaxy on map 5) and galaxy 6 (a random one),
// faction 2 living in galaxy 8, a keep time of 10 s, proxies that keep every request, a
// fleet manager fake with an own ship the test may take away, and counters of the events
// the room and the manager post.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyServers.h"
#include "platform/engine/Engine.h"
#include "tests/battle/modes/ModeKit.h"
#include "tests/battle/view/CameraSceneFixture.h"

namespace game::testing {

// A ship the test places; an auto-move is recorded and runs until the test ends it.
class FakeOwnShip final : public IGalaxyOwnShip {
public:
    struct AutoMove {
        engine::Vector2 coord;
        float sqrDistance = 0.0f;
    };

    FakeOwnShip() : m_Object(engine::GameObject::Create("OwnShip")) {}
    engine::Vector2 Pos() const override { return pos; }
    engine::Transform* transform() const override { return m_Object->transform(); }
    void SetSoftBound(int32_t mapId) override { softBoundMap = mapId; }
    void StartAutoMove(engine::Vector2 coord, float sqrDistance) override {
        moves.push_back({coord, sqrDistance});
        autoMoving = true;
    }
    bool IsAutoMoving() const override { return autoMoving; }
    engine::Vector2 Dir() const override { return dir; }
    float Angle() const override { return 90.0f; }
    // Ends the running auto-move at `where`.
    void Arrive(engine::Vector2 where) {
        pos = where;
        autoMoving = false;
    }

    int32_t softBoundMap = 0;
    engine::Vector2 pos{0.0f, 0.0f};
    engine::Vector2 dir{0.0f, 1.0f};
    bool autoMoving = false;
    std::vector<AutoMove> moves;

private:
    engine::Ref<engine::GameObject> m_Object;
};

// Records each call into the shared log as its name.
class FakeFleets final : public IGalaxyRoomFleets {
public:
    explicit FakeFleets(std::shared_ptr<std::vector<std::string>> log) : m_Log(std::move(log)) {}
    ~FakeFleets() override {
        if (real) real->Clear();
    }
    void Init() override { m_Log->push_back("Init"); }
    void EnterRoom(const std::shared_ptr<GalaxyRoomInfo>&) override {
        m_Log->push_back("EnterRoom");
        if (!ship) ship = std::make_unique<FakeOwnShip>();
    }
    void Refresh(const std::shared_ptr<GalaxyRoomInfo>&) override { m_Log->push_back("Refresh"); }
    void ClearSkillBuff() override { m_Log->push_back("ClearSkillBuff"); }
    IGalaxyOwnShip* Fighter() const override { return ship.get(); }
    GalaxyFleetManager* FleetManager() const override { return real.get(); }
    std::optional<FleetEnergy> MainFleetEnergy() const override { return energy; }
    void Update() override { m_Log->push_back("Update"); }
    void Clear() override { m_Log->push_back("Clear"); }
    void Pause() override { m_Log->push_back("Pause"); }
    void Resume() override { m_Log->push_back("Resume"); }

    std::unique_ptr<FakeOwnShip> ship;
    // A real fleet manager for the tests that need the fleets themselves; none by default.
    std::unique_ptr<GalaxyFleetManager> real;
    std::optional<FleetEnergy> energy;

private:
    std::shared_ptr<std::vector<std::string>> m_Log;
};

class GalaxyWorldTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        InstallGalaxySceneCtrls();
        Load<CSV::CSVGalaxyConfig>(
            "{ [5] = Row{ GalaxyID = 5, MapID = 5, Coordinate = {30, 40}, Staticid = {} },"
            "  [6] = Row{ GalaxyID = 6, MapID = 5, Random = 1, Coordinate = {0, 0} },"
            "  [8] = Row{ GalaxyID = 8, MapID = 5 }, [12] = Row{ GalaxyID = 12, MapID = 5 } }");
        Load<CSV::CSVGalaxyFactionsConfig>("{ [2] = Row{ Id = 2, Reward = '', Location = 8 } }");
        LoadGlobals("{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
                    "  Row{ ID = 2, Type = 1, Key = 'InitialGalaxyID', Value = '3.7' } }");
        GalaxyRoom::InstallFleetMakers(
            [this](IGalaxyRoom*) {
                auto made = std::make_unique<FakeFleets>(fleetCalls);
                fleets = made.get();
                return made;
            },
            {});
        GalaxyServers::InstallLogicProxy(&logic);
        GalaxyObjectsServices::InstallLogicProxy(&logic);
        GalaxyObjectsServices::InstallBattleProxy(&battle);
        Count(GameEventID::BreakPlayPortalMoveEffect, breaks);
        Count(GameEventID::FollowCancel, followCancels);
        Count(GameEventID::Switch2Galaxy, galaxySwitches);
    }
    void TearDown() override {
        GalaxySceneManager::Instance().DisposeBattle();
        for (auto& [id, delegate] : counters) GameEventCenter::Instance().UnRegisterEvent(id, delegate);
        for (const std::function<void()>& unregister : collectors) unregister();
        GalaxyRoom::InstallFleetMakers({}, {});
        GalaxyServers::InstallLogicProxy(nullptr);
        GalaxyObjectsServices::InstallLogicProxy(nullptr);
        GalaxyObjectsServices::InstallBattleProxy(nullptr);
        GalaxyPlayerManager::Instance().GalaxyCampID = 0;
        GalaxyPlayerManager::Instance().MyFightInfo = nullptr;
        GalaxyPlayerManager::Instance().galaxySunInfo = nullptr;
        BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
        CameraSceneTest::TearDown();
    }

    void LoadGlobals(const std::string& rows) { Load<CSV::CSVGlobalParam>(rows); }
    void Count(GameEventID id, int& counter) {
        counters.emplace_back(id, engine::Delegate<void()>([&counter] { ++counter; }));
        GameEventCenter::Instance().RegisterEvent(id, counters.back().second);
    }

    // Keeps the argument of every posting of `id` in `into`.
    template <class Arg>
    void Collect(GameEventID id, std::vector<Arg>& into) {
        auto delegate = std::make_shared<engine::Delegate<void(const Arg&)>>([&into](const Arg& arg) {
            into.push_back(arg);
        });
        GameEventCenter::Instance().RegisterEvent(id, *delegate);
        collectors.push_back([id, delegate] { GameEventCenter::Instance().UnRegisterEvent(id, *delegate); });
    }

    // A fighter record of `playerId` at `pos` with one shown ship of design 1 (Lattice 6).
    static pb::ProtoFighterInfo Fighter(int64_t playerId, engine::Vector2 pos = {}, int64_t leader = 0) {
        pb::ProtoFighterInfo record;
        record.SetPlayerId(playerId);
        record.MutablePos().SetX(pos.x);
        record.MutablePos().SetY(pos.y);
        record.MutableDir().SetY(1.0f);
        record.SetLeaderPlayerId(leader);
        pb::ProtoBattleShipInfo ship;
        ship.SetShipId(1);
        ship.SetShipSrl(playerId * 100);
        record.taskShips().push_back(ship);
        record.ships().push_back(ship);
        return record;
    }
    // The entered room's fleets become real ones: the own fleet of `self` and the others.
    void UseRealFleets(const pb::ProtoFighterInfo& self, const std::vector<pb::ProtoFighterInfo>& others) {
        Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'ship.prefab' } }");
        Load<CSV::CSVAirShipConfig>(
            "{ [1] = Row{ Id = 1, LogicSize = '2;2', CircleSize = 4, Speed2 = 10, SelfAngleSpeed2 = 90,"
            "             Lattice = 6, Fuel = 100, FuelCost = 2, ShipMode = 80, surroundInterval = 1,"
            "             surroundSpeed = 1 } }");
        GalaxyPlayerManager::Instance().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(self);
        fleets->real = std::make_unique<GalaxyFleetManager>(&Room());
        fleets->real->Init();
        GalaxyRoomInfo info;
        info.myFighterInfo = GalaxyPlayerManager::Instance().MyFightInfo;
        info.fighterInfos = others;
        fleets->real->EnterRoom(info);
    }

    static GalaxyManager& Manager() { return GalaxyManager::Instance(); }
    static GalaxyRoom& Room() { return *Manager().Room(); }
    static void Frames(int count = 3, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(seconds);
    }

    // The command ids sent to a server since the last Forget, in sending order.
    static std::vector<int32_t> Sent(const battletest::RequestLog& log) {
        std::vector<int32_t> codes;
        for (const auto& [code, body] : log.requests) codes.push_back(code);
        return codes;
    }
    template <class Message>
    static int32_t Cmd() {
        return Message::Info().command;
    }
    void Forget() {
        logicRequests->requests.clear();
        battleRequests->requests.clear();
    }

    static pb::ProtoBattleRoomInfo BattleRoom() {
        pb::ProtoBattleRoomInfo room;
        room.SetFightRoomId(77);
        room.SetToken("token-77");
        return room;
    }
    static pb::S2CEnterGalaxyRoom EnterReply(int32_t battleSunId = 0) {
        pb::S2CEnterGalaxyRoom res;
        res.SetBattleSunId(battleSunId);
        return res;
    }
    // Gates 1000 and 1002 stand in galaxy 5, gate 1001 in galaxy 6.
    static pb::S2CGetAllGalaxyDoors Doors() {
        pb::S2CGetAllGalaxyDoors ret;
        for (int32_t galaxy : {5, 6, 5}) {
            pb::ProtoGalaxyDoorInfo door;
            door.SetGalaxy(galaxy);
            ret.doors().push_back(door);
        }
        return ret;
    }
    // The whole road into galaxy 5, from the main screens to the room being on.
    void EnterGalaxy5() {
        ASSERT_TRUE(Manager().StartEnterGalaxy(0));
        pb::S2CGetAllGalaxyInfo info;
        info.SetLastEnterGalxy(5);
        Manager().ResGetAllInfo(info);
        Manager().SetGalalxyRoom(BattleRoom());
        Manager().ResEnterRoom(EnterReply());
        if (!Room().DoorTable()->IsValid()) Manager().ResGetAllDoors(doors);
        Frames();
        ASSERT_TRUE(Room().IsOn);
    }

    // The gate table EnterGalaxy5 hands over when the room has none.
    pb::S2CGetAllGalaxyDoors doors = Doors();
    std::shared_ptr<battletest::RequestLog> logicRequests = std::make_shared<battletest::RequestLog>();
    std::shared_ptr<battletest::RequestLog> battleRequests = std::make_shared<battletest::RequestLog>();
    LogicServerProxy logic{logicRequests};
    BattleServerProxy battle{battleRequests};
    std::shared_ptr<std::vector<std::string>> fleetCalls = std::make_shared<std::vector<std::string>>();
    FakeFleets* fleets = nullptr;
    int breaks = 0;
    int followCancels = 0;
    int galaxySwitches = 0;
    std::vector<std::pair<GameEventID, engine::Delegate<void()>>> counters;
    std::vector<std::function<void()>> collectors;
};

}  // namespace game::testing
