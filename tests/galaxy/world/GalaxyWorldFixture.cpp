// The world fixture's set-up, tear-down and road, compiled once for every test that
// derives from it; the design rows it loads are in GalaxyWorldRows.cpp.

#include "tests/galaxy/world/GalaxyWorldFixture.h"

#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyServers.h"
#include "platform/engine/Engine.h"

namespace game::testing {

FakeFleets::FakeFleets(std::shared_ptr<std::vector<std::string>> log) : m_Log(std::move(log)) {}

// Only UseRealFleets fills real. Clear runs in the destructor body, so the real fleets are let go
// while the other members of the fake still exist; without real there is nothing to do.
FakeFleets::~FakeFleets() {
    if (real) real->Clear();
}

GalaxyWorldTest::GalaxyWorldTest() = default;
GalaxyWorldTest::~GalaxyWorldTest() = default;

// The base's set-up comes first and the rows are in place before a test starts the road. The room
// calls the maker when it needs its fleets and owns the result, so the fleets pointer kept here is
// borrowed and good only as long as the room holds them. It stays null until then.
void GalaxyWorldTest::SetUp() {
    CameraSceneTest::SetUp();
    InstallGalaxySceneCtrls();
    LoadWorldRows();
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

// The scene is disposed first, while the proxies and the fleet maker are still installed. The
// delegates and makers hold references into this test object, and the managers outlive it, so all
// of that is taken back before the next test starts.
void GalaxyWorldTest::TearDown() {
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

// The delegate is stored first and the stored one is registered, so that TearDown can hand back
// the same delegate. It keeps a reference to the counter, which must therefore live until
// TearDown.
void GalaxyWorldTest::Count(GameEventID id, int& counter) {
    counters.emplace_back(id, engine::Delegate<void()>([&counter] { ++counter; }));
    GameEventCenter::Instance().RegisterEvent(id, counters.back().second);
}

// The same ship goes into both lists. Its serial is the player id times 100, so player 7 flies
// ship 700 and two players' ships do not share a serial.
pb::ProtoFighterInfo GalaxyWorldTest::Fighter(int64_t playerId, engine::Vector2 pos, int64_t leader) {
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

// Needs an entered room, since it uses the fleets and the room at once. The record of self is
// copied into shared ownership, and the player manager and the room info then point at that one
// copy. EnterRoom goes straight to the real manager, so it adds nothing to fleetCalls.
void GalaxyWorldTest::UseRealFleets(const pb::ProtoFighterInfo& self, const std::vector<pb::ProtoFighterInfo>& others) {
    LoadShipRows();
    GalaxyPlayerManager::Instance().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(self);
    fleets->real = std::make_unique<GalaxyFleetManager>(&Room());
    fleets->real->Init();
    GalaxyRoomInfo info;
    info.myFighterInfo = GalaxyPlayerManager::Instance().MyFightInfo;
    info.fighterInfos = others;
    fleets->real->EnterRoom(info);
}

GalaxyManager& GalaxyWorldTest::Manager() { return GalaxyManager::Instance(); }

GalaxyRoom& GalaxyWorldTest::Room() { return *Manager().Room(); }

void GalaxyWorldTest::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame(seconds);
}

pb::ProtoBattleRoomInfo GalaxyWorldTest::BattleRoom() {
    pb::ProtoBattleRoomInfo room;
    room.SetFightRoomId(77);
    room.SetToken("token-77");
    return room;
}

pb::S2CEnterGalaxyRoom GalaxyWorldTest::EnterReply(int32_t battleSunId) {
    pb::S2CEnterGalaxyRoom res;
    res.SetBattleSunId(battleSunId);
    return res;
}

// The order matters more than the contents: gates take their ids from their place in the list,
// starting at 1000, so moving an entry changes the ids the tests expect.
pb::S2CGetAllGalaxyDoors GalaxyWorldTest::Doors() {
    pb::S2CGetAllGalaxyDoors ret;
    for (int32_t galaxy : {5, 6, 5}) {
        pb::ProtoGalaxyDoorInfo door;
        door.SetGalaxy(galaxy);
        ret.doors().push_back(door);
    }
    return ret;
}

// Plays the server's replies in the order the manager waits for them. The 5 comes from the last
// entered galaxy in the info reply, as the start itself is given 0. A failed ASSERT leaves only
// this helper, not the calling test.
void GalaxyWorldTest::EnterGalaxy5() {
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    Manager().SetGalalxyRoom(BattleRoom());
    Manager().ResEnterRoom(EnterReply());
    // A room that already has a valid gate table does not get the reply again, so the road can be
    // taken more than once in a test.
    if (!Room().DoorTable()->IsValid()) Manager().ResGetAllDoors(doors);
    Frames();
    ASSERT_TRUE(Room().IsOn);
}

// The sun's rows must be loaded before the reply that names sun 40. The road stops right after
// that reply: no gates are handed over and no frames are run.
void GalaxyWorldTest::EnterSun40() {
    LoadSun40Rows();
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    Manager().ResEnterRoom(EnterReply(40));
    ASSERT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::StellarWarfare);
}

}  // namespace game::testing
