/*
 * Prepares a battle in which buffs run the generated commands. SetUp loads the buff rows and fills
 * the four command tables after the kit's own set-up, and TearDown empties those tables before the
 * kit's. A test then calls StartWith to script two ships and start the fight, and reads a buff's
 * shield through ShieldOf.
 */
#include "tests/battle/generated/GeneratedBuffsFixture.h"

// The command object the generated commands run on, complete before the commands.
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/BuffCmd.h"

#include "battle/core/GenCodeFuncs.h"
#include "battle/generated/GenCodeBuffFuncs.h"
#include "battle/units/AirShipBase.h"
#include "battle/weapons/Buff.h"
#include "config/tables/CSVBuffConfig_N.h"

namespace game::battletest {
namespace {

constexpr const char* kBuffRows =
    "{ [1801] = Row{ BuffID = 1801, BuffType = 1, Duration = -1 },"
    "  [1810] = Row{ BuffID = 1810, BuffType = 2, Duration = -1, IntervalTime = 1000 },"
    "  [97000] = Row{ BuffID = 97000, BuffType = 1, Duration = -1 },"
    "  [1101] = Row{ BuffID = 1101, BuffType = 2, Duration = -1, IntervalTime = 1000 },"
    "  [820081] = Row{ BuffID = 820081, BuffType = 2, Duration = -1, IntervalTime = 1000 },"
    "  [1205] = Row{ BuffID = 1205, BuffType = 2, Duration = -1, IntervalTime = 1000 },"
    "  [520021] = Row{ BuffID = 520021, BuffType = 1, Duration = -1, BuffoverlapLimit = 3 },"
    "  [1636] = Row{ BuffID = 1636, BuffType = 1, Duration = -1 },"
    "  [424242] = Row{ BuffID = 424242, BuffType = 2, Duration = -1, IntervalTime = 120 } }";

}  // namespace

GeneratedBuffsTest::GeneratedBuffsTest() = default;
GeneratedBuffsTest::~GeneratedBuffsTest() = default;

void GeneratedBuffsTest::SetUp() {
    BattleKitTest::SetUp();
    Load<CSV::CSVBuffConfig_N>(kBuffRows);
    GenCodeBuffFuncs::Install(GenCodeFuncs::BuffFirstAddFuncDic(), GenCodeFuncs::BuffIntervalTimeFuncDic(),
                              GenCodeFuncs::BuffRemoveFuncDic(), GenCodeFuncs::BuffMultiAddFuncDic());
}

void GeneratedBuffsTest::TearDown() {
    // The tables are reached through static functions and outlive the fixture, so entries left in
    // them would be seen by later tests.
    for (auto* table : {&GenCodeFuncs::BuffFirstAddFuncDic(), &GenCodeFuncs::BuffIntervalTimeFuncDic(),
                        &GenCodeFuncs::BuffRemoveFuncDic(), &GenCodeFuncs::BuffMultiAddFuncDic()}) {
        table->Clear();
    }
    BattleKitTest::TearDown();
}

AirShipBase& GeneratedBuffsTest::StartWith(int32_t maxHp, int32_t hp) {
    // The current hit points are set separately from the maximum, so a ship can start damaged and
    // have room for a heal. This has to happen before StartPvp, which starts the battle from the
    // script.
    script.AddShip(EFactionType::Defense, 1, maxHp, 0, OWN_PLAYER).Hp = hp;
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    return *ShipOf(0);
}

int32_t GeneratedBuffsTest::ShieldOf(const Buff* buff) {
    // Gives -1 for a null buff or one without a shield, which keeps both apart from a shield whose
    // value is 0.
    return buff && buff->GetBuffShield() ? buff->GetBuffShield()->ShieldValue() : -1;
}

}  // namespace game::battletest
