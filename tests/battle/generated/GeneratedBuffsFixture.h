#pragma once

// The generated buffs' battle: every buff lasts until removed, the periodic ones tick
// every 1000 ms (424242 every 120 ms), 520021 stacks to 3; the generated commands are
// installed for the test and their tables emptied after it. The constructor, destructor,
// set-up and tear-down are in GeneratedBuffsFixture.cpp, so the tests' file compiles none
// of the kit's.

#include <cstdint>

#include "tests/battle/kit/BattleKitTest.h"

namespace game {
class AirShipBase;
class Buff;
}  // namespace game

namespace game::battletest {

class GeneratedBuffsTest : public BattleKitTest {
protected:
    GeneratedBuffsTest();
    ~GeneratedBuffsTest() override;

    void SetUp() override;
    void TearDown() override;

    // A PVP battle whose own ship has the hit points given.
    AirShipBase& StartWith(int32_t maxHp, int32_t hp);

    static int32_t ShieldOf(const Buff* buff);
};

}  // namespace game::battletest
