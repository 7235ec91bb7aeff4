#pragma once

// The galaxy mode's world for the room and manager tests: the scene cameras' world with the
// galaxy scene controllers, galaxy 5 (a fixed galaxy on map 5) and galaxy 6 (a random one),
// faction 2 living in galaxy 8, a keep time of 10 s, proxies that keep every request, a
// fleet manager fake with an own ship the test may take away, and counters of the events
// the room and the manager post.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "core/events/GameEventCenter.h"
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

class FakeOwnShip final : public IGalaxyOwnShip {
public:
    FakeOwnShip() : m_Object(engine::GameObject::Create("OwnShip")) {}
    engine::Vector2 Pos() const override { return pos; }
    engine::Transform* transform() const override { return m_Object->transform(); }
    void SetSoftBound(int32_t mapId) override { softBoundMap = mapId; }
    void StartAutoMove(engine::Vector2 coord, float sqrDistance) override {
        autoMoves.emplace_back(coord, sqrDistance);
        autoMoving = true;
    }
    bool IsAutoMoving() const override { return autoMoving; }

    int32_t softBoundMap = 0;
    engine::Vector2 pos;
    bool autoMoving = false;
    // Each automatic move started: the target and the squared stop distance.
    std::vector<std::pair<engine::Vector2, float>> autoMoves;

private:
    engine::Ref<engine::GameObject> m_Object;
};

// Records each call into the shared log as its name.
class FakeFleets final : public IGalaxyRoomFleets {
public:
    explicit FakeFleets(std::shared_ptr<std::vector<std::string>> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->push_back("Init"); }
    void EnterRoom(const std::shared_ptr<GalaxyRoomInfo>&) override {
        m_Log->push_back("EnterRoom");
        if (!ship) ship = std::make_unique<FakeOwnShip>();
    }
    void Refresh(const std::shared_ptr<GalaxyRoomInfo>&) override { m_Log->push_back("Refresh"); }
    void ClearSkillBuff() override { m_Log->push_back("ClearSkillBuff"); }
    IGalaxyOwnShip* Fighter() const override { return ship.get(); }
    GalaxyFleetManager* FleetManager() const override { return nullptr; }
    std::optional<FleetEnergy> MainFleetEnergy() const override { return energy; }
    void Update() override { m_Log->push_back("Update"); }
    void Clear() override { m_Log->push_back("Clear"); }
    void Pause() override { m_Log->push_back("Pause"); }
    void Resume() override { m_Log->push_back("Resume"); }

    std::unique_ptr<FakeOwnShip> ship;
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
        GalaxyObjectsServices::InstallBattleProxy(&battle);
        Count(GameEventID::BreakPlayPortalMoveEffect, breaks);
        Count(GameEventID::FollowCancel, followCancels);
        Count(GameEventID::Switch2Galaxy, galaxySwitches);
    }
    void TearDown() override {
        GalaxySceneManager::Instance().DisposeBattle();
        for (auto& [id, delegate] : counters) GameEventCenter::Instance().UnRegisterEvent(id, delegate);
        GalaxyRoom::InstallFleetMakers({}, {});
        GalaxyServers::InstallLogicProxy(nullptr);
        GalaxyObjectsServices::InstallBattleProxy(nullptr);
        GalaxyPlayerManager::Instance().GalaxyCampID = 0;
        GalaxyPlayerManager::Instance().galaxySunInfo = nullptr;
        BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
        CameraSceneTest::TearDown();
    }

    void LoadGlobals(const std::string& rows) { Load<CSV::CSVGlobalParam>(rows); }
    void Count(GameEventID id, int& counter) {
        counters.emplace_back(id, engine::Delegate<void()>([&counter] { ++counter; }));
        GameEventCenter::Instance().RegisterEvent(id, counters.back().second);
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
        if (!Room().DoorTable()->IsValid()) Manager().ResGetAllDoors(Doors());
        Frames();
        ASSERT_TRUE(Room().IsOn);
    }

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
};

}  // namespace game::testing
