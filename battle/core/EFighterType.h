#pragma once

#include <cstdint>

namespace game {

// What a fighter is; fixed for its life. Start and Endless bound the kinds (first, one past the last).
enum class EFighterType : int32_t {
    None = 0,
    Start = 1,
    Monster = 1,
    AirShip = 2,  // mother ships and sub-ships
    Mecha = 3,    // planes in either form
    Bullet = 4,
    Cannon = 5,  // turrets
    VirtualPlayer = 6,
    Summons = 7,
    SuperWeapon = 8,
    Endless = 9,
};

}  // namespace game
