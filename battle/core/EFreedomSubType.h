#pragma once

#include <cstdint>

namespace game {

// The kind of a freedom battle; it selects the result message the battle reports.
enum class EFreedomSubType : int32_t {
    Normal = 0,
    UnionBoss = 1,
    Galaxy = 2,
    Entrust = 3,
    MultiPlayer = 4,
    GensGalaxyPort = 5,
    DamageTest = 6,
    GalaxyNPC = 7,
    GalaxyPlanet = 8,
    GalaxyMine = 9,
    GalaxySunMonster = 10,
};

}  // namespace game
