#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace sound {

enum class PlaybackState : int32_t { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };

// Immediate cuts the instance at once; AllowFadeout lets it fade, which takes the
// next update.
enum class StopMode : int32_t { AllowFadeout = 0, Immediate = 1 };

// What an instance's callback is told.
enum class EventCallbackType : int32_t { Started = 1, Stopped = 2 };

// Where an instance sounds from, in world units.
struct Attributes3D {
    engine::Vector3 position;
    engine::Vector3 velocity;
    engine::Vector3 forward = engine::Vector3::forward();
    engine::Vector3 up = engine::Vector3::up();
};

// A failure of the sound engine: a bank that does not parse or is loaded twice, an
// event or bus path that no loaded bank declares.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sound
