#pragma once

// The virtual player tests' battle: one Defense ship against one Attacker ship, and a
// virtual player of skill 3002 on the Defense side that the kit's mode steps, keeping the
// treasure chosen in each step. The constructor, destructor, set-up and tear-down are in
// VirtualPlayerFixture.cpp, so the tests' file compiles none of the kit's.

#include <cstdint>
#include <vector>

#include "battle/units/VirtualPlayerLogic.h"
#include "tests/battle/kit/BattleKitTest.h"

namespace game::battletest {

class VirtualPlayerTest : public BattleKitTest {
protected:
    VirtualPlayerTest();
    ~VirtualPlayerTest() override;

    void SetUp() override;
    void TearDown() override;

    VirtualPlayerInfo info;
    VirtualPlayerLogic* player = nullptr;
    // The treasure chosen in each step.
    std::vector<int32_t> chosen;
};

}  // namespace game::battletest
