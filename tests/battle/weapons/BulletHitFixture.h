#pragma once

// The bullet hit tests' battle: the shooter and Attacker ships side by side, and the hits
// the view was told of.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/AirShipBase.h"
#include "tests/battle/kit/RecordingPresenter.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {

class BulletHitTest : public BulletBattleTest {
protected:
    // The shooter and `enemies` Attacker ships side by side, each of max hp 50000.
    void Start(int enemies, int32_t shield = 0) {
        AddShooter();
        for (int i = 1; i <= enemies; ++i) {
            script.AddShip(EFactionType::Attacker, i, 50000, shield, OTHER_PLAYER);
        }
        StartPvp();
        Presenter().Forget();
    }

    uint32_t Enemy(std::size_t i = 0) const { return ShipOf(1 + i)->Srl(); }
    std::vector<std::string> Hits() const { return Presenter().LinesOf("BulletHitTarget"); }
};

}  // namespace game::battletest
