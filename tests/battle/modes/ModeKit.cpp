/*
 * Wires up the fixture: the two proxies write into the request logs, and proxies and room are
 * installed for the battle code in SetUp() and taken out in TearDown(). The helpers then work on
 * the script and the manager that the tests share with them.
 */
#include "tests/battle/modes/ModeKit.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/ResultServers.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "tests/battle/modes/KeptChallenges.h"

namespace game::battletest {

// Follows the declaration order: the logs exist before the proxies that take them, and `room` is
// bound last, to the object m_Room owns.
ModeTest::ModeTest()
    : m_Logic(std::make_unique<LogicServerProxy>(logicRequests)),
      m_Battle(std::make_unique<BattleServerProxy>(battleRequests)),
      m_Room(std::make_unique<KeptChallenges>()),
      room(*m_Room) {}

// Defined here because the header only forward-declares the types that the unique_ptr members must
// delete.
ModeTest::~ModeTest() = default;

void ModeTest::SetUp() {
    BattleKitTest::SetUp();
    factory.unitModes = true;
    Load<CSV::CSVLevelDataConfig>(kModeLevelRows);
    Load<CSV::CSVFreedomBattleDungeon>(kModeDungeonRows);
    Load<CSV::CSVRankConfig>(kModeRankRows);
    ResultServers::SetProxies(m_Logic.get(), m_Battle.get());
    IGalaxyRoomChallenges::InstallRoom(m_Room.get());
}

void ModeTest::TearDown() {
    BattleKitTest::TearDown();
    // The installed pointers lead to members of this fixture, so they are cleared before it is
    // destroyed. The base tear-down still runs with them in place.
    ResultServers::SetProxies(nullptr, nullptr);
    IGalaxyRoomChallenges::InstallRoom(nullptr);
}

void ModeTest::AddDuel() {
    script.AddShip(EFactionType::Defense, 0, 1000, 100, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 0, 1000, 100, OTHER_PLAYER);
}

void ModeTest::StartFreedom(int32_t dungeonId, EFreedomSubType subType) {
    script.data->DungeonID = dungeonId;
    mgr->InitFreedomBattle(script.data, false, subType);
    Step();
}

void ModeTest::Kill(std::size_t record) { ShipOf(record)->SetHP(0); }

int32_t ModeTest::Steps() const { return mgr->CurBattleField().LogicFrameCount(); }

bool ModeTest::Paused() const { return mgr->TimeScaleNum() == 0; }

}  // namespace game::battletest
