// The economy fixture's set-up, tear-down and helpers, compiled once for every test that
// derives from it.

#include "tests/galaxy/objects/EconomyFixture.h"

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "network/PlayerManager.h"

namespace game::testing {

EconomyTest::EconomyTest() = default;
EconomyTest::~EconomyTest() = default;

void EconomyTest::SetUp() {
    GalaxyObjectsTest::SetUp();
    // The services receive the addresses of fixture members, so the proxies are taken out again in
    // TearDown.
    GalaxyObjectsServices::InstallWorld(&economyWorld);
    GalaxyObjectsServices::InstallBattleProxy(&battleProxy);
    GalaxyObjectsServices::InstallLogicProxy(&logicProxy);
    // Makes kOwnPlayer the local player, which is how a reply about 9001 counts as the own one and
    // a reply about 9002 as another player's.
    Player::PlayerManager::Instance().SetPlayerID(kOwnPlayer);
    auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
    // Each callback records itself as the text of its call, arguments included, so a test can
    // compare names, arguments and order in one vector.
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
    // The bag refresh comes through the game's event centre and not through a Lua callback, so it
    // has a counter of its own and does not appear among the heard texts.
    GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGalaxyBagShow,
                                              engine::Delegate<void()>([this] { ++bagRefreshes; }));
    Load<CSV::CSVGalaxyMineConfig>("{ [1] = Row{ ID = 1, Type = 2, MineRange = 10, ModelPath = 'mine.prefab' } }");
    Load<CSV::CSVAssetConfig>("{ [80] = Row{ ConfigID = 80, ResourceType = 1, Path = 'planet.prefab' } }");
    // Modle 80 points to the asset row loaded just above; the two ids have to stay equal for the
    // planet to find its prefab.
    Load<CSV::CSVGalaxyPlanetConfig>("{ [1] = Row{ ID = 1, Modle = 80, Size = '1', Radius = 20 } }");
    Load<CSV::CSVItemNewConfig>("{ [301] = Row{ ID = 301, IconPath = 'ore301.png' } }");
    Load<CSV::CSVStarEventConfig>(
        "{ [7] = Row{ ID = 7, Type = 2, Param = '102' }, [8] = Row{ ID = 8, Type = 1, Param = '102' } }");
    own = Fighter(kOwnPlayer);
    pb::ProtoGalaxyBagItem ore;
    // One object serves for both bag entries, since push_back stores a copy: 5 of item 301, then 2
    // of item 302.
    ore.SetItemId(301);
    ore.SetCnt(5);
    own.bagItems().push_back(ore);
    ore.SetItemId(302);
    ore.SetCnt(2);
    own.bagItems().push_back(ore);
    // State gets a copy, so replies that change its record leave own as it was, ready for a test
    // to start again from it.
    State().MyFightInfo = std::make_shared<pb::ProtoFighterInfo>(own);
}

void EconomyTest::TearDown() {
    // The map objects go first, while the room they were built on and the base fixture's engine
    // are still there.
    mines.Clear();
    planets.Clear();
    State().SetTrigger(nullptr);
    State().MyFightInfo = nullptr;
    State().OreInfos = nullptr;
    State().StarPortInfos = nullptr;
    State().galaxyPlanetMaxInfo = nullptr;
    // These callbacks capture the fixture, and the event centre outlives it, so they are emptied
    // before it is destroyed.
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

// Puts a single mine on the map with the own ship at the origin and lets the manager's Update
// choose it as the current one. It can be called repeatedly within a test, as the trigger of the
// earlier call is dropped first.
void EconomyTest::HoldMine(std::int32_t left, std::int32_t degree) {
    economyWorld.mines = &mines;
    State().SetTrigger(nullptr);
    mines.Init({Mine(1, 100, left)});
    room.ship.pos = engine::Vector2();
    Seconds(2.0f);
    mines.Update();
    // The current mine is named by its srlId, 100, and not by its id, 1.
    ASSERT_EQ(mines.GetCurMineId(), 100);
    mines.DayResiDuedegree = degree;
    // Throws away what was heard while the mine was being taken, so that a test sees the callbacks
    // of its own calls alone.
    TakeHeard();
}

}  // namespace game::testing
