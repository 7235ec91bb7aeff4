// The monster fixture's set-up and spawns, compiled once for every test that derives
// from it.

#include "tests/battle/units/MonsterFixture.h"

#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"

namespace game::battletest {

// Fills the tables a monster is built from, starts a battle whose ships' AI is switched off, and
// spawns monsters by scale, slot and round row. A test may load its own rows over these, but must
// do so before the spawn that reads them.
void MonsterTest::SetUp() {
    BattleKitTest::SetUp();
    Load<CSV::CSVMonsterConfig_N>(kMonsterRows);
    Load<CSV::CSVMonsterAttrScaleConfig>(kScaleRows);
    Load<CSV::CSVRoundConfig>(kRoundRows);
    Load<CSV::CSVSpawnMonsterFormConfig>(kSlotRows);
    Load<CSV::CSVBuffConfig_N>("{}");
}

void MonsterTest::StartBattle() {
    StartPvp();
    ListRecycle<IFighter*> ships;
    Registry().GetAirShipByFaction(EFactionType::Defense, ships);
    Registry().GetAirShipByFaction(EFactionType::Attacker, ships);
    for (IFighter* ship : ships.List()) {
        // A ship may have no AI manager and is then passed over.
        if (AIFSMMgrBase* ai = dynamic_cast<AirShipBase*>(ship)->AIMgr()) ai->SetRunningState(false);
    }
}

MonsterLogic* MonsterTest::Spawn(int32_t slot, engine::Vector2 pos, engine::Vector2 dir, int32_t scale, int32_t round) {
    const uint32_t srl = Registry().SpawnMonster(scale, slot, round, pos, dir);
    IFighter* fighter = nullptr;
    // Serial 0 means that nothing was registered, so the lookup is skipped. A fighter of another
    // kind also ends as null, through the cast.
    return srl != 0 && Registry().TryGetFighter(srl, fighter) ? dynamic_cast<MonsterLogic*>(fighter) : nullptr;
}

}  // namespace game::battletest
