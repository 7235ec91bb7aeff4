#pragma once

// The super weapon tests' battle: skill 3002 aims at air ships (bullet row 51); the
// bullets the registry spawns are watched by a spy. The constructor, destructor, set-up
// and weapon start are in SuperWeaponFixture.cpp, so the tests' file compiles none of the
// kit's.

#include <cstdint>
#include <memory>

#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/BulletSpy.h"

namespace game {
class SuperWeaponInfo;
class SuperWeaponLogic;
}  // namespace game

namespace game::battletest {

class SuperWeaponTest : public BattleKitTest {
protected:
    SuperWeaponTest();
    ~SuperWeaponTest() override;

    void SetUp() override;
    void TearDown() override;

    // A PVP battle whose own ship carries a weapon with the skill attribute row given.
    SuperWeaponLogic& StartWithWeapon(int32_t skillAttrId);

    BulletSpy spy;
    std::unique_ptr<SuperWeaponInfo> info;
};

}  // namespace game::battletest
