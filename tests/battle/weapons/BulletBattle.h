#pragma once

// A running battle in which the tests fire real bullets of skill 3001 from a turret of
// attack 1000 on the Defense ship at Attacker ships. Skill 3001 deals 100 % of the caster's attack as shell damage
// to air ships; checker 1 is a circle of radius 100 (area checks every 500 ms), track 1
// stands still on the target. Fire() loads bullet row 50 with the fields given (after the
// defaults, so they win) and spawns it through the registry. The set-up, tear-down and
// helpers are compiled once, in BulletBattle.cpp: a test's file compiles none of the kit's.

#include <cstdint>
#include <string>

#include "tests/battle/kit/BattleKitTest.h"

namespace game {
class AirShipBase;
class BulletLogic;
class CannonLogic;
struct AirShipInfo;
}  // namespace game

namespace game::battletest {

// The kit's parameters and the shell type scales.
inline const char* const kBulletParams =
    "{ Row{ ID = 1, Type = 3, Key = 'MainGridNum', Value = '3;4' },"
    "  Row{ ID = 2, Type = 3, Key = 'CBARangeParam', Value = '1;1' },"
    "  Row{ ID = 3, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
    "  Row{ ID = 4, Type = 1, Key = 'PvPVelocityConvertTimeParam', Value = '100' },"
    "  Row{ ID = 5, Type = 1, Key = 'CannontoHp', Value = '10000' },"
    "  Row{ ID = 6, Type = 1, Key = 'CannontoShield', Value = '10000' } }";

class BulletBattleTest : public BattleKitTest {
protected:
    BulletBattleTest();
    ~BulletBattleTest() override;

    void SetUp() override;
    // Out of line, as are the constructor and destructor, so a test's file compiles none of the kit's.
    void TearDown() override;

    // The Defense ship; its shell deepening is neutral, so a turret's base damage is its attack.
    AirShipInfo& AddShooter();

    // A turret of attack 1000 on the ship, its AI not started.
    CannonLogic& MountTurret(AirShipBase& ship);

    // Bullet row 50 with `fields`, fired by the Defense ship at `targetSrl`; null when
    // nothing was registered.
    BulletLogic* Fire(const std::string& fields, uint32_t targetSrl, int32_t delay = 0);

    CannonLogic* shooter = nullptr;
};

}  // namespace game::battletest
