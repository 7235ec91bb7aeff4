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

#include "core/events/GameEventCenter.h"
#include "galaxy/world/IGalaxyRoomFleets.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/GameObject.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/support/RequestLog.h"

namespace game {
class GalaxyFleetManager;
class GalaxyManager;
class GalaxyRoom;
}  // namespace game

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
    explicit FakeFleets(std::shared_ptr<std::vector<std::string>> log);
    ~FakeFleets() override;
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
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    GalaxyWorldTest();
    ~GalaxyWorldTest() override;
    void SetUp() override;
    void TearDown() override;

    void LoadGlobals(const std::string& rows);
    // The design rows, in GalaxyWorldRows.cpp. The set-up's: galaxies 5, 6, 8 and 12,
    // faction 2 and the globals.
    void LoadWorldRows();
    // The own ship's design 1 and its prefab, for UseRealFleets.
    void LoadShipRows();
    // Sun 40 and its stellar warfare on map 5, for EnterSun40.
    void LoadSun40Rows();
    void Count(GameEventID id, int& counter);

    // Keeps the argument of every posting of `id` in `into`.
    template <class Arg>
    void Collect(GameEventID id, std::vector<Arg>& into) {
        auto delegate =
            std::make_shared<engine::Delegate<void(const Arg&)>>([&into](const Arg& arg) { into.push_back(arg); });
        GameEventCenter::Instance().RegisterEvent(id, *delegate);
        collectors.push_back([id, delegate] { GameEventCenter::Instance().UnRegisterEvent(id, *delegate); });
    }

    // A fighter record of `playerId` at `pos` with one shown ship of design 1 (Lattice 6).
    static pb::ProtoFighterInfo Fighter(int64_t playerId, engine::Vector2 pos = {}, int64_t leader = 0);
    // The entered room's fleets become real ones: the own fleet of `self` and the others.
    void UseRealFleets(const pb::ProtoFighterInfo& self, const std::vector<pb::ProtoFighterInfo>& others);

    static GalaxyManager& Manager();
    static GalaxyRoom& Room();
    static void Frames(int count = 3, float seconds = 0.02f);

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

    static pb::ProtoBattleRoomInfo BattleRoom();
    static pb::S2CEnterGalaxyRoom EnterReply(int32_t battleSunId = 0);
    // Gates 1000 and 1002 stand in galaxy 5, gate 1001 in galaxy 6.
    static pb::S2CGetAllGalaxyDoors Doors();
    // The whole road into galaxy 5, from the main screens to the room being on.
    void EnterGalaxy5();
    // The road into galaxy 5 straight to the stellar scene of its sun 40 (with the sun's
    // rows), up to the enter reply that names the sun.
    void EnterSun40();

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
