#pragma once

// A running battle seen through the entity centre, with the assets and rows of ships,
// turrets, monsters, effects, bullets, thumbnails and damage numbers: a ship of row 1 at a
// set pose with a turret on it, and the damage-number centre's words.

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EFactionType.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/battle/view/ViewBattleFixture.h"

namespace game::testing {

constexpr uint32_t kBullet = 40001;
constexpr uint32_t kMonster = 30001;
const engine::Vector2 kShipPos{10.0f, 5.0f};
const engine::Vector2 kShipDir{0.6f, 0.8f};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class EntityCtrlCenterTest : public ViewBattleTest {
protected:
    void SetUp() override;

    // Whether a step of the view reaches a patch that raises ('reached').
    bool ReachedFromTheWalk();

    void TearDown() override;

    // A ship of row 1 spawned by the battle, moved to kShipPos facing kShipDir, and a
    // turret spawned 2 to the ship's right and 1 ahead.
    void ShipWithTurret(EFactionType faction = EFactionType::Defense);

    // Words of the damage-number centre as (row, value).
    std::vector<std::pair<int32_t, int32_t>> Words();

    // The turret is created before either object arrives, then they arrive in the order given.
    void ExpectMountedAfterArrival(bool turretFirst);

    uint32_t shipSrl = 0;
    uint32_t turretSrl = 0;

private:
    // The bullet, hit-box and damage-number rows.
    void LoadRows();
};

}  // namespace game::testing
