// The boss bar's tests' design rows, compiled apart from their fixture's other bodies
// (each table's row loader is a template of its own).

#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "tests/ui_battle/TargetHudFixture.h"

namespace uibattletest {

// Loads the linked rows for one boss, monster 61, into the design tables. It must run before a
// battle that reads them.
void BossHudTest::LoadBossTables() {
    Load<game::CSV::CSVLevelDataConfig>("{ [501] = Row{ BarrierID = 501 } }");
    Load<game::CSV::CSVMonsterConfig_N>(
        "{ [61] = Row{ Id = 61, MonsterType = 3, Name = 100, Hp = 1000, Shield = 400, Resist = { 0, 0, 0, 0 },"
        "    Deepen = { 0, 0, 0, 0 }, Shape = 1, ShapeParam = { 2 }, Model = 900, ModelSize = { 1 } } }");
    // Row 10 points at monster 61 by MonsterId. Its factors are all 1, as are those of the round
    // row below, so they leave the 1000 hp and 400 shield of the monster row unchanged.
    Load<game::CSV::CSVMonsterAttrScaleConfig>(
        "{ [10] = Row{ Id = 10, MonsterId = 61, HpScale = 1, ShieldScale = 1, ResistScale = { 1, 1, 1, 1 },"
        "    DeepenScale = { 1, 1, 1, 1 } } }");
    Load<game::CSV::CSVSpawnMonsterFormConfig>("{ [1] = Row{ Id = 1, MonFormId = 1, MoveType = 1 } }");
    Load<game::CSV::CSVRoundConfig>(
        "{ [1] = Row{ RoundID = 1, HpScale = 1, ShieldScale = 1, ResistScale = { 1, 1, 1, 1 },"
        "    DeepenScale = { 1, 1, 1, 1 } } }");
    // Load replaces the whole table, so an empty expression leaves no buff rows from earlier.
    Load<game::CSV::CSVBuffConfig_N>("{}");
}

}  // namespace uibattletest
