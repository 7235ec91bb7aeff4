/*
 * Loads the map, level and free-battle rows with numbers that tell a test which row was read:
 * level 300 names room 5 but its free battle 9 names room 6, and map music differs from level
 * music.
 */
#include "tests/battle/view/BattleFieldRenderFixture.h"

#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMapConfig.h"

namespace game::testing {

void BattleFieldRenderTest::LoadRows() {
    Load<CSV::CSVMapConfig>(
        "{ [5] = Row{ MapID = 5, Background = 'Bg5', BgmID = 50 }, [6] = Row{ MapID = 6, BgmID = 60 } }");
    Load<CSV::CSVLevelDataConfig>(
        "{ [100] = Row{ BarrierID = 100, BarrierType = 4, RoomId = 5, BgmID = 70 },"
        "  [200] = Row{ BarrierID = 200, BarrierType = 1, RoomId = 5, BgmID = 70 },"
        "  [300] = Row{ BarrierID = 300, BarrierType = 3, RoomId = 5, BgmID = 80, FreeBattleId = 9 } }");
    Load<CSV::CSVFreedomBattleDungeon>(
        "{ [9] = Row{ BarrierID = 9, RoomId = 6, EnemySquad = {}, ReinforceShip = {} } }");
}

}  // namespace game::testing
