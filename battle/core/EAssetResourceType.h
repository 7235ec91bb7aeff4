#pragma once

#include <cstdint>

namespace game {

// How an asset of the asset table (its iResourceType) is drawn; 4 is a skeletal animation.
enum class EAssetResourceType : int32_t { None = 0, Picture = 1, Animator = 2, ParticleSystem = 3, LineRender = 5 };

}  // namespace game
