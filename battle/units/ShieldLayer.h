#pragma once

#include <cstdint>

namespace game {

// The physics layer of buff-shield colliders, "Shield", which the reflecting laser casts
// against. The engine's layer table names it on first use (layer 8, the first free one)
// unless something named it before.
int32_t ShieldLayer();

}  // namespace game
