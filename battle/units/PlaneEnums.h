#pragma once

#include <cstdint>

namespace game {

// The forms of a plane: aircraft only, robot only, or an aircraft that turns into its
// robot and back during a flight.
enum class EPlaneFormType : int32_t { None = 0, Cba = 1, Mecha = 2, Cba2Mecha = 3 };

// The flight of one form: taking off, in the air (its flight time counts), asked home
// (flight time over or shot down), recycled into its hangar.
enum class EPlaneState : int32_t { Ready = 0, Fly = 1, Landing = 2, Destroy = 3 };

}  // namespace game
