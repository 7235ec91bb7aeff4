#pragma once

#include "platform/engine/Component.h"

namespace game {

// A marker placed on ship display templates; it has no behaviour.
class AirshipShow : public engine::Behaviour {};

}  // namespace game
