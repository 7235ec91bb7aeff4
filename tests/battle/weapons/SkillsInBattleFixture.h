#pragma once

// The skills-in-battle tests' battle: skills 3001 (aiming at monsters) and 3002 (at air
// ships), both shooting every 1000 ms, three rounds a magazine, 5000 ms to reload; one
// Defense ship against two Attacker ships, and the bullets the registry spawns watched by
// a spy. The constructor, destructor, set-up and tear-down are in SkillsInBattleFixture.cpp,
// so the tests' file compiles none of the kit's.

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/BulletSpy.h"

namespace game {
class SkillComponent;
}  // namespace game

namespace game::testing {
class PlacedFighter;
}  // namespace game::testing

namespace game::battletest {

class SkillsInBattleTest : public BattleKitTest {
protected:
    SkillsInBattleTest();
    ~SkillsInBattleTest() override;

    void SetUp() override;
    void TearDown() override;

    // A skill component of the skills given on the owner, set up as its owner does.
    SkillComponent& SkillsOf(testing::PlacedFighter& owner, const std::vector<int32_t>& skillIds);

    BulletSpy spy;
    std::unique_ptr<SkillComponent> skills;
};

}  // namespace game::battletest
